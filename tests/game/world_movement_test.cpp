// World position, projection and movement with collision.
#include <gtest/gtest.h>

#include "com/housecrash/story/StoryValues.h"
#include "game/WorldFixture.h"

using namespace worldtest;

namespace {

constexpr double kX = 300, kZ = 300;
// Steps at 33 ms a frame for the walking amounts 7 and 5.81.
constexpr double kStepX = 7 * 30.0 / 1000 * 33;     // 6.93
constexpr double kStepZ = 5.81 * 30.0 / 1000 * 33;  // 5.7519

struct Fixture {
  Fixture() {
    world.enterRoom("Room1");
    // The collision clip lines up with the map wherever the camera puts it.
    player = &world.makePlayer(kX, kZ);
    world.main().gTimeinterval = 33;
  }
  World world;
  ClientCharacter* player;
};

}  // namespace

TEST(WorldPosition, ProjectionPutsTheClipAboveTheFloorLine) {
  Fixture f;
  struct Case {
    double x, y, z, clipX, clipY;
  } cases[] = {{300, 0, 300, 300, 275}, {10, 40, 100, 10, 35}, {-5, 0, 0, -5, -25}};
  for (const Case& c : cases) {
    f.player->SetWorldPosition(c.x, c.y, c.z);
    EXPECT_EQ(f.player->pCharacter_MC->x, c.clipX);
    EXPECT_EQ(f.player->pCharacter_MC->y, c.clipY);
    EXPECT_EQ(f.player->pWorldY, c.y);
  }
  // Text from the story documents.
  f.player->SetWorldPosition(" 521", "0", "582 ");
  EXPECT_EQ(f.player->pWorldX, 521);
  EXPECT_EQ(f.player->pWorldZ, 582);
  EXPECT_EQ(f.player->pCharacter_MC->y, 557);
  f.player->SetWorldPosition("12.5", "", "abc");
  EXPECT_EQ(f.player->pWorldX, 12.5);
  EXPECT_EQ(f.player->pWorldY, 0);
  EXPECT_EQ(f.player->pWorldZ, 0);
}

// Each wall is a box in map coordinates relative to the character's floor
// point (X, Z); the probes sit at fixed offsets from it.
TEST(WorldTranslate, ProbesPerDirection) {
  struct Case {
    const char* what;
    double X, Y, Z;
    double wx, wy, ww, wh;  // wall box relative to (kX, kZ)
    bool collide;
    double dx, dy, dz;
  } cases[] = {
      {"right: wall on the probe 25 + step ahead", 7, 0, 0, 25 + kStepX - 0.5, -2, 10, 4, true, 0,
       0, 0},
      {"right: wall just past the probe", 7, 0, 0, 25 + kStepX + 0.5, -2, 10, 4, true, kStepX, 0,
       0},
      {"right: the probe is on the floor line, not above", 7, 0, 0, 25 + kStepX - 0.5, -10, 10, 8,
       true, kStepX, 0, 0},
      {"left: wall inside the edge by the step", -7, 0, 0, -25 + kStepX - 10 + 0.5, -2, 10, 4, true,
       0, 0, 0},
      {"left: wall at the mirror of the right probe is not seen", -7, 0, 0, -25 - kStepX - 10 + 0.5,
       -2, 10, 4, true, -kStepX, 0, 0},
      {"down: wall 25 ahead of the floor line", 0, 0, 5.81, -1, 24.5, 2, 4, true, 0, 0, 0},
      {"down: wall just past 25 ahead", 0, 0, 5.81, -1, 25.5, 2, 4, true, 0, 0, kStepZ},
      {"down: the side probe 5 px right", 0, 0, 5.81, 4.5, 24.5, 3, 4, true, 0, 0, 0},
      {"down: the side probe 5 px left", 0, 0, 5.81, -7.5, 24.5, 3, 4, true, 0, 0, 0},
      {"down: wider than 5 px aside is not seen", 0, 0, 5.81, 5.5, 24.5, 3, 4, true, 0, 0, kStepZ},
      {"up: wall on the floor line moved back by the step", 0, 0, -5.81, -1, -kStepZ - 2 + 0.5, 2,
       2, true, 0, 0, 0},
      {"up: wall beyond the step", 0, 0, -5.81, -1, -kStepZ - 2 - 0.5, 2, 2, true, 0, 0, -kStepZ},
      {"height is never probed", 0, 10, 0, -200, -200, 400, 400, true, 0, 9.9, 0},
      {"no probe without collision", 7, 0, 5.81, -200, -200, 400, 400, false, kStepX, 0, kStepZ},
      {"a blocked axis leaves the free one", 7, 0, 5.81, 25 + kStepX - 0.5, -2, 10, 4, true, 0, 0,
       kStepZ},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.world.addWall(kX + c.wx, kZ + c.wy, c.ww, c.wh);
    f.world.g().arrowRight = f.world.g().arrowUp = true;
    f.world.g().D_KeyDown = true;
    bool moved = f.player->WorldTranslate(c.X, c.Y, c.Z, c.collide);
    EXPECT_NEAR(f.player->pWorldX, kX + c.dx, 1e-9);
    EXPECT_NEAR(f.player->pWorldY, c.dy, 1e-9);
    EXPECT_NEAR(f.player->pWorldZ, kZ + c.dz, 1e-9);
    bool anyMove = c.dx != 0 || c.dy != 0 || c.dz != 0;
    EXPECT_EQ(moved, anyMove);
    // A move blocked on every axis releases only the arrow flags.
    EXPECT_EQ(f.world.g().arrowRight, anyMove);
    EXPECT_EQ(f.world.g().arrowUp, anyMove);
    EXPECT_TRUE(f.world.g().D_KeyDown);
    EXPECT_FALSE(f.world.g().pLock_UserInput);
  }
}

