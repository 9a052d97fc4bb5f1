/*
 * Runs the search of one object as a small state machine over a grid of boxes. InitiateSearchGrid
 * takes the grid and sets state "1"; each later call of SearchGrid runs one state function, which
 * may name the next state. The usual round is choose ("2"), reveal ("3"), then back to "2", by way
 * of the two ItemFound states when something was hidden there. Presses arrive from the button
 * router through pMouseActions, pSearchIconPos and its queue. Leaving the grid or running out of
 * patience leads to "exit", where CloseSearchGrid takes the clips down and gives input back.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {
namespace {

constexpr const char* kChannel = "searchgrid";
constexpr double kCell = 65;  // box pitch in the group, both ways

constexpr const char* kComplaints[] = {
    "Okay enough searching already! Just get rid of these people from your apartment!!!",
    "Ugh, enough already! Just look for it later!!!",
    "This is taking too long! Come back to this later!",
};

// These items are told of with a trailing "..." in place of "!" and with message style 2.
bool IsTrashItem(int32_t id) {
  return id == 504 || (id >= 528 && id <= 533);
}

// The handler keeps a reference to the game object, which must outlive the routed clip. Unroute
// finds the listener again by the same name, so the two texts must stay equal.
void RouteToButtons(GameObjClass& game, hc::DisplayObject& clip) {
  clip.addEventListener(hc::PointerEventType::Down, "GeneralButtonBehavior",
                        [&game](const hc::PointerEvent& e) { game.GeneralButtonBehavior(e); });
}

void Unroute(hc::DisplayObject& clip) {
  clip.removeEventListener(hc::PointerEventType::Down, "GeneralButtonBehavior");
}

// A point counts cells, not pixels: x is the column and y the row, so {2, 1} is the third box of
// the second row. Null means that no box is selected or that the point lies outside the grid.
SearchArrayCell* CellAt(SearchArray* grid, const std::optional<hc::Point>& at) {
  if (!grid || !at) return nullptr;
  auto row = static_cast<size_t>(at->y);
  auto col = static_cast<size_t>(at->x);
  if (at->y < 0 || at->x < 0 || row >= grid->size() || col >= (*grid)[row].size()) return nullptr;
  return &(*grid)[row][col];
}

}  // namespace

// The grid's states, one function each; a nested type of the game object so
// that they reach its private clips.
struct GameObjClass::SearchGridStates {
  // "1": the boxes, the exit, the hearts and the search icon are put up.
  static void OpenGrid(GameObjClass& g) {
    SearchGridClips& k = g.pSearchGridClips;
    SearchArray* grid = g.pSearchGridArray.get();
    hc::Library& library = g.platform().library;
    k.group = std::make_shared<hc::MovieClip>();
    k.group->name = "SearchGridGroup";
    // A null grid is treated as one without rows, which still puts up an exit to leave by.
    size_t rows = grid ? grid->size() : 0;
    for (size_t y = 0; y < rows; ++y) {
      auto& row = (*grid)[y];
      for (size_t x = 0; x < row.size(); ++x) {
        SearchArrayCell& cell = row[x];
        auto box = library.createClip("SearchGridBox");
        if (!box) continue;
        box->name = "SearchGridBox";
        // Cells keep their status between openings, so a box opened earlier is shown in its
        // finished look at once.
        box->gotoAndStop(cell.Status == "ItemFound" ? 90 : cell.Status == "NothingHere" ? 30 : 1);
        box->x = kCell * static_cast<double>(x);
        box->y = kCell * static_cast<double>(y);
        // The cell holds the box weakly; the group's child list keeps it alive. The box in column
        // 2, row 1 stands at 130, 65 and is listed as "SearchGridBox13065".
        cell.MC = box;
        // The same text the button router makes from the pressed box.
        g.pSearchMCObjList["SearchGridBox" + std::to_string(static_cast<int>(box->x)) +
                           std::to_string(static_cast<int>(box->y))] =
            hc::Point{static_cast<double>(x), static_cast<double>(y)};
        k.group->addChild(box);
        RouteToButtons(g, *box);
      }
    }
    // Measured before the exit joins the group, so that the exit is centred under the boxes alone:
    // with boxes 260 wide it stands at x 103.
    double boxesWidth = k.group->width();
    k.exit = library.createClip("SearchGridBoxExit");
    if (k.exit) {
      k.exit->name = "SearchGridExit";
      k.exit->x = boxesWidth / 2 - 27;
      k.exit->y = kCell * static_cast<double>(rows);
      k.group->addChild(k.exit);
      RouteToButtons(g, *k.exit);
    }
    g.MainObj->addChild(k.group);
    // Centred on a width of 640 and moved 25 to the right: a group 260 wide lands at x 215. The
    // icon is added later and has no part in this.
    k.group->x = (640 - k.group->width()) / 2 + 25;
    k.group->y = 120;

    // Stays off while the grid shows its own header and hearts; CloseSearchGrid turns it on again.
    g.pShowZevavavisPatience = false;
    k.header = library.createClip("ZevavaviPatienceMC");
    if (k.header) {
      k.header->name = "patienceHader";
      k.header->x = 240;
      k.header->y = 410;
      g.MainObj->addChild(k.header);
    }
    g.DrawSearchGridHearts();

    // Added to the group after the boxes and the exit, so it lies on top of them and takes the
    // presses meant for whatever it marks.
    k.icon = library.createClip("SearchGridSearchIcon");
    if (k.icon) {
      k.icon->name = "search_icon";
      k.icon->gotoAndStop(1);
      k.group->addChild(k.icon);
      RouteToButtons(g, *k.icon);
    }
    if (rows > 0 && !(*grid)[0].empty())
      g.pSearchIconPos = hc::Point{0, 0};
    else
      g.pSearchIconPos.reset();  // nothing to open: only the exit
    g.pSearchGridState = "2";
  }

  // "2": the icon follows the selection; a press opens the cell or leaves.
  static void ChooseCell(GameObjClass& g) {
    // An empty pSearchIconPos means that the exit is selected, here and in the button router.
    SearchGridClips& k = g.pSearchGridClips;
    SearchArray* grid = g.pSearchGridArray.get();
    const int64_t now = g.platform().clock.nowMs();
    g.pZevavavisPatienceIncrease = false;
    if (k.icon) {
      if (g.pSearchIconPos) {
        k.icon->x = kCell * g.pSearchIconPos->x;
        k.icon->y = kCell * g.pSearchIconPos->y;
      } else if (k.exit) {
        k.icon->x = k.exit->x;
        k.icon->y = k.exit->y;
      }
    }
    // Input waits until more than 250 ms have passed since the last move or opening, so a key
    // still held does not act again at once. The icon has already been placed above and follows
    // the selection meanwhile.
    if (now - g.pSearchIconDelay <= 250) return;
    const bool confirmKey = g.EnterKeydown || g.SpaceBar_Down;
    if (g.pSearchIconPos) {
      auto flag = g.pMouseActions.find("SEARCHGRIDBOX");
      if (!confirmKey && flag == g.pMouseActions.end()) return;
      // The press is used up before the cell is looked at, so one on an open box is not tried
      // again at the next call.
      if (flag != g.pMouseActions.end()) g.pMouseActions.erase(flag);
      SearchArrayCell* cell = CellAt(grid, g.pSearchIconPos);
      if (!cell || cell->Status != "Unknown") return;  // open already: nothing to charge
      cell->Status = cell->Item ? "ItemFound" : "NothingHere";
      if (auto box = cell->MC.lock()) box->gotoAndPlay(cell->Item ? 60 : 1);
      nlohmann::json& opened = g.pAchievementObjValues["SearchSpaceOpened"];
      opened = (opened.is_number_integer() ? opened.get<int64_t>() : 0) + 1;
      if (k.icon) k.icon->gotoAndPlay(1);
      // RevealCell compares against this to notice that the icon's timeline has wrapped.
      k.iconFrame = 1;
      g.pSearchIconDelay = now;
      // The selection returns to this same cell after the reveal, unless a press in the meantime
      // puts another one in the queue.
      g.pSearchIconPosQueue = g.pSearchIconPos;
      g.pSearchGridState = "3";
      return;
    }
    // The exit is selected: the arrows come back into the grid.
    size_t rows = grid ? grid->size() : 0;
    if (rows > 0 && !(*grid)[0].empty()) {
      // Right enters at the last box, left and up at the start of the last row, down at the top
      // left. In a grid of 3 rows and 4 columns, right gives {3, 2}. With several arrows held, the
      // later line wins.
      double lastRow = static_cast<double>(rows - 1);
      double lastCol = static_cast<double>((*grid)[rows - 1].size() - 1);
      if (g.arrowRight) g.pSearchIconPos = hc::Point{lastCol, lastRow}, g.pSearchIconDelay = now;
      if (g.arrowLeft) g.pSearchIconPos = hc::Point{0, lastRow}, g.pSearchIconDelay = now;
      if (g.arrowUp) g.pSearchIconPos = hc::Point{0, lastRow}, g.pSearchIconDelay = now;
      if (g.arrowDown) g.pSearchIconPos = hc::Point{0, 0}, g.pSearchIconDelay = now;
    }
    auto flag = g.pMouseActions.find("SEARCHGRIDEXIT");
    // Tested after the arrows, so a confirm in the same call still leaves the grid.
    if (confirmKey || flag != g.pMouseActions.end()) {
      if (flag != g.pMouseActions.end()) g.pMouseActions.erase(flag);
      g.pSearchGridState = "exit";
    }
  }

  // "3": the box opens while the icon plays; an empty box costs patience.
  static void RevealCell(GameObjClass& g) {
    SearchGridClips& k = g.pSearchGridClips;
    SearchArray* grid = g.pSearchGridArray.get();
    // The last heart fades during each reveal, whatever the box holds; the redraw that follows a
    // find or a charge sets the hearts right again.
    if (!k.hearts.empty()) {
      hc::DisplayObject& last = *k.hearts.back();
      last.alpha = std::max(0.0, last.alpha - g.Translate_Increment(0.015));
    }
    // Several timeline steps can pass in one slow frame: a wrap back to the
    // start means frame 30 went by unseen.
    int frame = k.icon ? k.icon->currentFrame() : 30;
    bool ended = frame == 30 || frame < k.iconFrame;
    k.iconFrame = frame;
    if (!ended) return;
    if (k.halfHeart && !k.hearts.empty()) k.hearts.back()->alpha = 0.5;
    // Presses during the reveal go to the queue, so this position still names the box that was
    // opened.
    SearchArrayCell* cell = CellAt(grid, g.pSearchIconPos);
    if (cell)
      if (auto box = cell->MC.lock()) box->stop();
    if (k.icon) k.icon->gotoAndStop(1);
    if (cell && cell->Status == "ItemFound") {
      // A find gives back one heart. Going over the maximum ends one below it: with a maximum of
      // 500, 450 becomes 499, which draws as five full hearts.
      g.pZevavavisPatience += 100;
      if (g.pZevavavisPatience > g.pZevavavisPatienceMax)
        g.pZevavavisPatience = g.pZevavavisPatienceMax - 1;
      g.DrawSearchGridHearts();
      g.pSearchGridState = "ItemFound1";
      return;
    }
    // An empty queue is carried over too: the exit was pressed during the reveal and is now
    // selected.
    g.pSearchIconPos = g.pSearchIconPosQueue;
    g.pMouseActions.erase("SEARCHGRIDBOX");
    g.pSearchGridState = "2";
    // 49 is the least that still draws half a heart. An empty box takes 50: from 99 the search
    // goes on with 49, while from 49 it falls to -1, the complaint is spoken and the grid closes
    // after it.
    if (g.pZevavavisPatience >= 49) {
      g.pZevavavisPatience -= 50;
      g.DrawSearchGridHearts();
      if (g.pZevavavisPatience < 49) {
        auto pick = static_cast<size_t>(std::floor(g.platform().random.next() * 3));
        // The cap keeps the index within the three lines even if the draw comes out as 1.
        g.InitiateUIChatBubble("Zevavavi", kComplaints[std::min<size_t>(pick, 2)], std::nullopt,
                               "Female1", false, false, false);
        g.pSearchGridState = "PatienceGone";
      }
    }
  }

  // "ItemFound1": the item is carried and told of.
  static void AnnounceItem(GameObjClass& g) {
    // Runs once per find, since it moves the state on itself; a second run would add the item to
    // the inventory again.
    SearchArray* grid = g.pSearchGridArray.get();
    SearchArrayCell* cell = CellAt(grid, g.pSearchIconPos);
    int32_t item = cell && cell->Item ? *cell->Item : 0;
    std::string name = g.GetEntityNameFromID(item);
    std::string shout = name;
    std::transform(shout.begin(), shout.end(), shout.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    g.AddToInventory(item);
    if (item == 504) g.CheckingAchievements("ToCatchaPredator");
    g.InitalizeMessageStatusBox("Acquired " + name, IsTrashItem(item) ? 2 : 1);
    g.InitiateUIChatBubble("Ruro", "I found a " + shout + (IsTrashItem(item) ? "..." : "!"),
                           std::nullopt, "Male1", true, false, false);
    hc::debug::trace(kChannel, "found ", item);
    g.pSearchGridState = "ItemFound2";
  }

  // "ItemFound2", "PatienceGone": back to the grid, or out of it, once the line is read.
  static void WaitForLine(GameObjClass& g) {
    const std::string& state = g.pSearchGridState;
    // The grid stands still until the bubble is back in state "1"; boxes pressed meanwhile change
    // the queue, which is taken over below.
    if (g.UIChatBubbleState != "1") return;
    g.pSearchIconPos = g.pSearchIconPosQueue;
    g.pMouseActions.erase("SEARCHGRIDBOX");
    g.pSearchGridState = state == "ItemFound2" ? "2" : "exit";
  }
};

void GameObjClass::InitiateSearchGrid(std::shared_ptr<SearchArray> gridArray) {
  pLock_UserInput = true;
  // Shared, not copied: boxes opened here remain open in the object's own grid the next time it is
  // searched.
  pSearchGridArray = std::move(gridArray);
  pZevavavisPatienceIncrease = false;
  HideAdMob();
  pSearchGridState = "1";
}

void GameObjClass::DrawSearchGridHearts() {
  SearchGridClips& k = pSearchGridClips;
  for (auto& heart : k.hearts)
    if (auto* parent = heart->parent()) parent->removeChild(heart.get());
  k.hearts.clear();
  // The added 1 makes 99 a full heart. 249 gives 2.5: two full hearts and one at half alpha, at x
  // 140, 190 and 240.
  double v = (pZevavavisPatience + 1) / 100;
  int whole = static_cast<int>(std::floor(v));
  // The test on whole keeps a negative value from drawing half a heart: -40 gives -0.39, whose
  // distance from its floor of -1 is 0.61.
  k.halfHeart = whole >= 0 && v - whole >= 0.5;
  int count = std::max(whole, 0) + (k.halfHeart ? 1 : 0);
  for (int i = 1; i <= count; ++i) {
    auto heart = platform_->library.createClip("ZevavaviHeartMC");
    if (!heart) break;
    heart->name = "Vheart" + std::to_string(i);
    heart->x = 140 + 50 * (i - 1);
    heart->y = 440;
    if (k.halfHeart && i == count) heart->alpha = 0.5;
    MainObj->addChild(heart);
    k.hearts.push_back(std::move(heart));
  }
}

void GameObjClass::CloseSearchGrid() {
  CheckingAchievements("SearchProgress");
  SearchGridClips& k = pSearchGridClips;
  // The cells outlive this grid, so the boxes are reached through their weak links, and a cell
  // without a living box is passed over.
  if (pSearchGridArray)
    for (auto& row : *pSearchGridArray)
      for (SearchArrayCell& cell : row)
        if (auto box = cell.MC.lock()) {
          Unroute(*box);
          if (auto* parent = box->parent()) parent->removeChild(box.get());
        }
  if (k.exit) Unroute(*k.exit);
  if (k.icon) Unroute(*k.icon);
  for (auto* clip : {k.exit.get(), k.icon.get(), k.header.get(), k.group.get()})
    if (clip && clip->parent()) clip->parent()->removeChild(clip);
  // The hearts hang on MainObj, not on the group, and must be taken down on their own.
  for (auto& heart : k.hearts)
    if (auto* parent = heart->parent()) parent->removeChild(heart.get());
  k = SearchGridClips{};

  pShowZevavavisPatience = true;
  pLock_UserInput = false;
  pSearchGridArray.reset();
  pZevavavisPatienceIncrease = true;
  pOptionsMenuLocked = false;
  ShowAdMob();
  // No branch of SearchGrid matches the empty state, so further calls do nothing until a new grid
  // is started.
  pSearchGridState = "";
}

// One state is run per call; a state set during the call takes effect at the next one.
void GameObjClass::SearchGrid() {
  const std::string& state = pSearchGridState;
  if (state == "1") {
    SearchGridStates::OpenGrid(*this);
  } else if (state == "2") {
    SearchGridStates::ChooseCell(*this);
  } else if (state == "3") {
    SearchGridStates::RevealCell(*this);
  } else if (state == "ItemFound1") {
    SearchGridStates::AnnounceItem(*this);
  } else if (state == "ItemFound2" || state == "PatienceGone") {
    SearchGridStates::WaitForLine(*this);
  } else if (state == "exit") {
    CloseSearchGrid();
  }
}

}  // namespace com::housecrash
