/*
 * Starts a complete game on simulated platform services and checks its basic machinery: frame
 * timing, random codes, the loader, the choice of what runs in which game status, start-up and the
 * story documents. A test builds its own game, moves time by hand through the clock and the
 * stage's tick or by running frames, then reads the game's public state directly. State carries
 * over from frame to frame, so the number of frames run before a check is part of the test.
 */
#include <gtest/gtest.h>

#include <set>

#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "players/headless/HeadlessGame.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

using com::housecrash::GameObjClass;
using hc::headless::GameConfig;
using hc::headless::HeadlessGame;

using hc::test::Game;

// The interval is the current time minus the last frame's time, which starts at zero. The first
// tick therefore reports the full 1234 ms, and the next one 1267 - 1234 = 33.
TEST(FrameTime, FirstFrameMeasuresFromTheClocksZero) {
  Game game(40);
  game.headless.clock.set(1234);  // time passed before the first frame
  game.headless.stage.tick(1234);
  EXPECT_EQ(game.main().gTimeinterval, 1234);
  game.headless.clock.set(1267);
  game.headless.stage.tick(1267);
  EXPECT_EQ(game.main().gTimeinterval, 33);
  EXPECT_EQ(game.main().gLastMilliseconds, 1267);
}

TEST(FrameTime, IntervalStaysRightPastTheThirtyTwoBitMillisecond) {
  Game game;
  // The desktop clock counts from boot: 2^31 ms is less than 25 days.
  for (int64_t start : {(int64_t{1} << 31) - 10, int64_t{1} << 32, int64_t{1} << 40}) {
    // The first tick of each round only moves the last frame time up to the new start, so its
    // large interval goes unchecked. The second tick must give 33 even where the sum crosses 2^31,
    // as it does from 2^31 - 10.
    game.headless.clock.set(start);
    game.headless.stage.tick(start);
    game.headless.clock.set(start + 33);
    game.headless.stage.tick(start + 33);
    EXPECT_EQ(game.main().gTimeinterval, 33) << start;
    EXPECT_EQ(game.main().gLastMilliseconds, start + 33);
  }
}

// The result is increment * interval * 30 / 1000, held between -max and max. For 33 ms and 3 that
// is 2.97; for 2000 ms it would be 180, so 50 comes back, or -50 for a negative increment.
TEST(FrameTime, TranslateIncrementScalesAndClamps) {
  Game game;
  struct Case {
    int interval;
    double increment, max, expected;
  } cases[] = {
      {33, 3, 50, 2.97}, {2000, 3, 50, 50}, {2000, -3, 50, -50}, {33, -3, 50, -2.97}, {0, 3, 50, 0},
      {100, 1, 50, 3},   {2000, 1, 20, 20}, {1500, 1, 50, 45},   {16, 30, 50, 14.4},
  };
  for (const Case& c : cases) {
    game.main().gTimeinterval = c.interval;
    EXPECT_NEAR(game.g().Translate_Increment(c.increment, c.max, 30), c.expected, 1e-9)
        << c.increment << " over " << c.interval << " ms";
  }
  game.main().gTimeinterval = 33;
  EXPECT_NEAR(game.g().Translate_Increment(3), 2.97, 1e-9);  // defaults 50 and 30
}

