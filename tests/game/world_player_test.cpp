// The player: creation, camera, rear point, teleports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/WorldFixture.h"

using namespace worldtest;
namespace world = com::housecrash::world;

// Passing an empty action shows the fallback to "sf". The floor point (280, 375) gives a clip y of
// 375 - 25 = 350, the same projection SetWorldPosition uses.
TEST(Player, CreationAsBoardSetUpMakesHim) {
  World w;
  w.enterRoom("Hallway");
  // Taken before the player exists, so the later check can tell that the top child is a new clip
  // and not one the map already held.
  hc::MovieClip* topBefore =
      static_cast<hc::MovieClip*>(w.map().getChildAt(w.map().numChildren() - 1));
  ClientCharacter& p = w.makePlayer(280, 375, "");
  EXPECT_EQ(p.pAction, "sf");  // none given
  EXPECT_EQ(p.pSpeed, 10);
  EXPECT_EQ(p.pType, "Human");
  EXPECT_EQ(p.pTheme, "Ruro");
  EXPECT_EQ(p.pObject_Type, "Character");
  ASSERT_NE(p.pCharacter_MC, nullptr);
  EXPECT_EQ(p.pCharacter_MC->className(), "MainCharacterMC");
  EXPECT_EQ(w.map().getChildAt(w.map().numChildren() - 1), p.pCharacter_MC.get());
  EXPECT_NE(topBefore, p.pCharacter_MC.get());
  EXPECT_EQ(p.pCharacter_MC->currentFrame(), 1);
  EXPECT_EQ(p.pCharacter_MC->x, 280);
  EXPECT_EQ(p.pCharacter_MC->y, 350);
  // The shadow is his teleport sensor, 40 px below his origin.
  ASSERT_NE(p.pShadow_MC, nullptr);
  EXPECT_EQ(p.pShadow_MC->name, "shadow");
  EXPECT_EQ(p.pShadow_MC->parent(), p.pCharacter_MC.get());
  EXPECT_EQ(p.pShadow_MC->x, 0);
  EXPECT_EQ(p.pShadow_MC->y, 40);
  ASSERT_EQ(w.g().pDisplay_Registry_List.size(), 1u);
  EXPECT_EQ(w.g().pDisplay_Registry_List[0], &p);
  // The camera is centred at once (Hallway bounds), before his first frame.
  EXPECT_EQ(w.map().x, -6);
  // Centring asks for 320 - 280 = 40 across, which the Hallway bounds hold at -6, and for 240 -
  // 350 = -110 down, which stands as it is.
  EXPECT_EQ(w.map().y, -110);
  EXPECT_TRUE(p.HasFrameCallback());
}

// The teleport is put at his feet and "swr" would set the rear point to 350, so a frame that ran
// by mistake would show in the checks. pFrontend_Status is "GameMap" throughout, so gGame_Status
// alone has to hold him still.
TEST(Player, DoesNothingOutsidePlay) {
  World w;
  w.enterRoom("Room1");
  ClientCharacter& p = w.makePlayer(400, 400, "swr");
  w.placeTeleport("room1_teleport02", 380, 400);
  for (const char* status : {"Frontend", "Pause"}) {
    w.g().gGame_Status = status;
    w.g().pFrontend_Status = "GameMap";
    w.frames(10);
    EXPECT_EQ(p.pCharacter_MC->currentFrame(), 1) << status;
    EXPECT_EQ(w.g().pNextLevel, "") << status;
    EXPECT_EQ(p.pRearPos.x, 0) << status;
  }
}

