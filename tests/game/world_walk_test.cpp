// A scripted headless walk: from the Hallway start, blocked by a wall, round
// it and onto the teleport, then the arrival in Room1 as room entry places him.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/WorldFixture.h"
#include "players/headless/Driver.h"

using namespace worldtest;

TEST(ScriptedWalk, HallwayThroughTheTeleportIntoRoom1) {
  World w;
  w.enterRoom("Hallway");
  w.addWall(200, 250, 380, 60);  // a sideboard between him and the door
  w.placeTeleport("hallway_teleport01", 600, 270);
  ClientCharacter& p = w.makePlayer(280, 375);
  w.play();

  std::istringstream script(
      "# up into the sideboard, right along it, up to the door\n"
      "1 key-down 38\n"
      "20 key-up 38\n"
      "21 key-down 39\n"
      "71 key-up 39\n"
      "72 key-down 38\n");
  std::vector<hc::headless::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(hc::headless::parseScript(script, "walk", events, error)) << error;

  size_t next = 0;
  int handover = 0;
  for (int frame = 1; frame <= 120 && !handover; ++frame) {
    while (next < events.size() && events[next].frame == frame)
      ASSERT_TRUE(hc::headless::deliver(w.headless, events[next++], "walk", error)) << error;
    w.frame();
    if (frame == 20) {
      // Stopped under the sideboard; the blocked move let go of the arrow.
      EXPECT_NEAR(p.pWorldZ, 375 - 11 * 5.81 * 0.99, 1e-9);
      EXPECT_EQ(p.pWorldX, 280);
      EXPECT_FALSE(w.g().arrowUp);
      EXPECT_EQ(p.pAction, "sb");
    }
    if (frame == 70) {
      EXPECT_NEAR(p.pWorldX, 280 + 50 * 6.93, 1e-9);
      EXPECT_EQ(p.pAction, "swr");
      EXPECT_EQ(p.pRearPos.x, p.pWorldX - 50);
    }
    if (w.g().gGame_Status == "Frontend") handover = frame;
  }
  ASSERT_EQ(handover, 73);
  nlohmann::json dump = w.headless.dump();
  EXPECT_EQ(dump["pFrontend_Status"], "FadeOut");
  EXPECT_EQ(dump["pNextLevel"], "Room1");
  EXPECT_EQ(dump["pActiveTeleportPos"], nlohmann::json({521, 0, 582}));
  EXPECT_EQ(dump["pActiveTeleportAction"], "sb");
  EXPECT_EQ(dump["pLastLevelList"], nlohmann::json({"Hallway"}));
  EXPECT_EQ(dump["player"]["pAction"], "wb");
  EXPECT_TRUE(dump["arrowUp"].get<bool>());

  // The room change's part, as the front end does it while the screen is
  // black; the fades' frames pass without play.
  GameObjClass& g = w.g();
  g.gGame_Status = "Pause";
  w.frames(20);
  w.enterRoom(g.pNextLevel);
  p.pAction = g.pActiveTeleportAction;
  p.SetWorldPosition(g.pActiveTeleportPos[0], g.pActiveTeleportPos[1], g.pActiveTeleportPos[2]);
  p.centerMap();
  p.SetRearPosition();
  p.Animate();
  g.arrowUp = false;
  w.frames(20);
  g.gGame_Status = "GameMap";

  EXPECT_EQ(w.map().x, 320 - 521);
  EXPECT_EQ(w.map().y, -270);  // clamped: Room1 shows no more than its floor
  EXPECT_EQ(p.pRearPos.x, 521);
  EXPECT_EQ(p.pRearPos.y, 632);
  EXPECT_EQ(p.pCharacter_MC->currentFrame(), 46);  // "sb"

  // He walks on in Room1; the Hallway's teleport no longer counts.
  w.placeTeleport("hallway_teleport01", 500, 560);
  w.headless.stage.keyDown(37);
  w.frames(3);
  EXPECT_NEAR(p.pWorldX, 521 - 3 * 6.93, 1e-9);
  EXPECT_EQ(g.gGame_Status, "GameMap");
  EXPECT_EQ(g.pLastLevelList.size(), 1u);
  dump = w.headless.dump();
  EXPECT_EQ(dump["pActiveLevel"], "Room1");
  EXPECT_NEAR(dump["player"]["pWorldX"].get<double>(), 521 - 3 * 6.93, 1e-9);
  EXPECT_EQ(dump["player"]["pAction"], "swl");
}

