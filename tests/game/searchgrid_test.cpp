// The furniture search grid on the board art: building the screen, opening
// boxes by keys and presses, the reveal, found items, patience and the exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/MovieClip.h"
#include "players/headless/HeadlessGame.h"
#include "support/SilentLibrary.h"
#include "support/TempDir.h"

namespace {

using com::housecrash::GameObjClass;
using com::housecrash::SearchArray;
using com::housecrash::SearchArrayCell;

// The board with the documents loaded; each step runs what a play frame runs
// for the grid: the timelines, the chat bubble, then the grid.
struct Grid {
  explicit Grid(int dt = 33) : dt(dt) {
    headless = std::make_unique<hc::headless::HeadlessGame>(
        hc::headless::GameConfig{.dtMs = dt,
                                 .seed = 3,
                                 .recordsDir = dir.path,
                                 .defineLibrary = hc::test::defineSilentLibrary});
    main().gotoAndStop("gameboard");
    g().gamemap = main().getChild<hc::MovieClip>("gamemap");
    g().GetStoryEntitiesXML();
    g().pZevavavisPatience = 300;
    g().pOptionsMenuLocked = true;  // as the menu leaves it
  }

  GameObjClass& g() { return headless->main->game(); }
  Main& main() { return *headless->main; }

  void step() {
    int64_t before = headless->clock.nowMs();
    headless->clock.advance(dt);
    main().gameLoop();
    // Timelines move on the nominal 30/s grid, as the stage moves them.
    int steps = static_cast<int>(headless->clock.nowMs() * 30 / 1000 - before * 30 / 1000);
    hc::advanceTimelines(main(), steps);
    g().UIChatBubble();
    g().SearchGrid();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) step();
  }
  template <class F>
  bool stepUntil(F done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) step();
    return done();
  }
  const std::string& state() { return g().pSearchGridState; }

  // Opens `grid` and runs the build step and the input guard's first 250 ms.
  void open(std::shared_ptr<SearchArray> grid) {
    g().InitiateSearchGrid(std::move(grid));
    step();
    ASSERT_EQ(state(), "2");
    for (int i = 0; i < 9; ++i) step();
  }
  hc::MovieClip* group() { return main().getChild<hc::MovieClip>("SearchGridGroup"); }
  hc::MovieClip* box(int col, int row) {
    return g().pSearchGridArray ? (*g().pSearchGridArray)[row][col].MC.lock().get() : nullptr;
  }
  void press(hc::DisplayObject* clip) {
    ASSERT_NE(clip, nullptr);
    hc::PointerEvent e{hc::PointerEventType::Down, clip->shared_from_this(), clip};
    g().GeneralButtonBehavior(e);
  }
  void enter(bool down) { g().EnterKeydown = down; }
  // The reveal after an opening, to its end.
  void reveal() {
    ASSERT_EQ(state(), "3");
    ASSERT_TRUE(stepUntil([&] { return state() != "3"; }));
  }
  std::vector<std::string> hearts() {
    std::vector<std::string> out;
    for (int i = 1;; ++i) {
      auto* h = main().getChildByName("Vheart" + std::to_string(i));
      if (!h) break;
      out.push_back(h->alpha == 1 ? "full" : h->alpha == 0.5 ? "half" : std::to_string(h->alpha));
    }
    return out;
  }
  // The chat bubble's queued line, and closing it as the player does.
  void closeBubble() {
    ASSERT_TRUE(stepUntil([&] {
      const std::string& s = g().UIChatBubbleState;
      return s == "2b" || s == "3" || s == "4";
    }));
    while (g().UIChatBubbleState != "1") {
      const std::string& s = g().UIChatBubbleState;
      if (s == "2b" || s == "3" || s == "4") g().pMouseActions["CHATBUBBLE"] = true;
      step();
    }
  }

  int dt;
  hc::test::TempDir dir;
  std::unique_ptr<hc::headless::HeadlessGame> headless;
};