// The rear point lies 50 px behind the way he faces: for "swr" at x 500 it is 450, for "wb" at z
// 400 it is 450. Codes without a walking or standing direction leave the old point alone.
TEST(Player, RearPointPerCode) {
  struct Case {
    const char* action;
    double x, z;  // expected, from (500, 400); (1, 2) is "left where it was"
  } cases[] = {
      {"swr", 450, 400}, {"ssr", 450, 400}, {"drf", 450, 400}, {"drb", 450, 400},
      {"swl", 550, 400}, {"ssl", 550, 400}, {"dlf", 550, 400}, {"dlb", 550, 400},
      {"wf", 500, 350},  {"sf", 500, 350},  {"wb", 500, 450},  {"sb", 500, 450},
      {"pnchf", 1, 2},   {"invis", 1, 2},   {"pnchl", 1, 2},   {"", 1, 2},
  };
  World w;
  ClientCharacter& p = w.makePlayer(500, 400);
  for (const Case& c : cases) {
    // Reset for each row, so a point left by the row before cannot pass for a fresh result.
    p.pRearPos = {1, 2};
    p.pAction = c.action;
    p.SetRearPosition();
    EXPECT_EQ(p.pRearPos.x, c.x) << c.action;
    // pRearPos is a flat point whose y holds the floor Z, not a height.
    EXPECT_EQ(p.pRearPos.y, c.z) << c.action;
  }
}

TEST(Player, CameraClampsPerRoom) {
  // Far up-left, far down-right, and a spot the room lets the camera follow.
  World w;
  // One player serves all the rooms. Entering a room swaps the bounds and the collision clip under
  // him, and centerMap must follow both.
  ClientCharacter& p = w.makePlayer();
  for (const world::CameraBounds& b : world::CameraBoundsTable()) {
    SCOPED_TRACE(std::string(b.room));
    w.enterRoom(std::string(b.room));
    struct Case {
      double x, z, mapX, mapY;
    } cases[] = {
        {-2000, -2000, b.xTo, b.yTo},
        {5000, 5000, b.xFrom, b.yFrom},
        // The player's clip origin at the stage centre: map = centre - clip.
        {320 - (b.xFrom + b.xTo) / 2, 240 - (b.yFrom + b.yTo) / 2 + 25, (b.xFrom + b.xTo) / 2,
         (b.yFrom + b.yTo) / 2},
    };
    for (const auto& c : cases) {
      p.SetWorldPosition(c.x, 0, c.z);
      p.centerMap();
      // The first two rows hit the bounds. The third aims at their midpoint: the clip sits 25 px
      // above the floor point, so z is 240 - mapY + 25. That arithmetic may round, hence the
      // comparison with a small tolerance.
      EXPECT_DOUBLE_EQ(w.map().x, c.mapX);
      EXPECT_DOUBLE_EQ(w.map().y, c.mapY);
      // The collision clip has to move with the map, because walls are probed at stage points.
      EXPECT_EQ(w.g().pActiveCollisionMap->x, w.map().x);
      EXPECT_EQ(w.g().pActiveCollisionMap->y, w.map().y);
    }
  }
  // The half bath lets the map move only 40 by 38 px however far he walks.
  w.enterRoom("HalfBath");
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  // The sweep runs well past both ends. The map follows him only for x from 515 to 555 and z from
  // 377 to 415, and the bounds hold it elsewhere.
  for (double x = -500; x <= 1500; x += 50)
    for (double z = -500; z <= 1500; z += 50) {
      p.SetWorldPosition(x, 0, z);
      p.centerMap();
      minX = std::min(minX, w.map().x);
      maxX = std::max(maxX, w.map().x);
      minY = std::min(minY, w.map().y);
      maxY = std::max(maxY, w.map().y);
    }
  EXPECT_EQ(minX, -235);
  EXPECT_EQ(maxX, -195);
  EXPECT_EQ(minY, -150);
  EXPECT_EQ(maxY, -112);
}

