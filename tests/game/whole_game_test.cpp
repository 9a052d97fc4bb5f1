// The whole game played from the title to the end credits by its walkthrough
// script, at the nominal frame time and at faster and slower ones, and again
// from Continue after a save in the middle; and the scripts checked against
// the route that makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "game/WalkthroughReplay.h"
#include "game/WalkthroughRoute.h"
#include "platform/Debug.h"
#include "support/TempDir.h"

using com::housecrash::GameObjClass;

namespace {

std::filesystem::path dataDir() {
  const char* source = std::getenv("HC_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tests/game/data";
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// HC_WRITE_WALKTHROUGH=1 writes the scripts afresh instead of comparing;
// HC_BOT_TRACE=CHANNELS shows the game's trace while the bot plays.
void checkScript(const std::string& name,
                 void (*write)(const std::filesystem::path&, std::ostream&)) {
  hc::test::TempDir records;
  std::ostringstream made;
  if (const char* t = std::getenv("HC_BOT_TRACE"); t && *t) hc::debug::enable(t);
  try {
    write(records.path, made);
  } catch (const walkthrough::Stuck& e) {
    const std::string text = made.str();
    FAIL() << name << ": " << e.what() << "\n--- the script's end so far ---\n"
           << text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
  }
  hc::debug::disableAll();
  const std::filesystem::path file = dataDir() / name;
  if (const char* w = std::getenv("HC_WRITE_WALKTHROUGH"); w && *w) {
    std::ofstream(file) << made.str();
    return;
  }
  EXPECT_EQ(readFile(file), made.str())
      << name << " is not what the route plays now; write it again with HC_WRITE_WALKTHROUGH=1";
}

// What shows a step done, checked when the script reaches its checkpoint.
// Guests out and achievements add up from step to step.
struct Expect {
  const char* checkpoint;
  const char* room;
  std::vector<int> out;                            // guests thrown out in this step
  std::vector<std::pair<int, const char*>> state;  // entity, its state now
  std::vector<int> held, notHeld;                  // items
  int nextHint;                                    // the hint list's first puzzle
  int guestsLeft;                                  // the guest-count meter
  std::vector<const char*> achievements;           // unlocked in this step
};

const std::vector<Expect> kExpect = {
    {"into Room1", "Room1", {}, {}, {}, {}, 1, 49, {}},
    {"puzzle 1",
     "Room1",
     {100},
     {{209, "2"}},
     {},
     {},
     2,
     48,
     {"FirstStrike", "SocialDeNetworking"}},
    {"hint", "Room1", {}, {}, {}, {}, 2, 48, {}},
    {"puzzle 2", "Room1", {101}, {}, {}, {500}, 3, 47, {}},
    {"puzzle 3", "Room1", {102}, {{217, "2"}}, {}, {}, 4, 46, {}},
    {"puzzle 4", "GuestRoom1", {103}, {{234, "2"}}, {503}, {502}, 5, 45, {}},
    {"puzzle 5", "GuestRoom2", {104}, {{240, "2"}}, {}, {505}, 6, 44, {}},
    {"kitchen", "Kitchen", {}, {}, {526, 507, 512, 506, 513}, {}, 6, 44, {"KitchenNightmares"}},
    {"puzzle 6", "Kitchen", {112, 111}, {}, {517}, {}, 7, 42, {}},
    {"puzzle 7", "Room1", {106}, {}, {508, 514}, {}, 8, 41, {}},
    {"game room", "GameRoom", {}, {}, {526}, {}, 8, 41, {"ItsGameTime"}},
    {"puzzle 8", "HallwayRoom1", {105}, {}, {509}, {506}, 9, 40, {}},
    {"puzzle 9",
     "HalfBath",
     {110},
     {{210, "3"}},
     {519},
     {514, 516},
     10,
     39,
     {"NoRighttoPrivacy", "MamaICanClean"}},
    {"puzzle 10", "GameRoom", {108}, {}, {}, {515, 522}, 11, 38, {"NerveofaPerv"}},
    {"arcade", "GameRoom", {}, {{107, "2"}}, {}, {}, 11, 38, {}},
    {"puzzle 11", "GuestRoom3", {113}, {}, {524}, {501, 512, 507}, 12, 37, {"HighMaintenance"}},
    {"puzzle 12",
     "MasterBedroom",
     {},
     {{118, "5"}, {109, "2"}},
     {520},
     {525, 527},
     12,
     37,
     {"BurgerDebtRepaid"}},
    {"hot tub", "MasterBath", {}, {{114, "3"}, {214, "3"}}, {}, {524}, 12, 37, {"FinalFrontier"}},
    {"credits", "MasterBedroom", {114, 118}, {}, {}, {523}, 12, 35, {"PartysOver"}},
};

bool holds(const GameObjClass& g, int item) {
  return std::any_of(g.pInventoryList.begin(), g.pInventoryList.end(),
                     [item](const auto& e) { return e.ID == item; });
}

bool present(const GameObjClass& g, int guest) {
  return std::any_of(g.pNPC_Registry_List.begin(), g.pNPC_Registry_List.end(),
                     [guest](const auto* n) { return n->pEntityID == guest; });
}

class Checker {
 public:
  explicit Checker(GameObjClass& g) : g_(g) {}

  // Takes in the steps before `from` as done (a run that starts from Continue).
  void skipTo(const std::string& from) {
    for (const Expect& e : kExpect) {
      if (e.checkpoint == from) return;
      add(e);
    }
  }

  void check(const std::string& name) {
    auto it = std::find_if(kExpect.begin(), kExpect.end(),
                           [&](const Expect& e) { return e.checkpoint == name; });
    ASSERT_NE(it, kExpect.end()) << "no checks for checkpoint " << name;
    SCOPED_TRACE("at " + name);
    add(*it);
    seen.push_back(name);
    EXPECT_EQ(g_.pActiveLevel, it->room);
    for (int guest : out_) EXPECT_FALSE(present(g_, guest)) << "guest " << guest << " still there";
    for (auto [entity, state] : it->state) {
      const auto* entry = g_.FindEntityRegistryEntry(entity);
      ASSERT_NE(entry, nullptr) << entity;
      EXPECT_EQ(entry->CurrentState, state) << "entity " << entity;
    }
    for (int item : it->held) EXPECT_TRUE(holds(g_, item)) << "item " << item;
    for (int item : it->notHeld) EXPECT_FALSE(holds(g_, item)) << "item " << item;
    ASSERT_FALSE(g_.pZevavavisHelpPuzzleList.empty());
    EXPECT_EQ(g_.pZevavavisHelpPuzzleList.front(), it->nextHint);
    EXPECT_EQ(g_.pHousecrashCount, it->guestsLeft);
    for (const std::string& a : achievements_) EXPECT_TRUE(g_.IsAchievementUnlocked(a)) << a;
    if (name == "credits") return;
    // In play, free to walk and to use the menu, and nothing left open.
    EXPECT_EQ(g_.gGame_Status, "GameMap");
    EXPECT_FALSE(g_.pLock_UserInput);
    EXPECT_FALSE(g_.pOptionsMenuLocked);
    EXPECT_FALSE(g_.pEventActive) << g_.pEventID;
    EXPECT_TRUE(g_.UIChatBubbleList.empty());
    EXPECT_TRUE(g_.pSearchGridState.empty());
    EXPECT_TRUE(g_.pInventoryState.empty());
    EXPECT_TRUE(g_.pHCMMeterOn && g_.pACMMeterOn && g_.pPatienceMeterOn);
  }

  std::vector<std::string> seen;

 private:
  void add(const Expect& e) {
    out_.insert(out_.end(), e.out.begin(), e.out.end());
    achievements_.insert(e.achievements.begin(), e.achievements.end());
  }
  GameObjClass& g_;
  std::vector<int> out_;
  std::set<std::string> achievements_;
};

std::vector<std::string> checkpointsFrom(const std::string& first) {
  std::vector<std::string> out;
  bool on = false;
  for (const Expect& e : kExpect) {
    on = on || e.checkpoint == first;
    if (on) out.emplace_back(e.checkpoint);
  }
  return out;
}

// The credits roll and the ending asks nothing more of the player.
void checkCredits(hc::headless::HeadlessGame& game) {
  GameObjClass& g = game.main->game();
  EXPECT_EQ(g.pFrontend_Status, "Credits");
  EXPECT_FALSE(g.pHCMMeterOn || g.pACMMeterOn || g.pPatienceMeterOn);
  EXPECT_TRUE(g.UIChatBubbleList.empty());
  hc::DisplayObject* text = game.find("EndingCredits/credits_text");
  ASSERT_NE(text, nullptr);
  const double y = text->y;
  game.runFrames(30);
  EXPECT_LT(text->y, y) << "the credits do not scroll";
}

class WholeGameAt : public ::testing::TestWithParam<int> {};

}  // namespace

TEST(WholeGame, WalkthroughScriptIsWhatTheRoutePlays) {
  checkScript("walkthrough.script", walkthrough::writeWalkthrough);
}

TEST(WholeGame, ContinueScriptIsWhatTheRoutePlays) {
  checkScript("walkthrough_continue.script", walkthrough::writeContinuation);
}

// The script's frames are 33 ms frames; at other frame times the same game
// time is played (the game's motion and timers go by the clock).
TEST_P(WholeGameAt, NewGameToTheCredits) {
  const int dt = GetParam();
  hc::test::TempDir records;
  auto game = walkthrough::newGame(records.path, dt);
  Checker checker(game->main->game());
  std::string error;
  ASSERT_TRUE(walkthrough::replay(
      *game, walkthrough::loadScript("walkthrough.script", dt),
      [&](const std::string& name) { checker.check(name); }, error))
      << error;
  EXPECT_EQ(checker.seen, checkpointsFrom("into Room1"));
  checkCredits(*game);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, WholeGameAt, ::testing::Values(33, 16, 50),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

// Stopped once the kitchen show is over and saved, then a new run on the
// same records: Continue, and the rest of the game from Room1.
TEST(WholeGame, ContinueAfterASaveToTheCredits) {
  hc::test::TempDir records;
  std::string error;
  const std::string& saved = walkthrough::continueAfter();
  {
    auto game = walkthrough::newGame(records.path);
    Checker checker(game->main->game());
    ASSERT_TRUE(walkthrough::replay(
        *game, walkthrough::loadScript("walkthrough.script", 33),
        [&](const std::string& name) { checker.check(name); }, error, saved))
        << error;
    ASSERT_EQ(checker.seen.back(), saved);
  }
  auto game = walkthrough::newGame(records.path);
  GameObjClass& g = game->main->game();
  Checker checker(g);
  const std::vector<std::string> rest = checkpointsFrom(saved);
  checker.skipTo(rest.at(1));
  ASSERT_TRUE(walkthrough::replay(
      *game, walkthrough::loadScript("walkthrough_continue.script", 33),
      [&](const std::string& name) { checker.check(name); }, error))
      << error;
  EXPECT_TRUE(g.pContinueGame);
  EXPECT_EQ(checker.seen, std::vector<std::string>(rest.begin() + 1, rest.end()));
  checkCredits(*game);
}