// The same walk over the flat's own Hallway: right along the front of the
// shoe bench, then up between it and the coat cabinet to the door.
TEST(ScriptedWalk, TheFlatsHallwayLetsHimReachTheDoor) {
  hc::test::TempDir dir;
  hc::headless::HeadlessGame game(
      {.dtMs = 33, .seed = 1, .recordsDir = dir.path, .defineLibrary = [](hc::Library& lib) {
         hc::assets::registerAll(lib);
         for (const std::string& s : lib.soundNames()) lib.defineSound(s, {});
       }});
  Main& main = *game.main;
  main.gotoAndStop("gameboard");
  GameObjClass& g = main.game();
  g.gamemap = main.getChild<hc::MovieClip>("gamemap");
  ASSERT_NE(g.gamemap, nullptr);
  // Room entry, by hand: the Hallway's background at the bottom, its
  // collision clip and its teleport.
  for (const char* room : kRooms)
    if (auto* bg = g.gamemap->getChildByName(lower(room) + "_bg")) bg->visible = false;
  hc::DisplayObject* bg = g.gamemap->getChildByName("hallway_bg");
  ASSERT_NE(bg, nullptr);
  bg->visible = true;
  g.gamemap->setChildIndex(bg, 0);
  if (hc::DisplayObject* black = main.getChildByName("black_screen")) black->x = 800;  // faded in
  g.pActiveLevel = "Hallway";
  g.pActiveCollisionMap = main.getChildByName("hallway_collis_map");
  ASSERT_NE(g.pActiveCollisionMap, nullptr);
  g.pActiveTeleportList = {g.gamemap->getChildByName("hallway_teleport01")};
  ASSERT_NE(g.pActiveTeleportList[0], nullptr);

  CharacterCreationObject record{.X = 280,
                                 .Y = 0,
                                 .Z = 375,
                                 .spd = 10,
                                 .action = "sf",
                                 .mode = "stand",
                                 .type = "Human",
                                 .theme = "Ruro"};
  ClientCharacter* p = g.CreateCharacter<ClientCharacter>(&g, record);
  g.pActiveCharacterClassRef = p;
  g.gGame_Status = "GameMap";

  // Pictures of the walk when a folder is given (looked at, not compared).
  const char* shots = std::getenv("HC_SCREENSHOT_DIR");
  auto shot = [&](const char* file) {
    if (shots && *shots) EXPECT_TRUE(game.screenshot(std::filesystem::path(shots) / file));
  };
  game.runFrame();
  shot("walk_hallway_start.png");

  game.stage.keyDown(39);
  int frames = 0;
  while (p->pWorldX < 620 && frames++ < 200) game.runFrame();
  game.stage.keyUp(39);
  EXPECT_EQ(p->pWorldZ, 375);  // nothing in the way along the front
  game.stage.keyDown(38);
  double closest = 1e9;
  while (g.gGame_Status == "GameMap" && frames++ < 400) {
    game.runFrame();
    closest = std::min(closest, std::hypot(p->pWorldX - 620, p->pWorldZ - 310));
  }
  ASSERT_EQ(g.gGame_Status, "Frontend") << "stuck at " << p->pWorldX << ", " << p->pWorldZ;
  shot("walk_hallway_door.png");
  EXPECT_LT(closest, 50);
  EXPECT_EQ(g.pNextLevel, "Room1");
  EXPECT_EQ(g.pLastLevelList, (std::vector<std::string>{"Hallway"}));
  // The camera kept him in the Hallway's bounds all the way.
  EXPECT_GE(g.gamemap->x, -210);
  EXPECT_LE(g.gamemap->x, -6);
  EXPECT_EQ(g.pActiveCollisionMap->y, g.gamemap->y);
}
