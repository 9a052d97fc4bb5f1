// The tutorial's five steps: two by place, three timed tips that wait for the
// player to stand with movement and the menu free.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "players/headless/HeadlessGame.h"
#include "support/SilentLibrary.h"
#include "support/TempDir.h"

namespace {

using com::housecrash::GameObjClass;
using nlohmann::json;

// The board with the player on the room map; the tests call Tutorial as the
// dispatcher does and look at which event it started.
struct Tut {
  // Going to the gameboard frame comes before the gamemap lookup, because the map is found among
  // that frame's children. The player is created last and stored in pActiveCharacterClassRef,
  // which player() and at() dereference without a null check.
  Tut() {
    headless = std::make_unique<hc::headless::HeadlessGame>(
        hc::headless::GameConfig{.dtMs = 33,
                                 .seed = 1,
                                 .recordsDir = dir.path,
                                 .defineLibrary = hc::test::defineSilentLibrary});
    main().gotoAndStop("gameboard");
    g().gamemap = main().getChild<hc::MovieClip>("gamemap");
    g().GetEventsXML();
    com::housecrash::CharacterCreationObject player{.X = 280,
                                                    .Y = 0,
                                                    .Z = 375,
                                                    .spd = 10,
                                                    .action = "sf",
                                                    .mode = "stand",
                                                    .type = "Human",
                                                    .theme = "Ruro"};
    g().pActiveCharacterClassRef =
        g().CreateCharacter<com::housecrash::ClientCharacter>(&g(), player);
  }
  GameObjClass& g() { return headless->main->game(); }
  Main& main() { return *headless->main; }
  com::housecrash::ClientCharacter& player() { return *g().pActiveCharacterClassRef; }
  // Moves the clip itself and leaves the world position alone; the place step follows the clip's
  // coordinates.
  void at(double x, double y) {
    player().pCharacter_MC->x = x;
    player().pCharacter_MC->y = y;
  }
  // Sets an absolute time in milliseconds. No frames run in these tests, so time stands still
  // between calls.
  void clock(int64_t ms) { headless->clock.set(ms); }
  // Runs the tutorial once; the event it started, or 0.
  int32_t run() {
    // An event's ID outlives the event, so it is cleared first to let 0 mean that nothing started.
    // When one call starts two events, the later ID is returned.
    g().pEventID = 0;
    g().Tutorial();
    return g().pEventID;
  }