// The sensor and the teleport overlap by 10 by 6 px, from (410, 415) to (420, 421), and one frame
// is enough. The handover stores the target and starts the fade but leaves pActiveLevel alone.
TEST(Teleports, TouchingOneHandsOverInTheSameFrame) {
  World w;
  w.enterRoom("Room1");
  ClientCharacter& p = w.makePlayer(400, 400, "ssr");
  // His shadow covers map x 380..420, y 409..421.
  w.placeTeleport("room1_teleport02", 410, 415, 30, 30);
  w.play();
  w.frame();
  GameObjClass& g = w.g();
  EXPECT_EQ(g.pNextLevel, "HallwayRoom1");
  EXPECT_EQ(g.pActiveTeleportPos, (std::vector<double>{262, 0, 384}));
  EXPECT_EQ(g.pActiveTeleportAction, "ssr");
  EXPECT_EQ(g.pLastLevelList, (std::vector<std::string>{"Room1"}));
  EXPECT_EQ(g.pFrontend_Status, "FadeOut");
  EXPECT_EQ(g.gGame_Status, "Frontend");
  EXPECT_EQ(g.pActiveLevel, "Room1");  // the front end changes the room
  EXPECT_EQ(p.pRearPos.x, 350);        // the rear point came first

  // The headless dump must report the same handover, since scripted runs read the state from
  // there.
  auto dump = w.headless.dump();
  EXPECT_EQ(dump["pNextLevel"], "HallwayRoom1");
  EXPECT_EQ(dump["pActiveTeleportPos"], nlohmann::json({262, 0, 384}));
  EXPECT_EQ(dump["pLastLevelList"], nlohmann::json({"Room1"}));
  EXPECT_EQ(dump["player"]["pAction"], "ssr");
}

TEST(Teleports, NotTouchingOrAnotherRoomsClip) {
  World w;
  w.enterRoom("Room1");
  w.makePlayer(400, 400, "sf");
  // The shadow ends at x 420, so a clip starting at 421 misses it by one pixel.
  w.placeTeleport("room1_teleport02", 421, 415);         // just right of the shadow
  w.placeTeleport("hallwayroom1_teleport01", 390, 410);  // not a Room1 teleport
  w.play();
  w.frames(3);
  EXPECT_EQ(w.g().gGame_Status, "GameMap");
  EXPECT_TRUE(w.g().pLastLevelList.empty());
  EXPECT_EQ(w.g().pNextLevel, "");
}

// The check does not stop at the first hit. Each overlap appends the room being left and
// overwrites the target, so "Room1" is listed twice and the position and action are those of
// room1_teleport03.
TEST(Teleports, TwoOverlapsAppendTwiceAndTheLaterRowWins) {
  World w;
  w.enterRoom("Room1");
  ClientCharacter& p = w.makePlayer(400, 400, "sf");
  w.placeTeleport("room1_teleport01", 380, 405);
  w.placeTeleport("room1_teleport03", 400, 405);
  p.CheckTeleports();
  EXPECT_EQ(w.g().pLastLevelList, (std::vector<std::string>{"Room1", "Room1"}));
  EXPECT_EQ(w.g().pNextLevel, "HallwayRoom2");
  EXPECT_EQ(w.g().pActiveTeleportPos, (std::vector<double>{848, 0, 408}));
  EXPECT_EQ(w.g().pActiveTeleportAction, "ssl");
}

TEST(Teleports, LastLevelListKeepsTheLatestFour) {
  World w;
  ClientCharacter& p = w.makePlayer(400, 400, "sf");
  const char* left[] = {"Hallway", "Room1", "Kitchen", "Room1", "HallwayRoom2"};
  const char* clips[] = {"hallway_teleport01", "room1_teleport04", "kitchen_teleport01",
                         "room1_teleport03", "hallwayroom2_teleport01"};
  // Five departures go into a list of four, so the oldest, "Hallway", drops out. Room1 is left
  // twice and stays listed twice, as repeats are not merged.
  for (int i = 0; i < 5; ++i) {
    w.enterRoom(left[i]);
    w.placeTeleport(clips[i], 390, 405);
    p.CheckTeleports();
    // Moved far away before the next round. Room1 is entered again at i = 3, where
    // room1_teleport04 would otherwise still overlap him and append a second entry.
    w.placeTeleport(clips[i], -5000, -5000);
    EXPECT_LE(w.g().pLastLevelList.size(), 4u);
  }
  EXPECT_EQ(w.g().pLastLevelList,
            (std::vector<std::string>{"Room1", "Kitchen", "Room1", "HallwayRoom2"}));
  EXPECT_EQ(w.g().pNextLevel, "Room1");
}
