// Through the real game: a new game, then a room change into every room by
// the front end's own hand-over, and a picture of each room as the player
// arrives (guests standing where the new game put them), only with
// HC_SCREENSHOT_DIR set to a folder:
//   HC_SCREENSHOT_DIR=/tmp/flat ./tests/test_game --gtest_filter='FlatTour.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "assets/flat/FlatLayout.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "players/headless/Driver.h"
#include "players/headless/HeadlessGame.h"
#include "support/TempDir.h"

// Plays a headless game from the title screen through New Game, then moves it from room to room by
// writing the teleport fields and running frames until the status is "GameMap" again. The first
// test saves a picture after each arrival and needs an output folder. The second needs none: it
// measures how much of a room's furniture and guest the HUD covers on arrival. Both use a fixed
// seed and frame time, and both must set the status away from "GameMap" before waiting for it.
TEST(FlatTour, EveryRoomThroughTheGame) {
  const char* dir = std::getenv("HC_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "set HC_SCREENSHOT_DIR to a folder to get the pictures";
  std::filesystem::create_directories(dir);
  // Declared before the game so that it is destroyed after it, keeping the records folder in place
  // for the game's whole life.
  hc::test::TempDir records;
  hc::headless::HeadlessGame game({.dtMs = 33, .seed = 7, .recordsDir = records.path});
  auto& g = game.main->game();
  auto press = [&](const char* path) {
    std::string error;
    hc::headless::ScriptEvent e{
        .frame = game.frame() + 1, .verb = hc::headless::Verb::Press, .path = path};
    EXPECT_TRUE(hc::headless::deliver(game, e, "tour", error)) << error;
  };
  // Checks the status before each frame, so it returns at once if play is already on. The limit
  // keeps a stuck transition from hanging the test: 200 frames at 33 ms is 6.6 seconds of game
  // time.
  auto runUntilPlay = [&](int limit) {
    for (int i = 0; i < limit && g.gGame_Status != "GameMap"; ++i) game.runFrame();
    return g.gGame_Status == "GameMap";
  };
  // Running out of frames is not reported here; a game that never gets going is caught by the
  // assertion after New Game.
  for (int i = 0; i < 400 && g.pFrontend_Status != "preTitleScreen-1-4"; ++i) game.runFrame();
  press("play_button");
  game.runFrames(3);
  press("newgame_button");
  ASSERT_TRUE(runUntilPlay(200)) << "no play after New Game: " << g.pFrontend_Status;
  game.runFrames(5);
  // The new game opens in the Hallway, which is why the visits below leave that room out.
  EXPECT_TRUE(game.screenshot(std::string(dir) + "/game_Hallway.png"));

  struct Visit {
    const char* room;
    double x, z;
    const char* code;
  } visits[] = {{"Room1", 521, 582, "sb"},          {"HallwayRoom1", 262, 384, "ssr"},
                {"GuestRoom1", 626, 493, "sb"},     {"GuestRoom2", 383, 493, "sb"},
                {"MasterBedroom", 310, 543, "ssr"}, {"MasterBath", 358, 383, "ssr"},
                {"HallwayRoom2", 848, 408, "ssl"},  {"GuestRoom3", 521, 493, "sb"},
                {"GameRoom", 665, 325, "ssl"},      {"HalfBath", 620, 460, "ssl"},
                {"Kitchen", 521, 587, "sb"}};
  for (const Visit& v : visits) {
    // The hand-over a teleport makes: data first, the two states last.
    g.pNextLevel = v.room;
    g.pActiveTeleportPos = {v.x, 0, v.z};
    g.pActiveTeleportAction = v.code;
    g.pFrontend_Status = "FadeOut";
    // Leaving "GameMap" here is what makes the wait below real. Otherwise it would return without
    // running a frame, and the old room would be the one photographed.
    g.gGame_Status = "Frontend";
    ASSERT_TRUE(runUntilPlay(200)) << v.room << ": " << g.pFrontend_Status;
    game.runFrames(3);
    EXPECT_EQ(g.pActiveLevel, v.room);
    EXPECT_TRUE(game.screenshot(std::string(dir) + "/game_" + v.room + ".png"));
  }
}

// Entering a room through its door, what the player came for is not hidden
// under the HUD's meters, hint button or pad.
TEST(FlatTour, OnEntryTheHudCoversNoneOfTheRoomsPuzzles) {
  namespace flat = hc::assets::flat;
  hc::test::TempDir records;
  hc::headless::HeadlessGame game({.dtMs = 33, .seed = 7, .recordsDir = records.path});
  auto& g = game.main->game();
  for (int i = 0; i < 400 && g.pFrontend_Status != "preTitleScreen-1-4"; ++i) game.runFrame();
  for (const char* path : {"play_button", "newgame_button"}) {
    std::string error;
    hc::headless::ScriptEvent e{
        .frame = game.frame() + 1, .verb = hc::headless::Verb::Press, .path = path};
    ASSERT_TRUE(hc::headless::deliver(game, e, "tour", error)) << error;
    game.runFrames(3);
  }
  for (int i = 0; i < 300 && g.gGame_Status != "GameMap"; ++i) game.runFrame();
  ASSERT_EQ(g.gGame_Status, "GameMap");
  // Each case names the piece of furniture and the guest, by entity number, that must stay in view
  // when the player arrives at that spot.
  const struct {
    const char* room;
    double x, z;
    const char* code;
    flat::Kind furniture;
    int guest;
  } cases[] = {{"GameRoom", 665, 325, "ssl", flat::Kind::Arcade, 109},
               {"HalfBath", 620, 460, "ssl", flat::Kind::Toilet, 110}};
  const hc::DisplayObject& root = game.stage.root();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    g.pNextLevel = c.room;
    g.pActiveTeleportPos = {c.x, 0, c.z};
    g.pActiveTeleportAction = c.code;
    g.pFrontend_Status = "FadeOut";
    g.gGame_Status = "Frontend";
    for (int i = 0; i < 300 && g.gGame_Status != "GameMap"; ++i) game.runFrame();
    // Stops before measuring if the room did not change, since the boxes below would then mix one
    // room's layout with another's map position and guests.
    ASSERT_EQ(g.pActiveLevel, c.room);

    std::vector<std::pair<std::string, hc::Rect>> things;
    // A foot is the rectangle on the floor in map coordinates. The box grows upward by the
    // furniture's height, and the map's offset brings it to the screen. A foot at y 300, 40 deep,
    // with height 100 gives a box from 200 to 340 before the offset.
    for (const flat::Furniture& f : flat::room(c.room)->furniture)
      if (f.kind == c.furniture)
        things.push_back(
            {"furniture", hc::Rect{f.foot.x + g.gamemap->x, f.foot.y - f.height + g.gamemap->y,
                                   f.foot.width, f.foot.height + f.height}});
    for (com::housecrash::NPC* n : g.pNPC_Registry_List)
      if (n->pEntityID == c.guest) things.push_back({"guest", n->pCharacter_MC->getBounds(&root)});
    // A missing item fails here, so the loop below can't pass by having nothing to measure.
    ASSERT_EQ(things.size(), 2u);
    for (const auto& [what, box] : things) {
      double covered = 0;
      for (const char* hud : {"housecrash_header", "apartment_header", "hint_button", "dpad"}) {
        // Bounds are taken relative to the root, the same space as the boxes, so the two can be
        // compared directly.
        const hc::Rect h = game.main->getChildByName(hud)->getBounds(&root);
        const double w = std::min(box.x + box.width, h.x + h.width) - std::max(box.x, h.x);
        const double d = std::min(box.y + box.height, h.y + h.height) - std::max(box.y, h.y);
        // Both sides must be positive, because two negative gaps would multiply into a false area.
        // Where HUD parts overlap each other the shared area counts twice, which can only make the
        // check stricter.
        if (w > 0 && d > 0) covered += w * d;
      }
      // Less than a tenth may be hidden: a box of 50 by 140 has an area of 7000, so the covered
      // sum must stay under 700.
      EXPECT_LT(covered / (box.width * box.height), 0.1) << what;
    }
  }
}