  // Declared before headless because members are destroyed in reverse order: the game goes first,
  // while its records directory still exists.
  hc::test::TempDir dir;
  std::unique_ptr<hc::headless::HeadlessGame> headless;
};

TEST(Tutorial, TheFirstStepFiresNearTheMapPointInAnyRoom) {
  struct Case {
    double x, y;
    const char* room;
    bool fires;
  };
  // The cases fit a circle of radius 50 around (620, 310), edge excluded: 669.9 is 49.9 away and
  // fires, 670 is exactly 50 and does not. The diagonal pair rules out a square: offsets of 35 and
  // 35 give about 49.5, 36 and 36 about 50.9.
  const Case cases[] = {
      {620, 310, "Hallway", true}, {669.9, 310, "Hallway", true}, {670, 310, "Hallway", false},
      {620, 261, "Kitchen", true}, {655, 345, "GameRoom", true},  {656, 346, "GameRoom", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Tut t;
    t.g().pActiveLevel = c.room;
    t.g().pOptionsMenuLocked = true;  // locks and pose do not matter here
    t.player().pAction = "wf";
    t.at(c.x, c.y);
    EXPECT_EQ(t.run(), c.fires ? 100200 : 0);
    EXPECT_EQ(t.g().pTutorialValueList.contains("Intro2"), c.fires);
    if (c.fires) {
      EXPECT_TRUE(t.g().pLock_UserInput);
      EXPECT_EQ(t.player().pAction, "sb");
      EXPECT_EQ(t.run(), 0);  // once per playthrough
    }
  }
}

TEST(Tutorial, EnteringRoom1StartsTheSecondStepAndTheClockOfTheTips) {
  Tut t;
  // Far from the first step's point, so that only the room can start an event.
  t.at(100, 100);
  t.clock(5000);
  t.g().pActiveLevel = "Room1";
  EXPECT_EQ(t.run(), 100300);
  // Comparing the whole object also shows that Intro2 was not marked. Delay takes the clock's
  // 5000, from which the first tip is counted.
  EXPECT_EQ(t.g().pTutorialValueList, (json{{"Intro3", true}, {"Delay", 5000}}));
  EXPECT_TRUE(t.g().pLock_UserInput);
  EXPECT_EQ(t.player().pAction, "sb");

  // Both place steps in one frame: the first, then the second.
  Tut both;
  both.at(620, 310);
  both.g().pActiveLevel = "Room1";
  both.run();
  // The ID holds the last event started, so 100300 here proves the order; the two flags prove that
  // both steps ran.
  EXPECT_EQ(both.g().pEventID, 100300);
  EXPECT_TRUE(both.g().pTutorialValueList.contains("Intro2"));
  EXPECT_TRUE(both.g().pTutorialValueList.contains("Intro3"));
}

TEST(Tutorial, ATimedTipWaitsStrictlyLongerAndForAFreeStandingPlayer) {
  struct Case {
    const char* name;
    // Milliseconds since the saved Delay stamp, not a clock reading.
    int64_t elapsed;
    bool lockInput, lockMenu;
    const char* action;
    bool fires;
  };
  // The wait is over 30000 ms. The refused cases at 900000 are long past it, so only the pose or
  // the lock can be holding the tip back.
  const Case cases[] = {
      {"just in time", 30000, false, false, "sf", false},
      {"one past", 30001, false, false, "sf", true},
      {"facing back", 40000, false, false, "sb", true},
      {"side left", 40000, false, false, "ssl", true},
      {"side right", 40000, false, false, "ssr", true},
      {"walking", 900000, false, false, "wf", false},
      {"movement locked", 900000, true, false, "sf", false},
      {"menu locked", 900000, false, true, "sf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tut t;
    t.at(0, 0);
    t.g().pActiveLevel = "Room1";
    // With both place steps marked as given, neither can start an event in Room1 and hide the
    // tip's result.
    t.g().pTutorialValueList = {{"Intro2", true}, {"Intro3", true}, {"Delay", 1000}};
    t.clock(1000 + c.elapsed);
    t.g().pLock_UserInput = c.lockInput;
    t.g().pOptionsMenuLocked = c.lockMenu;
    t.player().pAction = c.action;
    EXPECT_EQ(t.run(), c.fires ? 100400 : 0);
    if (c.fires) {
      EXPECT_EQ(t.player().pAction, "sf");
      EXPECT_TRUE(t.g().pLock_UserInput);
      EXPECT_TRUE(t.g().pOptionsMenuLocked);
      // The stamp moves to the moment the tip fired, so the next wait starts there.
      EXPECT_EQ(t.g().pTutorialValueList["Delay"], 1000 + c.elapsed);
    }
  }
}

TEST(Tutorial, TheTipsComeInTurnEachCountedFromTheOneBefore) {
  Tut t;
  t.at(0, 0);
  t.g().pActiveLevel = "Room1";
  t.clock(1000);
  EXPECT_EQ(t.run(), 100300);
  t.g().pLock_UserInput = false;  // the event's end frees him
  struct Step {
    int64_t at;
    int32_t event;
  };
  // Absolute clock readings. The waits are 30000, 60000 and 120000 ms, each to be exceeded: 1000 +
  // 30000 = 31000 is too early and 31001 fires, then 31001 + 60000 = 91001 is too early and 91002
  // fires.
  const Step steps[] = {{31000, 0},  {31001, 100400},  {91001, 0},  {91002, 100500},
                        {211002, 0}, {211003, 100700}, {9999999, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    t.clock(s.at);
    EXPECT_EQ(t.run(), s.event);
    // Stands in for the end of the event, which never plays here. A tip sets both locks, and
    // either one left on would block the next tip.
    t.g().pLock_UserInput = false;
    t.g().pOptionsMenuLocked = false;
  }
  for (const char* flag : {"Intro3", "Tutorial1", "Tutorial2", "Tutorial4"})
    EXPECT_EQ(t.g().pTutorialValueList[flag], true) << flag;
  EXPECT_FALSE(t.g().pTutorialValueList.contains("Tutorial3"));
}

TEST(Tutorial, AfterContinueTheSavedStampIsOfTheEarlierRun) {
  // The saved stamp stays as it was: the new run's clock must pass it first.
  Tut t;
  t.at(0, 0);
  t.g().pActiveLevel = "Room1";
  // At 40000 the elapsed time is negative, 40000 - 600000, so no tip is due. At 630000 it is
  // exactly 30000, still not enough; one millisecond more fires it.
  t.g().pTutorialValueList = {{"Intro2", true}, {"Intro3", true}, {"Delay", 600000}};
  t.clock(40000);
  EXPECT_EQ(t.run(), 0);
  t.clock(630000);
  EXPECT_EQ(t.run(), 0);
  t.clock(630001);
  EXPECT_EQ(t.run(), 100400);

  // A playthrough that saw every step shows none again.
  Tut done;
  // Place, room and clock would each start a step here, so only the flags keep the tutorial quiet.
  done.at(620, 310);
  done.g().pActiveLevel = "Room1";
  done.g().pTutorialValueList = {{"Intro2", true},    {"Intro3", true},    {"Tutorial1", true},
                                 {"Tutorial2", true}, {"Tutorial4", true}, {"Delay", 0}};
  done.clock(99999999);
  EXPECT_EQ(done.run(), 0);
  EXPECT_FALSE(done.g().pLock_UserInput);
}

}  // namespace