// A selection as text: "col,row", or "exit".
std::string At(const std::optional<hc::Point>& p) {
  return p ? std::to_string(static_cast<int>(p->x)) + "," + std::to_string(static_cast<int>(p->y))
           : "exit";
}

// Rows of cells from text: '.' closed empty, a digit closed with that item
// (5 stands for 507, 4 for 504), '-' opened empty, 'F' opened with item 507.
std::shared_ptr<SearchArray> MakeGrid(std::vector<std::string> rows) {
  auto grid = std::make_shared<SearchArray>();
  for (const std::string& row : rows) {
    std::vector<SearchArrayCell> cells;
    for (char c : row) {
      SearchArrayCell cell;
      if (c == '5' || c == 'F') cell.Item = 507;
      if (c == '4') cell.Item = 504;
      if (c == '-') cell.Status = "NothingHere";
      if (c == 'F') cell.Status = "ItemFound";
      cells.push_back(cell);
    }
    grid->push_back(std::move(cells));
  }
  return grid;
}

TEST(SearchGrid, OpeningBuildsTheScreenOverTheRoomAndLocksPlay) {
  Grid t;
  GameObjClass& g = t.g();
  auto grid = MakeGrid({"-F.", "..."});
  g.InitiateSearchGrid(grid);
  EXPECT_TRUE(g.pLock_UserInput);
  EXPECT_FALSE(g.pZevavavisPatienceIncrease);
  EXPECT_EQ(t.state(), "1");
  t.step();
  ASSERT_EQ(t.state(), "2");
  hc::MovieClip* group = t.group();
  ASSERT_NE(group, nullptr);
  // On top of the timeline, under the header and the three hearts.
  EXPECT_EQ(t.main().getChildIndex(group), t.main().numChildren() - 5);
  EXPECT_EQ(group->y, 120);
  // Opened boxes come back at their last frames; closed ones at frame 1.
  EXPECT_EQ(t.box(0, 0)->currentFrame(), 30);
  EXPECT_EQ(t.box(1, 0)->currentFrame(), 90);
  EXPECT_EQ(t.box(2, 1)->currentFrame(), 1);
  EXPECT_EQ(t.box(2, 1)->x, 130);
  EXPECT_EQ(t.box(2, 1)->y, 65);
  EXPECT_EQ(At(g.pSearchMCObjList.at("SearchGridBox13065")), "2,1");
  auto* exit = group->getChildByName("SearchGridExit");
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->y, 130);
  EXPECT_EQ(group->getChildAt(group->numChildren() - 1)->name, "search_icon");
  auto* header = t.main().getChildByName("patienceHader");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->x, 240);
  EXPECT_EQ(header->y, 410);
  EXPECT_FALSE(g.pShowZevavavisPatience);
  EXPECT_EQ(t.hearts(), (std::vector<std::string>{"full", "full", "full"}));
  EXPECT_EQ(t.main().getChildByName("Vheart3")->x, 240);
  EXPECT_EQ(t.main().getChildByName("Vheart3")->y, 440);
  EXPECT_EQ(At(g.pSearchIconPos), "0,0");
  EXPECT_EQ(g.pSearchGridArray, grid);  // the very cells, not a copy
}

