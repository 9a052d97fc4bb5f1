// A scripted headless walk: from the Hallway start, blocked by a wall, round
// it and onto the teleport, then the arrival in Room1 as room entry places him.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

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