TEST(WorldTranslate, ProbesFollowTheCamera) {
  // The probes are stage points: they must meet the collision clip wherever
  // the camera has put map and clip.
  Fixture f;
  f.player->SetWorldPosition(900, 0, 700);
  f.player->centerMap();
  ASSERT_EQ(f.world.map().x, -360);
  ASSERT_EQ(f.world.walls("Room1")->x, -360);
  ASSERT_EQ(f.world.walls("Room1")->y, f.world.map().y);
  f.world.addWall(900 + 25 + kStepX - 0.5, 700 - 2, 10, 4);
  EXPECT_FALSE(f.player->WorldTranslate(7, 0, 0, true));
  EXPECT_EQ(f.player->pWorldX, 900);
}

TEST(WorldTranslate, FrameTimeZeroAndClamp) {
  struct Case {
    int interval;
    double X, Z, dx, dz;
    bool moved;
  } cases[] = {
      {0, 7, 0, 0, 0, false},     // nothing blocked, still false
      {2000, 7, 0, 20, 0, true},  // 420 px asked, 20 moved
      {2000, -7, -5.81, -20, -20, true},
      {95, 7, 0, 19.95, 0, true},  // just under the clamp
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Fixture f;
    f.world.main().gTimeinterval = c.interval;
    f.world.g().arrowLeft = true;
    EXPECT_EQ(f.player->WorldTranslate(c.X, 0, c.Z, true), c.moved);
    EXPECT_NEAR(f.player->pWorldX, kX + c.dx, 1e-9);
    EXPECT_NEAR(f.player->pWorldZ, kZ + c.dz, 1e-9);
    EXPECT_EQ(f.world.g().arrowLeft, c.moved);
  }
  // The clamped step is also the one probed: a wall 25 + 20 ahead stops it.
  Fixture f;
  f.world.main().gTimeinterval = 2000;
  f.world.addWall(kX + 45 - 0.5, kZ - 2, 5, 4);
  EXPECT_FALSE(f.player->WorldTranslate(7, 0, 0, true));
}

TEST(WorldTranslate, WalkingStopsShortOfWallsAsymmetrically) {
  // At 7 per nominal frame and 30 frames a second a walker's x stops 25 to 32
  // px short of a wall on the right, but only 11 to 18 px short on the left.
  struct Case {
    double dir;
    double lo, hi;
  } cases[] = {{7, 25, 32}, {-7, 11, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    Fixture f;
    f.world.main().gTimeinterval = 33;
    const double wallEdge = c.dir > 0 ? kX + 200 : kX - 200;
    f.world.addWall(c.dir > 0 ? wallEdge : wallEdge - 40, kZ - 100, 40, 200);
    int frames = 0;
    while (f.player->WorldTranslate(c.dir, 0, 0, true) && frames < 100) ++frames;
    ASSERT_LT(frames, 100);
    double gap = std::abs(wallEdge - f.player->pWorldX);
    EXPECT_GE(gap, c.lo);
    EXPECT_LE(gap, c.hi);
  }
}

// Coordinates read as every number of the documents does.
TEST(WorldNumber, TextCoordinates) {
  auto WorldNumber = [](std::string_view text) { return com::housecrash::story::ToNumber(text); };
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"521", 521}, {" -12.5 ", -12.5}, {"+3", 3},    {"", 0},
               {"  ", 0},    {"abc", 0},         {"1e2", 100}, {"12px", 0}};
  for (const Case& c : cases) EXPECT_EQ(WorldNumber(c.text), c.value) << '"' << c.text << '"';
}