TEST(SearchGrid, TheRowOfHeartsShowsPatienceInHalves) {
  struct Case {
    double patience;
    std::vector<std::string> hearts;
  };
  const Case cases[] = {
      {300, {"full", "full", "full"}},
      {250, {"full", "full", "half"}},
      {249, {"full", "full", "half"}},
      {248, {"full", "full"}},
      {49, {"half"}},
      {48, {}},
      {-1, {}},
      {600, {"full", "full", "full", "full", "full", "full"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patience);
    Grid t;
    t.g().pZevavavisPatience = c.patience;
    t.open(MakeGrid({".."}));
    EXPECT_EQ(t.hearts(), c.hearts);
  }
}

TEST(SearchGrid, EnterOpensTheSelectedBoxAndAnEmptyOneCostsFifty) {
  Grid t;
  GameObjClass& g = t.g();
  auto grid = MakeGrid({"..", ".."});
  t.open(grid);
  t.enter(true);
  t.step();
  t.enter(false);
  EXPECT_EQ((*grid)[0][0].Status, "NothingHere");
  EXPECT_EQ(t.box(0, 0)->currentFrame(), 1);
  EXPECT_TRUE(t.box(0, 0)->isPlaying());
  EXPECT_EQ(g.pAchievementObjValues["SearchSpaceOpened"], 1);
  t.reveal();
  EXPECT_EQ(t.state(), "2");
  EXPECT_EQ(g.pZevavavisPatience, 250);
  EXPECT_EQ(t.hearts(), (std::vector<std::string>{"full", "full", "half"}));
  EXPECT_FALSE(t.box(0, 0)->isPlaying());
  EXPECT_EQ(At(g.pSearchIconPos), "0,0");  // stays on the opened box

  // The arrows do nothing while a box is selected; Enter on an open box
  // charges nothing and leaves no press behind.
  g.arrowRight = g.arrowDown = true;
  g.pMouseActions["SEARCHGRIDBOX"] = true;
  t.steps(10);
  g.arrowRight = g.arrowDown = false;
  EXPECT_EQ(At(g.pSearchIconPos), "0,0");
  EXPECT_EQ(t.state(), "2");
  EXPECT_EQ(g.pZevavavisPatience, 250);
  EXPECT_FALSE(g.pMouseActions.contains("SEARCHGRIDBOX"));
  EXPECT_EQ(g.pAchievementObjValues["SearchSpaceOpened"], 1);
}

TEST(SearchGrid, PressesDuringARevealOnlyChooseWhatIsSelectedAfterIt) {
  Grid t;
  GameObjClass& g = t.g();
  auto grid = MakeGrid({"..", ".."});
  t.open(grid);
  t.press(t.box(0, 0));
  EXPECT_TRUE(g.pMouseActions.at("SEARCHGRIDBOX"));
  t.step();
  ASSERT_EQ(t.state(), "3");
  t.press(t.box(1, 1));
  EXPECT_FALSE(g.pMouseActions.contains("SEARCHGRIDBOX"));
  t.reveal();
  EXPECT_EQ(At(g.pSearchIconPos), "1,1");
  EXPECT_EQ((*grid)[1][1].Status, "Unknown");  // selected, not opened

  // A press on the exit during the next reveal selects the exit afterwards;
  // Enter then closes.
  t.press(t.box(1, 1));
  t.step();
  ASSERT_EQ(t.state(), "3");
  t.press(t.group()->getChildByName("SearchGridExit"));
  t.reveal();
  EXPECT_EQ(At(g.pSearchIconPos), "exit");
  t.steps(8);
  EXPECT_EQ(t.state(), "2");
  t.enter(true);
  t.step();
  EXPECT_EQ(t.state(), "exit");
  t.step();
  EXPECT_EQ(t.state(), "");
}

TEST(SearchGrid, ArrowsFromTheExitComeBackIntoTheGrid) {
  struct Case {
    const char* arrow;
    hc::Point to;
  };
  const Case cases[] = {{"right", {2, 1}}, {"left", {0, 1}}, {"up", {0, 1}}, {"down", {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrow);
    Grid t;
    GameObjClass& g = t.g();
    t.open(MakeGrid({"...", "..."}));
    g.pSearchIconPos.reset();
    std::string arrow = c.arrow;
    bool& flag = arrow == "right"  ? g.arrowRight
                 : arrow == "left" ? g.arrowLeft
                 : arrow == "up"   ? g.arrowUp
                                   : g.arrowDown;
    flag = true;
    t.step();
    flag = false;
    EXPECT_EQ(At(g.pSearchIconPos), At(c.to));
    hc::DisplayObject* icon = t.group()->getChildByName("search_icon");
    t.step();
    EXPECT_EQ(icon->x, 65 * c.to.x);
    EXPECT_EQ(icon->y, 65 * c.to.y);
    EXPECT_EQ(t.state(), "2");
  }
}

TEST(SearchGrid, AFoundItemRaisesPatienceButNeverToTheMaximumFromBelowIt) {
  struct Case {
    double patience;
    double after;
  };
  // Above the maximum it stops one short; landing on it exactly stays.
  const Case cases[] = {{250, 299}, {200, 300}, {150, 250}, {299, 299}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patience);
    Grid t;
    GameObjClass& g = t.g();
    g.pZevavavisPatience = c.patience;
    g.pZevavavisPatienceMax = 300;
    t.open(MakeGrid({"5."}));
    t.enter(true);
    t.step();
    t.enter(false);
    t.reveal();
    EXPECT_EQ(t.state(), "ItemFound1");
    EXPECT_EQ(g.pZevavavisPatience, c.after);
  }
}

TEST(SearchGrid, AFoundItemIsToldAndTheSelectionWaitsForTheLine) {
  struct Case {
    char item;
    const char* line;
  };
  const Case cases[] = {{'5', "!"}, {'4', "..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Grid t;
    GameObjClass& g = t.g();
    auto grid = MakeGrid({std::string(1, c.item) + "."});
    int32_t id = *(*grid)[0][0].Item;
    t.open(grid);
    t.press(t.box(0, 0));
    t.step();
    t.press(t.box(1, 0));  // pressed while the box opens
    t.reveal();
    ASSERT_EQ(t.state(), "ItemFound1");
    t.step();
    ASSERT_EQ(t.state(), "ItemFound2");
    ASSERT_FALSE(g.UIChatBubbleList.empty());
    const auto& line = g.UIChatBubbleList.back();
    std::string name = g.GetEntityNameFromID(id);
    ASSERT_FALSE(name.empty());
    std::string shout;
    for (char ch : name) shout += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(line.EntityName, "Ruro");
    EXPECT_EQ(line.Text, "I found a " + shout + c.line);
    EXPECT_EQ(line.VoiceType, "Male1");
    EXPECT_TRUE(line.AutoClose);
    EXPECT_FALSE(line.UnlockOptionsMenu);
    EXPECT_FALSE(line.HighlightPoint);
    EXPECT_EQ((*grid)[0][0].Status, "ItemFound");
    EXPECT_EQ(*(*grid)[0][0].Item, id);  // the ID stays after the find

    // The selection stays on the found box until the line has gone.
    EXPECT_EQ(At(g.pSearchIconPos), "0,0");
    ASSERT_TRUE(t.stepUntil([&] { return t.state() != "ItemFound2"; }, 2000));
    EXPECT_EQ(t.state(), "2");
    EXPECT_EQ(At(g.pSearchIconPos), "1,0");
  }
}

TEST(SearchGrid, WhenPatienceRunsOutZevavaviComplainsAndTheGridCloses) {
  Grid t;
  GameObjClass& g = t.g();
  g.pZevavavisPatience = 99;
  auto grid = MakeGrid({"...", "..."});
  t.open(grid);
  t.enter(true);
  t.step();
  t.enter(false);
  t.reveal();
  EXPECT_EQ(t.state(), "2");
  EXPECT_EQ(g.pZevavavisPatience, 49);
  EXPECT_EQ(t.hearts(), (std::vector<std::string>{"half"}));

  t.press(t.box(2, 1));
  t.step();
  t.reveal();
  EXPECT_EQ(g.pZevavavisPatience, -1);
  EXPECT_EQ(t.state(), "PatienceGone");
  EXPECT_TRUE(t.hearts().empty());
  ASSERT_FALSE(g.UIChatBubbleList.empty());
  const auto& line = g.UIChatBubbleList.back();
  EXPECT_EQ(line.EntityName, "Zevavavi");
  EXPECT_EQ(line.VoiceType, "Female1");
  EXPECT_FALSE(line.AutoClose);  // the player closes it
  EXPECT_TRUE(line.Text == "Ugh, enough already! Just look for it later!!!" ||
              line.Text == "This is taking too long! Come back to this later!" ||
              line.Text.starts_with("Okay enough searching already!"))
      << line.Text;

  t.closeBubble();
  t.step();
  EXPECT_EQ(t.state(), "");
  EXPECT_EQ(t.group(), nullptr);
}

TEST(SearchGrid, ClosingRemovesTheScreenAndGivesPlayBack) {
  Grid t;
  GameObjClass& g = t.g();
  auto grid = MakeGrid({"5.", ".."});
  t.open(grid);
  t.press(t.group()->getChildByName("SearchGridExit"));
  EXPECT_EQ(At(g.pSearchIconPos), "exit");
  std::weak_ptr<hc::DisplayObject> box = t.box(0, 0)->shared_from_this();
  t.step();
  EXPECT_EQ(t.state(), "exit");
  t.step();
  EXPECT_EQ(t.state(), "");
  EXPECT_EQ(t.group(), nullptr);
  EXPECT_EQ(t.main().getChildByName("patienceHader"), nullptr);
  EXPECT_EQ(t.main().getChildByName("Vheart1"), nullptr);
  EXPECT_TRUE(box.expired());
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_TRUE(g.pShowZevavavisPatience);
  EXPECT_TRUE(g.pZevavavisPatienceIncrease);
  EXPECT_EQ(g.pSearchGridArray, nullptr);
  EXPECT_FALSE(g.pMouseActions.contains("SEARCHGRIDEXIT"));

  // Opened again, the selection starts over at the top-left box.
  t.open(grid);
  EXPECT_EQ(At(g.pSearchIconPos), "0,0");
}

TEST(SearchGrid, ARevealEndsAtALowFrameRateToo) {
  // At 10 frames a second the icon moves three frames at a time and is never
  // seen at frame 30.
  Grid t(100);
  GameObjClass& g = t.g();
  auto grid = MakeGrid({".."});
  g.InitiateSearchGrid(grid);
  t.step();
  t.steps(3);
  t.enter(true);
  t.step();
  t.enter(false);
  ASSERT_EQ(t.state(), "3");
  ASSERT_TRUE(t.stepUntil([&] { return t.state() != "3"; }, 40));
  EXPECT_EQ(t.state(), "2");
  EXPECT_EQ(g.pZevavavisPatience, 250);
}

}  // namespace

TEST(SearchGrid, ATopRowBoxUnderAFindsNoticeStillTakesItsPress) {
  Grid t;
  GameObjClass& g = t.g();
  t.open(MakeGrid({"......", "......", "......"}));
  g.InitalizeMessageStatusBox("Acquired Keys", 1);
  hc::DisplayObject* notice = t.main().getChildByName("message_status_box");
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->visible);
  hc::Stage& stage = t.headless->stage;
  // A box of the top row that the notice covers.
  int col = -1;
  hc::Point centre;
  for (int c = 0; c < 6 && col < 0; ++c) {
    centre = t.box(c, 0)->getBounds(&stage.root()).centre();
    if (notice->hitTestPoint(centre.x, centre.y)) col = c;
  }
  ASSERT_GE(col, 0) << "the notice covers no box of the top row";
  stage.pointerMove(centre.x, centre.y);
  stage.pointerDown(centre.x, centre.y);
  stage.pointerUp(centre.x, centre.y);
  EXPECT_EQ(At(g.pSearchIconPos), std::to_string(col) + ",0");
  EXPECT_TRUE(g.pMouseActions["SEARCHGRIDBOX"]);
}
