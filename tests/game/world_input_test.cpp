// Movement input: keys and pad arrows to moves and poses; the lock; the pad.
#include <gtest/gtest.h>

#include "game/WorldFixture.h"

using namespace worldtest;

namespace {

// One frame's walk: speed 7 times 30 per second over a 33 ms frame gives 6.93 across. Depth is
// scaled by 0.83, so the same frame gives about 5.75 in Z.
constexpr double kStepX = 7 * 30.0 / 1000 * 33;
constexpr double kStepZ = 7 * 0.83 * 30.0 / 1000 * 33;

enum Key { Left = 37, Up = 38, Right = 39, Down = 40, W = 87, A = 65, S = 83, D = 68 };

// A fresh world per instance, with the player at (500, 400) in Room1 and the game in play. The
// expected positions are counted from that start, so cases that move him each build their own
// Play.
struct Play {
  Play() {
    world.enterRoom("Room1");
    player = &world.makePlayer(500, 400);
    world.play();
  }
  // Goes through the stage's key events, so the game's own key handling sets the flags; other
  // tests set the arrow flags directly to stand for the pad.
  void hold(std::initializer_list<int> keys) {
    for (int k : keys) world.headless.stage.keyDown(k);
  }
  void release(std::initializer_list<int> keys) {
    for (int k : keys) world.headless.stage.keyUp(k);
  }
  World world;
  ClientCharacter* player;
};

}  // namespace

