/*
 * Checks how key codes turn into held-key flags on GameObjClass, and how the game itself releases
 * a key held too long. The KeyFlags tests send down and up events and read the flags at once, with
 * no frame run between. The KeyGuard tests go through PlayGame and run frames, because the hold
 * counters in pKeyErrorCorrectionValueList grow with frame time, and only while the game is in
 * play.
 */
#include <gtest/gtest.h>

#include "com/housecrash/GameObjClass.h"
#include "players/headless/HeadlessGame.h"
#include "support/GameFixture.h"

using com::housecrash::GameObjClass;
using hc::headless::GameConfig;
using hc::headless::HeadlessGame;

namespace {

using hc::test::Game;

// Returns a member pointer, so one loop can read each flag through .* on whichever game it has. An
// unlisted code gives null, which must not be applied to an object, so the loops keep to the codes
// of this switch.
bool GameObjClass::*flagOf(int code) {
  switch (code) {
    case 37:
      return &GameObjClass::arrowLeft;
    case 39:
      return &GameObjClass::arrowRight;
    case 38:
      return &GameObjClass::arrowUp;
    case 40:
      return &GameObjClass::arrowDown;
    case 87:
      return &GameObjClass::W_KeyDown;
    case 65:
      return &GameObjClass::A_KeyDown;
    case 83:
      return &GameObjClass::S_KeyDown;
    case 68:
      return &GameObjClass::D_KeyDown;
    case 86:
      return &GameObjClass::V_KeyDown;
    case 32:
      return &GameObjClass::SpaceBar_Down;
    case 13:
      return &GameObjClass::EnterKeydown;
  }
  return nullptr;
}

}  // namespace

TEST(KeyFlags, EachCodeSetsItsOwnFlagAndAnyKey) {
  for (int code : {37, 38, 39, 40, 87, 65, 83, 68, 86, 32, 13}) {
    // A fresh game for each code, so a flag left by an earlier key cannot hide a wrong one.
    Game game;
    game.down(code);
    EXPECT_TRUE(game.g().*flagOf(code)) << code;
    EXPECT_TRUE(game.g().Anykey_Down) << code;
    for (int other : {37, 38, 39, 40, 87, 65, 83, 68, 86, 32, 13})
      if (other != code) EXPECT_FALSE(game.g().*flagOf(other)) << code << " set " << other;
    game.up(code);
    EXPECT_FALSE(game.g().*flagOf(code)) << code;
    EXPECT_FALSE(game.g().Anykey_Down) << code;
  }
}

TEST(KeyFlags, UnknownCodesAndCodeZero) {
  Game game;
  game.down(81);  // Q: only the any-key flag
  EXPECT_TRUE(game.g().Anykey_Down);
  game.up(81);
  EXPECT_FALSE(game.g().Anykey_Down);
  game.down(0);  // touches nothing
  EXPECT_FALSE(game.g().Anykey_Down);
  game.down(65);
  game.up(0);
  EXPECT_TRUE(game.g().Anykey_Down);
}

TEST(KeyFlags, ReleasingOneKeyClearsAnyKeyWhileAnotherIsHeld) {
  Game game;
  game.down(65);
  game.down(37);
  EXPECT_TRUE(game.g().A_KeyDown);
  EXPECT_TRUE(game.g().arrowLeft);
  game.up(37);
  EXPECT_FALSE(game.g().arrowLeft);
  // The any-key flag does not count held keys: A is still down here.
  EXPECT_FALSE(game.g().Anykey_Down);
  EXPECT_TRUE(game.g().A_KeyDown);
}

namespace {
// A game in play with the clock at `dt` per frame.
struct PlayGame : Game {
  explicit PlayGame(int dt) : Game(dt) {
    headless.runFrames(5000 / dt + 2);  // past the loader
    g().gGame_Status = "GameMap";
  }
};
}  // namespace

TEST(KeyGuard, SpaceReleasedAfterOneHundredNominalFramesAtAnyRate) {
  // 100 nominal frames is 3333 ms of frame time, whatever the frame rate.
  for (int dt : {16, 33, 50}) {
    PlayGame game(dt);
    game.down(32);
    int frames = 0;
    while (game.g().SpaceBar_Down && frames < 1000) {
      game.headless.runFrame();
      ++frames;
    }
    // Release falls on a whole frame and may overshoot by one. At 33 ms a frame counts 0.99, so
    // 101 frames reach 99.99 and the 102nd releases, at 3366 ms.
    EXPECT_NEAR(frames * dt, 3333, dt + 1) << "dt " << dt;
    EXPECT_EQ(game.g().pKeyErrorCorrectionValueList["SpaceKey"], 0);

    // Stays released until the next key-down (a key repeat counts), then counts from 0.
    game.headless.runFrames(5);
    EXPECT_FALSE(game.g().SpaceBar_Down);
    game.down(32);
    game.headless.runFrame();
    EXPECT_TRUE(game.g().SpaceBar_Down);
    EXPECT_NEAR(game.g().pKeyErrorCorrectionValueList["SpaceKey"], dt * 0.03, 1e-9);
  }
}

TEST(KeyGuard, OneLongFrameAddsAtMostFifty) {
  PlayGame game(33);
  game.down(13);
  game.headless.runFrames(40);  // 39.6 counted
  EXPECT_TRUE(game.g().EnterKeydown);
  // At 0.03 per ms this frame would count 60; the cap makes it 50.
  game.headless.config.dtMs = 2000;
  game.headless.runFrame();  // +50 → 89.6: survives
  EXPECT_TRUE(game.g().EnterKeydown);
  EXPECT_NEAR(game.g().pKeyErrorCorrectionValueList["EnterKey"], 89.6, 1e-9);
  game.headless.runFrame();  // +50 → released
  EXPECT_FALSE(game.g().EnterKeydown);
}

TEST(KeyGuard, ReleaseResetsTheCounterAndHoldsOutsidePlayDoNotCount) {
  PlayGame game(33);
  game.down(32);
  game.headless.runFrames(50);
  game.up(32);
  game.headless.runFrame();
  EXPECT_EQ(game.g().pKeyErrorCorrectionValueList["SpaceKey"], 0);

  // A hold that begins on the title or during a fade is not counted until play.
  game.g().gGame_Status = "Frontend";
  game.down(32);
  // In play these frames would count 198, well past the limit of 100.
  game.headless.runFrames(200);
  EXPECT_TRUE(game.g().SpaceBar_Down);
  game.g().gGame_Status = "GameMap";
  game.headless.runFrames(99);
  EXPECT_TRUE(game.g().SpaceBar_Down);
  // The 99 frames counted 98.01; the 102nd brings the total to 100.98.
  game.headless.runFrames(3);
  EXPECT_FALSE(game.g().SpaceBar_Down);
}