TEST(RandomCode, LengthAlphabetAndEveryCharacterReachable) {
  Game game(33, 2024);
  static const std::string alphabet =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // 200 codes of 10 characters make 2000 draws over 62 characters. A fair pick practically never
  // misses one, and the fixed seed keeps the outcome the same on every run.
  std::set<char> seen;
  for (int i = 0; i < 200; ++i) {
    std::string code = game.g().generateRandomString(10);
    ASSERT_EQ(code.size(), 10u);
    for (char ch : code) {
      ASSERT_NE(alphabet.find(ch), std::string::npos) << code;
      seen.insert(ch);
    }
  }
  EXPECT_EQ(seen.size(), 62u);
  EXPECT_EQ(game.g().generateRandomString(0), "");
  EXPECT_EQ(game.g().generateRandomString(-4), "");
  // The lengths 0, 1 and 2 are all below 2.5, so a third character is added before the loop stops.
  EXPECT_EQ(game.g().generateRandomString(2.5).size(), 3u);  // counts while below strlen

  // The same seed makes the same code.
  Game again(33, 2024);
  Game other(33, 2025);
  // Compare first codes only: every draw advances the generator, so an earlier call on one of
  // these games would make the codes differ despite equal seeds.
  std::string a = again.g().generateRandomString(10);
  EXPECT_EQ(a, Game(33, 2024).g().generateRandomString(10));
  EXPECT_NE(a, other.g().generateRandomString(10));
}