// Diagonals take the full step on both axes with no normalising: D and S end at (506.93, 405.75).
// A diagonal pose needs both keys from the same set, arrows or letters; a mixed pair moves the
// same way but shows the vertical pose. Opposite keys add up to no movement, yet still give a
// walking pose, left over right and down over up.
TEST(UserInput, HeldKeysToMovesAndPoses) {
  struct Case {
    const char* what;
    std::initializer_list<int> keys;
    double dx, dz;
    const char* walking;
    const char* standing;  // after all keys are released
  } cases[] = {
      {"right", {Right}, kStepX, 0, "swr", "ssr"},
      {"left", {A}, -kStepX, 0, "swl", "ssl"},
      {"up", {W}, 0, -kStepZ, "wb", "sb"},
      {"down", {Down}, 0, kStepZ, "wf", "sf"},
      {"arrows right and down", {Right, Down}, kStepX, kStepZ, "drf", "sf"},
      {"arrows left and down", {Left, Down}, -kStepX, kStepZ, "dlf", "sf"},
      {"arrows left and up", {Left, Up}, -kStepX, -kStepZ, "dlb", "sb"},
      {"arrows right and up", {Right, Up}, kStepX, -kStepZ, "drb", "sb"},
      {"A and S", {A, S}, -kStepX, kStepZ, "dlf", "sf"},
      {"D and S", {D, S}, kStepX, kStepZ, "drf", "sf"},
      {"W and A", {W, A}, -kStepX, -kStepZ, "dlb", "sb"},
      {"W and D", {W, D}, kStepX, -kStepZ, "drb", "sb"},
      {"D and the down arrow: no diagonal pose", {D, Down}, kStepX, kStepZ, "wf", "sf"},
      {"the up arrow and A", {Up, A}, -kStepX, -kStepZ, "wb", "sb"},
      {"right and left cancel", {Right, Left}, 0, 0, "swl", "ssl"},
      {"up and down cancel", {W, S}, 0, 0, "wf", "sf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play play;
    play.hold(c.keys);
    play.world.frame();
    EXPECT_NEAR(play.player->pWorldX, 500 + c.dx, 1e-9);
    EXPECT_NEAR(play.player->pWorldZ, 400 + c.dz, 1e-9);
    EXPECT_EQ(play.player->pAction, c.walking);
    // One frame without keys is enough to turn the walking pose into the standing one facing the
    // same way, with diagonals falling back to front or back.
    play.release(c.keys);
    play.world.frame();
    EXPECT_EQ(play.player->pAction, c.standing);
  }
}

TEST(UserInput, WalkingSpeedsAndTheirAnimation) {
  Play play;
  play.hold({Right});
  play.world.frame();
  EXPECT_EQ(play.player->pSpeed, 7);
  play.release({Right});
  play.hold({Up});
  play.world.frame();
  // Vertical walking sets the speed to 7 * 0.83 = 5.81, which also selects a smaller shortening of
  // the animation's frame time than 7 does.
  EXPECT_NEAR(play.player->pSpeed, 5.81, 1e-12);
  play.release({Up});
  play.world.frame();
  EXPECT_NEAR(play.player->pSpeed, 5.81, 1e-12);  // stays after he stops

  // The new pose shows in the frame that sets it, once the frame time is up.
  Play walk;
  walk.world.frames(5);
  walk.hold({D});
  // Three frames are 99 ms, longer than the 85 ms that the standing pose still holds at speed 7,
  // so the clip must have reached the right-walking frames 11 to 18.
  walk.world.frames(3);
  EXPECT_GE(walk.player->pCharacter_MC->currentFrame(), 11);
  EXPECT_LE(walk.player->pCharacter_MC->currentFrame(), 18);
}

TEST(UserInput, BlockedPadWalkStopsButLetterKeysKeepTheWalkPose) {
  for (bool letter : {false, true}) {
    SCOPED_TRACE(letter ? "D held" : "pad right arrow");
    Play play;
    // The wall starts at 530.93, one unit inside the 531.93 that his right side would reach after
    // a step. The whole move is refused: he stays at 500 and does not slide up to the wall.
    play.world.addWall(500 + 25 + kStepX - 1, 350, 20, 100);  // right against the wall
    if (letter)
      play.hold({D});
    else
      play.world.g().arrowRight = true;  // what a press on the pad's arrow sets
    play.world.frame();
    EXPECT_EQ(play.player->pWorldX, 500);
    EXPECT_FALSE(play.world.g().arrowRight);
    EXPECT_EQ(play.player->pAction, "swr");
    EXPECT_FALSE(play.world.g().pLock_UserInput);
    // The second frame shows the difference: the pad's arrow flag was cleared by the block, so he
    // stands, while D is still down and keeps him in the walking pose.
    play.world.frame();
    EXPECT_EQ(play.player->pAction, letter ? "swr" : "ssr");
    EXPECT_EQ(play.world.g().D_KeyDown, letter);
  }
}

TEST(UserInput, BlockedMoveReleasesArrowsBeforeTheLaterTests) {
  // Right is blocked, so the released arrows no longer walk him down.
  Play play;
  play.world.addWall(500 + 25 + kStepX - 1, 350, 20, 100);
  play.world.g().arrowRight = true;
  play.world.g().arrowDown = true;
  play.world.frame();
  // Had the down arrow survived the block, this frame would have taken him to about 405.75.
  EXPECT_EQ(play.player->pWorldZ, 400);
  EXPECT_EQ(play.player->pAction, "swr");
}

TEST(UserInput, LockStopsAtOnceAndTheHeldArrowWalksAgainAfter) {
  Play play;
  play.hold({Right});
  play.world.frames(3);
  ASSERT_EQ(play.player->pAction, "swr");
  play.world.g().pLock_UserInput = true;
  double x = play.player->pWorldX;
  play.world.frames(3);
  EXPECT_EQ(play.player->pWorldX, x);
  EXPECT_EQ(play.player->pAction, "swr");  // pose left as it was
  // The lock ignores the arrow flag but does not clear it, which is why walking resumes below
  // without a new key press.
  EXPECT_TRUE(play.world.g().arrowRight);
  EXPECT_EQ(play.world.dpad()->currentFrame(), 2);
  play.world.g().pLock_UserInput = false;
  play.world.frame();
  EXPECT_NEAR(play.player->pWorldX, x + kStepX, 1e-9);
  EXPECT_EQ(play.world.dpad()->currentFrame(), 1);
}

// All four combinations of the argument and the earlier lock: the call can set the lock but not
// lift it, and the letter keys keep their state either way. The last part checks that the default
// argument locks.
TEST(StopTouchMovement, ReleasesArrowsAndLocksOnlyWhenAsked) {
  for (bool lock : {true, false}) {
    for (bool lockedBefore : {true, false}) {
      World w;
      GameObjClass& g = w.g();
      g.arrowLeft = g.arrowRight = g.arrowUp = g.arrowDown = true;
      g.W_KeyDown = g.A_KeyDown = g.S_KeyDown = g.D_KeyDown = true;
      g.pLock_UserInput = lockedBefore;
      g.stopTouchMovement(lock);
      EXPECT_FALSE(g.arrowLeft || g.arrowRight || g.arrowUp || g.arrowDown);
      EXPECT_TRUE(g.W_KeyDown && g.A_KeyDown && g.S_KeyDown && g.D_KeyDown);
      EXPECT_EQ(g.pLock_UserInput, lock || lockedBefore);  // never cleared
    }
  }
  World w;
  w.g().arrowUp = true;
  w.g().stopTouchMovement();
  EXPECT_TRUE(w.g().pLock_UserInput);
}

TEST(Dpad, FadesNearThePlayer) {
  // The player's clip origin is 174 or 175 px from the pad's origin.
  struct Case {
    // The pad fades when the distance is 174 and brightens at 175. Alpha moves 0.099 a frame and
    // is clamped to 0.4 and 1: 1 becomes 0.901, while 0.45 would become 0.351 and stops at 0.4.
    double distance;
    double start;
    double after1, settled;
  } cases[] = {
      {174, 1, 0.901, 0.4},
      {175, 0.4, 0.499, 1},
      {175, 1, 1, 1},
      {0, 0.45, 0.4, 0.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Play play;
    play.player->centerMap();
    hc::Point at = play.player->pCharacter_MC->localToGlobal({0, 0});
    hc::MovieClip* pad = play.world.dpad();
    // Same height as the player's origin, so the horizontal offset alone is the distance.
    pad->x = at.x - c.distance;
    pad->y = at.y;
    pad->alpha = c.start;
    play.world.frame();
    EXPECT_NEAR(pad->alpha, c.after1, 1e-9);
    // The full range of 0.6 takes seven steps of 0.099, so ten more frames are sure to settle it.
    play.world.frames(10);
    EXPECT_NEAR(pad->alpha, c.settled, 1e-9);
  }
}

TEST(Dpad, LookFollowsTheLockAndArrowsAreRouted) {
  Play play;
  hc::MovieClip* pad = play.world.dpad();
  pad->visible = false;  // as the arcade leaves it
  play.world.g().pLock_UserInput = true;
  play.world.frame();
  EXPECT_TRUE(pad->visible);
  EXPECT_EQ(pad->currentFrame(), 2);
  for (const char* name : {"dpadleft", "dpadright", "dpadup", "dpaddown"}) {
    hc::DisplayObject* arrow = pad->getChildByName(name);
    ASSERT_NE(arrow, nullptr);
    for (auto kind :
         {hc::PointerEventType::Down, hc::PointerEventType::Up, hc::PointerEventType::Out})
      EXPECT_TRUE(arrow->hasEventListener(kind)) << name;
  }
  play.world.g().pLock_UserInput = false;
  play.world.frame();
  EXPECT_EQ(pad->currentFrame(), 1);

  // Outside play the pad is left alone.
  play.world.g().gGame_Status = "Pause";
  // Both values would show an update: the lock would switch the look to frame 2, and 0.7 lies
  // between the limits, so a fade in either direction would change it.
  play.world.g().pLock_UserInput = true;
  pad->alpha = 0.7;
  play.world.frames(3);
  EXPECT_EQ(pad->currentFrame(), 1);
  EXPECT_EQ(pad->alpha, 0.7);

  auto dump = play.world.headless.dump();
  EXPECT_EQ(dump["dpad"]["currentFrame"], 1);
  EXPECT_EQ(dump["dpad"]["alpha"], 0.7);
}