TEST(Loader, GrowsToTheTargetThenShowsTheTitle) {
  Game game;
  auto* bar = game.main().getChildByName("loader_bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(game.main().currentLabel(), "loader");
  bar->setWidth(0.5);

  // 3 px per nominal frame: from about 0 to 360 takes about 4 s.
  int frames = 0;
  double last = bar->width();
  // The limit of 500 frames turns a loader that never finishes into a failed check instead of an
  // endless loop.
  while (game.main().currentFrame() != 3 && frames < 500) {
    game.headless.runFrame();
    ++frames;
    // Leave before looking up the bar again, because it belongs to the loader's screen and need
    // not exist on frame 3.
    if (game.main().currentFrame() == 3) break;
    EXPECT_GE(game.main().getChildByName("loader_bar")->width(), last);
    last = game.main().getChildByName("loader_bar")->width();
  }
  EXPECT_EQ(game.main().currentFrame(), 3);
  EXPECT_EQ(game.g().pFrontend_Status, "preTitleScreen-1");
  // 360 / 2.97 is about 121.2, so 120 to 123 frames pass.
  EXPECT_NEAR(frames, 360 / 2.97, 2);
  EXPECT_EQ(game.main().currentLabel(), "TitleScreen");
  EXPECT_FALSE(game.main().isPlaying());
}

TEST(Loader, BarWiderThanTargetSnapsAtOnce) {
  Game game;
  auto* bar = game.main().getChildByName("loader_bar");
  bar->setWidth(500);
  game.headless.runFrame();
  EXPECT_EQ(game.main().currentFrame(), 3);  // snapped to 360 and done in one frame
}

TEST(Loader, FinishesDuringAPauseAndTheFrontEndWaits) {
  Game game;
  game.g().gGame_Status = "Pause";
  // Loading from an empty bar takes about 122 frames, so 200 leave plenty in which the front end
  // could wrongly move on from its first title state.
  game.headless.runFrames(200);
  EXPECT_EQ(game.main().currentFrame(), 3);
  EXPECT_EQ(game.g().pFrontend_Status, "preTitleScreen-1");
  EXPECT_EQ(game.g().gGame_Status, "Pause");
}

TEST(Dispatcher, PlayComponentsRunOnlyInGameMap) {
  // The key guard stands for the play components: it counts only in "GameMap".
  for (const char* status : {"GameMap", "Frontend", "Pause", "Something"}) {
    Game game;
    game.headless.runFrames(150);  // past the loader
    game.g().gGame_Status = status;
    // No key release is ever sent, so SpaceBar_Down can only clear through the guard, which gets
    // 110 frames to do it.
    game.headless.stage.keyDown(32);
    game.headless.runFrames(110);
    bool released = !game.g().SpaceBar_Down;
    EXPECT_EQ(released, std::string(status) == "GameMap") << status;
  }
}

// No frame has run yet, so these are the values left by construction alone. Sounds already exist
// as objects, while the channel stays empty until something plays.
TEST(StartUp, RegistersTheTimelineAndPreloadsSounds) {
  Game game;
  EXPECT_EQ(game.g().MainObj, &game.main());
  EXPECT_EQ(game.g().gGame_Status, "Frontend");
  EXPECT_EQ(game.g().pFrontend_Status, "preBoardSetup");
  EXPECT_EQ(game.g().pIntermission_Countdown, 5);
  EXPECT_TRUE(game.g().pAudioOn);
  EXPECT_EQ(game.g().pActiveLevel, "Hallway");
  ASSERT_TRUE(game.g().TitleScreenMusicSnd_Snd);
  EXPECT_EQ(game.g().TitleScreenMusicSnd_Snd->className(), "TitleScreenMusicSnd");
  EXPECT_TRUE(game.g().pFemaleChatter1d_Snd);
  EXPECT_FALSE(game.g().pSoundChannel1);
  EXPECT_TRUE(game.headless.sound.calls().empty());  // nothing plays by itself
  // Only an ARM device keeps the screen awake and takes the phone keys.
  EXPECT_FALSE(game.headless.services.screenAwake);
  EXPECT_FALSE(game.headless.services.onPhoneKey);
}

// Main's frame time and the game's callbacks all leave the stage with Main,
// so a stage that outlives the game never calls into it.
TEST(StartUp, MainTakesEveryFrameCallbackWithIt) {
  Game game;
  game.headless.runFrames(3);
  hc::Stage& stage = game.headless.stage;
  // The probe's id marks the upper end of the ids handed out so far. This relies on ids counting
  // up from 1, so that the loops below cover every callback registered before it.
  const hc::Stage::CallbackId probe = stage.addFrameCallback([] {});
  stage.removeFrameCallback(probe);
  int registered = 0;
  for (hc::Stage::CallbackId id = 1; id < probe; ++id) registered += stage.hasFrameCallback(id);
  EXPECT_GE(registered, 2);  // the frame time and the dispatcher at least

  // The display tree and the headless game both hold Main, so both must let go before it is
  // destroyed. Removal comes first because it needs the pointer that reset() clears.
  stage.root().removeChild(game.headless.main.get());
  game.headless.main.reset();
  for (hc::Stage::CallbackId id = 1; id < probe; ++id)
    EXPECT_FALSE(stage.hasFrameCallback(id)) << id;
  // One more frame with Main gone shows that the stage can still tick by itself.
  game.headless.runFrame();
}

TEST(StartUp, OnArmRegistersDeviceHandlers) {
  // The services must report ARM before the game object is made.
  hc::ManualClock clock;
  hc::SeededRandom random;
  hc::Stage stage;
  hc::RecordingSoundOutput sound;
  hc::Library library(sound);
  // The library must be filled before the game starts, since start-up already creates sounds by
  // class name.
  hc::assets::registerAll(library);
  hc::MemoryRecordBackend mem;
  hc::RecordStore records(mem);
  hc::RecordingServices services;
  services.architecture = "ARM";
  hc::NullAds ads;
  hc::Platform platform{clock, random, stage, library, sound, records, services, ads};
  auto main = startGame(platform);
  EXPECT_TRUE(services.screenAwake);
  EXPECT_TRUE(services.onActivate && services.onDeactivate && services.onPhoneKey);
}

// The flags stay false until the documents are asked for, and each document must then hold its
// expected root element.
TEST(StoryDocuments, BuildOnRequest) {
  Game game;
  EXPECT_FALSE(game.g().pRetrievedStoryEventsXML);
  game.g().GetEventsXML();
  game.g().GetStoryEntitiesXML();
  EXPECT_TRUE(game.g().pRetrievedStoryEventsXML);
  EXPECT_TRUE(game.g().pRetrievedStoryEntitiesXML);
  EXPECT_TRUE(game.g().pStoryEventsXML->child("StoryEvents"));
  EXPECT_TRUE(game.g().pStoryEntitiesXML->child("StoryEntities"));
}
