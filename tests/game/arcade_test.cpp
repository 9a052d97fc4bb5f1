/*
 * Runs the arcade mini game headless and checks its title screen, input, phase clock, scoring,
 * spawning, falling, hits, clean-up and dump. The tests build a game in a fixture, bring it to the
 * title or into play, then move the clock forward frame by frame and read back game fields, screen
 * children and recorded sound calls. Timed behaviour hangs on stamps that tests set to the present
 * to start a wait, or to zero to end it. Where a test needs a known object list it holds the
 * spawner first and adds objects by hand. The last groups check the clips themselves, since
 * falling and hits rely on their boxes and end frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ArcadeFixture.h"
#include "com/housecrash/arcade/ArcadeTables.h"

using arcade_test::ArcadeGame;
using arcade_test::Art;
using com::housecrash::ArcadeObjectRecord;
using Kind = hc::RecordingSoundOutput::Kind;

namespace {

// Searches from the newest call back, so a sound played twice yields its latest play. Gives null
// when the sound was not played, so callers assert on the pointer before they read it.
const hc::RecordingSoundOutput::Call* lastPlayOf(const ArcadeGame& game, std::string_view name) {
  const auto& calls = game.headless.sound.calls();
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->kind == Kind::Play && it->name == name) return &*it;
  return nullptr;
}

// Tells whether a Stop was recorded for the channel at any point. It ignores order, so the caller
// must take the channel id before the game puts a new sound in the same field.
bool stopped(const ArcadeGame& game, uint32_t channel) {
  for (const auto& c : game.headless.sound.calls())
    if (c.kind == Kind::Stop && c.channel == channel) return true;
  return false;
}

// A Random that hands out the given values in turn.
struct ScriptedRandom : hc::Random {
  // Must hold at least one value before next() is called, because the index is taken modulo the
  // size. A single value repeats for as long as it is asked for.
  std::vector<double> values;
  size_t next_ = 0;
  double next() override { return values[next_++ % values.size()]; }
};

}  // namespace

// ===== Title screen and start ======================================================

TEST(ArcadeTitle, SetsUpTheTitleScreenPadAndMusic) {
  ArcadeGame game;
  // Hidden beforehand, so that finding the pad visible after open() proves that opening shows it.
  game.main().getChildByName("dpad")->visible = false;
  auto& m = game.open();
  EXPECT_EQ(m.GameLogicState, "Title");
  EXPECT_EQ(m.pTotalScore, 9999);  // the machine's own score, from the game object
  EXPECT_EQ(game.field("top_score_title_screen").text, "Top Score   9999");
  for (const char* name :
       {"title_logo", "spacebar_text", "top_score_title_screen", "title_notice", "title_zapcrate"})
    EXPECT_TRUE(game.screen().getChildByName(name)->visible) << name;
  for (const char* name : {"timeup", "top_score", "time", "score", "tutorial"})
    EXPECT_FALSE(game.screen().getChildByName(name)->visible) << name;
  auto* dpad = dynamic_cast<hc::MovieClip*>(game.main().getChildByName("dpad"));
  EXPECT_TRUE(dpad->visible);
  EXPECT_EQ(dpad->currentFrame(), 1);

  const auto* music = game.lastPlay();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->name, "DuvurevuvRetroTitleSnd");
  // The loop count is the largest the type holds, so in practice the title music plays until its
  // channel is stopped.
  EXPECT_EQ(music->loops, UINT32_MAX);
  EXPECT_DOUBLE_EQ(music->volume, 0.5);
  EXPECT_EQ(m.pChatChannel1.id(), music->channel);

  // The title waits: frames go by, arrows change flags only.
  game.headless.stage.keyDown(39);
  // Without space or a press on the screen no amount of time leaves the title, and the spawner
  // does not run there, so the object list is still empty after these frames.
  game.frames(30);
  EXPECT_EQ(m.GameLogicState, "Title");
  EXPECT_TRUE(m.arrowRight);
  EXPECT_TRUE(m.pGameObjectList.empty());
}

TEST(ArcadeTitle, SpaceStartsPlay) {
  ArcadeGame game;
  // The argument is the top score to beat, which shows up again in the top_score text once play
  // begins.
  auto& m = game.open(12345);
  // Taken now because pChatChannel1 is reused for the main music; after the start the title's
  // channel could no longer be read from it.
  uint32_t titleChannel = m.pChatChannel1.id();
  // Moves hero and head off their starting values, so the checks below show that the start resets
  // them: x from 90 to 320, and the head from frame 4 back to power level 1.
  game.hero().x = 90;
  game.head().gotoAndStop(4);
  game.headless.stage.keyDown(32);
  game.frameAfter(33);

  EXPECT_EQ(m.GameLogicState, "Gameplay");
  EXPECT_EQ(m.pGamePhase, "PH-0B");
  // Play time counts from the clock of the frame that handled the key, so later limits such as
  // 119000 ms are measured from this stamp.
  EXPECT_EQ(m.pGameTime, game.now());
  for (const char* name :
       {"title_logo", "spacebar_text", "top_score_title_screen", "title_notice", "title_zapcrate"})
    EXPECT_FALSE(game.screen().getChildByName(name)->visible) << name;
  for (const char* name : {"top_score", "time", "score", "tutorial"})
    EXPECT_TRUE(game.screen().getChildByName(name)->visible) << name;
  EXPECT_EQ(game.field("tutorial").text, "");
  EXPECT_EQ(game.field("top_score").text, "Top  Score  12345");
  EXPECT_EQ(m.GameMap.get(), &game.screen());
  EXPECT_EQ(game.hero().x, 320);
  EXPECT_EQ(game.hero().y, 440);
  EXPECT_EQ(game.hero().currentFrame(), 1);
  EXPECT_EQ(m.PowerLevel(), 1);

  // Gameplay steps run from the next frame on.
  EXPECT_EQ(game.field("score").text, "");
  game.frameAfter(33);
  EXPECT_EQ(game.field("score").text, "Score  0");
  EXPECT_EQ(game.field("time").text, "Time   119");  // floor(120 - 0.033)

  EXPECT_TRUE(stopped(game, titleChannel));
  const auto* music = lastPlayOf(game, "DuvurevuvRetroMainSnd");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->loops, UINT32_MAX);
  EXPECT_DOUBLE_EQ(music->volume, 0.5);
  EXPECT_EQ(m.pChatChannel1.id(), music->channel);

  // Space has no further use in play.
  game.headless.stage.keyUp(32);
  game.headless.stage.keyDown(32);
  // A restart would stamp pGameTime again, so an unchanged value after one more frame shows that
  // the second press of space did nothing to the clock.
  int64_t t = m.pGameTime;
  game.frameAfter(33);
  EXPECT_EQ(m.pGameTime, t);
}

TEST(ArcadeTitle, AudioOffStartsBothMusicsSilentAndTheSwitchLeavesThem) {
  ArcadeGame game;
  game.g().pAudioOn = false;
  auto& m = game.open();
  EXPECT_DOUBLE_EQ(game.lastPlay()->volume, 0);
  game.headless.stage.keyDown(32);
  game.frameAfter(33);
  ASSERT_NE(lastPlayOf(game, "DuvurevuvRetroMainSnd"), nullptr);
  EXPECT_DOUBLE_EQ(lastPlayOf(game, "DuvurevuvRetroMainSnd")->volume, 0);
  uint32_t music = m.pChatChannel1.id();
  // The volume is chosen when the music starts. Switching audio on afterwards does not raise a
  // channel that began at 0, even after several more frames.
  game.g().pAudioOn = true;
  game.g().AudioOn();
  game.frames(10);
  EXPECT_DOUBLE_EQ(game.headless.sound.volumeOf(music), 0);
}

// ===== Input ========================================================================

TEST(ArcadeInput, KeysSetAndClearOnlyTheirFlags) {
  // Codes 37, 39 and 32 set one flag apiece, and the remaining rows must leave all three clear.
  // The release at the end of a row keeps its flag from leaking into the next.
  struct Case {
    int code;
    bool left, right, space;
  } cases[] = {
      {37, true, false, false},  {39, false, true, false},  {32, false, false, true},
      {38, false, false, false}, {40, false, false, false}, {13, false, false, false},
      {65, false, false, false}, {68, false, false, false},
  };
  ArcadeGame game;
  auto& m = game.open();
  for (const Case& c : cases) {
    game.headless.stage.keyDown(c.code);
    EXPECT_EQ(m.arrowLeft, c.left) << c.code;
    EXPECT_EQ(m.arrowRight, c.right) << c.code;
    EXPECT_EQ(m.SpaceBar_Down, c.space) << c.code;
    game.headless.stage.keyUp(c.code);
    EXPECT_FALSE(m.arrowLeft || m.arrowRight || m.SpaceBar_Down) << c.code;
  }
  // The game object's own handlers still get the same keys.
  game.headless.stage.keyDown(37);
  EXPECT_TRUE(game.g().arrowLeft);
  EXPECT_TRUE(m.arrowLeft);
}

TEST(ArcadeInput, PadLeftAndRightPressReleaseAndOut) {
  ArcadeGame game;
  auto& m = game.open();
  // Holds pointers to the mini game's own flags, so the checks read the live value after an event
  // and not a copy made when the table was built.
  struct Case {
    const char* arrow;
    bool* flag;
  } cases[] = {{"dpad/dpadleft", &m.arrowLeft}, {"dpad/dpadright", &m.arrowRight}};
  for (const Case& c : cases) {
    game.press(c.arrow);
    EXPECT_TRUE(*c.flag) << c.arrow;
    game.release(c.arrow);
    EXPECT_FALSE(*c.flag) << c.arrow;
    game.press(c.arrow);
    // No release happens on the arrow here, so leaving it must clear the flag just as a release
    // does. Otherwise the hero would keep walking after the finger has slid away. The pointerUp
    // below ends the gesture before the next row.
    game.headless.stage.pointerMove(600, 20);  // slides off the arrow
    EXPECT_FALSE(*c.flag) << c.arrow;
    game.headless.stage.pointerUp(600, 20);
  }
  for (const char* arrow : {"dpad/dpadup", "dpad/dpaddown"}) {
    game.press(arrow);
    EXPECT_FALSE(m.arrowLeft || m.arrowRight || m.SpaceBar_Down) << arrow;
    game.release(arrow);
  }
  EXPECT_EQ(m.GameLogicState, "Title");  // the pad does not start play
}

TEST(ArcadeInput, PadStepsTheHeroInPlay) {
  ArcadeGame game;
  game.start();
  game.holdSpawner();
  game.press("dpad/dpadright");
  game.frameAfter(33);
  EXPECT_EQ(game.hero().x, 435);
  game.release("dpad/dpadright");
  game.press("dpad/dpadleft");
  // Four frames leave time for one step back, 435 to 320. A second step would have taken him to
  // 205, so this also checks the pace of a held pad arrow.
  game.frames(4);
  EXPECT_EQ(game.hero().x, 320);
  game.release("dpad/dpadleft");
  game.frames(10);
  EXPECT_EQ(game.hero().x, 320);
}

// The screen's Down listener takes itself off on its first use, while the flag it set stays on
// past the release, so even a press shorter than a frame still starts play.
TEST(ArcadeInput, FirstScreenPressStartsAndUnroutesItself) {
  ArcadeGame game;
  auto& m = game.open();
  EXPECT_TRUE(game.screen().hasEventListener(hc::PointerEventType::Down));
  game.press("arcadezcr/title_notice");  // a child of the screen counts too
  EXPECT_TRUE(m.SpaceBar_Down);
  EXPECT_FALSE(game.screen().hasEventListener(hc::PointerEventType::Down));
  game.release("arcadezcr/title_notice");
  EXPECT_TRUE(m.SpaceBar_Down);  // nothing clears it
  game.frameAfter(33);
  EXPECT_EQ(m.GameLogicState, "Gameplay");
}

// Starting with the key leaves the Down listener in place. A later press uses it up and sets the
// flag, but the state stays Gameplay.
TEST(ArcadeInput, AfterSpaceStartTheScreenRoutingStaysUntilTheCleanUp) {
  ArcadeGame game;
  game.start();
  EXPECT_TRUE(game.screen().hasEventListener(hc::PointerEventType::Down));
  game.press("arcadezcr");
  EXPECT_TRUE(game.m().SpaceBar_Down);  // a flag, of no use in play
  EXPECT_FALSE(game.screen().hasEventListener(hc::PointerEventType::Down));
  EXPECT_EQ(game.m().GameLogicState, "Gameplay");
}

// ===== Hero step ======================================================================

TEST(ArcadeHero, StepsOneLaneEveryHundredMilliseconds) {
  // With both arrows held, the results match a step right followed by a step left. From 320 he
  // goes to 435 and back, from 90 to 205 and back, but from 550 the right step is blocked and the
  // left one lands on 435.
  struct Case {
    double fromX;
    bool left, right;
    double toX;
  } cases[] = {
      {320, false, true, 435}, {320, true, false, 205},  {550, false, true, 550},
      {90, true, false, 90},   {550, true, true, 435},   {90, true, true, 90},
      {320, true, true, 320},  {320, false, false, 320},
  };
  for (const Case& c : cases) {
    ArcadeGame game;
    game.start();
    game.holdSpawner();
    auto& m = game.m();
    // Starts the step delay at a known moment. The comparison is strict: exactly 100 ms gives no
    // step, and the one further millisecond allows it.
    m.pKeyboardDelay = game.now();
    game.hero().x = c.fromX;
    m.arrowLeft = c.left;
    m.arrowRight = c.right;
    game.frameAfter(100);  // not more than 100 ms: no step
    EXPECT_EQ(game.hero().x, c.fromX);
    game.frameAfter(1);
    EXPECT_EQ(game.hero().x, c.toX) << c.fromX << " left " << c.left << " right " << c.right;
    // A held arrow moves the stamp even when the hero cannot move, as at 550 going right. With no
    // arrow the stamp keeps its old value, now 101 ms back.
    EXPECT_EQ(m.pKeyboardDelay, c.left || c.right ? game.now() : game.now() - 101);
  }
}

TEST(ArcadeHero, HeldArrowWalksAndALockedHeroStands) {
  ArcadeGame game;
  game.start();
  game.holdSpawner();
  auto& m = game.m();
  game.hero().x = 90;
  m.pKeyboardDelay = game.now();
  game.headless.stage.keyDown(39);
  std::vector<double> xs;
  for (int i = 0; i < 16; ++i) {
    game.frameAfter(33);
    xs.push_back(game.hero().x);
  }
  // 33 ms frames: a step on every 4th frame (132 ms > 100), up to the edge.
  std::vector<double> expected = {90,  90,  90,  205, 205, 205, 205, 320,
                                  320, 320, 320, 435, 435, 435, 435, 550};
  EXPECT_EQ(xs, expected);

  // With the lock on, the left key still goes down, but the hero stays at 550. Without the lock
  // ten frames would be enough to walk him away from the edge.
  m.pInputLocked = true;
  game.headless.stage.keyUp(39);
  game.headless.stage.keyDown(37);
  game.frames(10);
  EXPECT_EQ(game.hero().x, 550);
}

// ===== Phases, clock, score ===========================================================

TEST(ArcadePhases, TimelineAndTutorialTexts) {
  ArcadeGame game;
  int64_t t0 = game.start();
  game.holdSpawner();
  // The limits are strict, so a phase still holds on its last millisecond and changes on the next.
  // The time shown is floor(120 - t / 1000): 3000 gives 117, while 3001 gives 116.999 and so 116.
  // Rows must stay in rising order, because a single game runs through them and its phase moves
  // forward by one step per frame.
  struct Case {
    int64_t t;
    const char* phase;
    const char* tutorial;
    bool tutorialVisible;
    const char* time;
  } cases[] = {
      {3000, "PH-0B", "", true, "Time   117"},
      {3001, "PH-0C", "Hit   The    Wood   Boxes", true, "Time   116"},
      {10000, "PH-0C", "Hit   The    Wood   Boxes", true, "Time   110"},
      {10001, "PH-0D", "Get   PowerUP   to   Destroy\nBigger     Boxes", true, "Time   109"},
      {15000, "PH-0D", "Get   PowerUP   to   Destroy\nBigger     Boxes", true, "Time   105"},
      {15001, "PH-0E", "Avoid     Steel     crates", true, "Time   104"},
      {20000, "PH-0E", "Avoid     Steel     crates", true, "Time   100"},
      {20001, "PH-1", "", false, "Time   99"},
      {30000, "PH-1", "", false, "Time   90"},
      {30001, "PH-2", "", false, "Time   89"},
      {119000, "PH-2", "", false, "Time   1"},
  };
  for (const Case& c : cases) {
    game.frameAt(t0 + c.t);
    game.holdSpawner();
    EXPECT_EQ(game.m().pGamePhase, c.phase) << c.t;
    EXPECT_EQ(game.field("tutorial").text, c.tutorial) << c.t;
    EXPECT_EQ(game.field("tutorial").visible, c.tutorialVisible) << c.t;
    EXPECT_EQ(game.field("time").text, c.time) << c.t;
    EXPECT_EQ(game.m().GameLogicState, "Gameplay") << c.t;
  }
}

TEST(ArcadePhases, OneStepPerFrameAfterAJump) {
  ArcadeGame game;
  int64_t t0 = game.start();
  game.holdSpawner();
  // By 40000 ms the limits of all phases have passed, yet this frame takes just one step, from
  // PH-0B to PH-0C. The frames after it take one more step apiece until PH-2, where the sequence
  // stays.
  game.frameAt(t0 + 40000);
  std::vector<std::string> seen = {game.m().pGamePhase};
  for (int i = 0; i < 5; ++i) {
    game.frameAfter(33);
    seen.push_back(game.m().pGamePhase);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"PH-0C", "PH-0D", "PH-0E", "PH-1", "PH-2", "PH-2"}));
  EXPECT_FALSE(game.field("tutorial").visible);
}

TEST(ArcadeTime, EndsOnTheFirstFrameAfter119SecondsAndHandsBackAfterThree) {
  ArcadeGame game;
  int64_t t0 = game.start();
  game.holdSpawner();
  // The phases are walked through before the jump to the end because PH-1 is what hides the
  // tutorial field. A direct jump could leave it visible and upset the check that no message is
  // shown.
  game.throughPhases(t0);
  game.frameAt(t0 + 119000);
  EXPECT_EQ(game.m().GameLogicState, "Gameplay");
  EXPECT_EQ(game.field("time").text, "Time   1");
  // One millisecond over gives floor(120 - 119.001) = 0, and the same frame that computes 0 ends
  // the play.
  game.frameAt(t0 + 119001);
  EXPECT_EQ(game.field("time").text, "Time   0");
  EXPECT_EQ(game.m().GameLogicState, "TimeUp");
  // The wait for the hand-back runs from this stamp. It too is strict: 3000 ms later the state is
  // still TimeUp, and 3001 ms later it is CleanUp.
  EXPECT_EQ(game.m().pDelay, t0 + 119001);
  auto* timeup = game.screen().getChildByName("timeup");
  EXPECT_TRUE(timeup->visible);
  // Later children are drawn over earlier ones, so being last puts the banner above crates that
  // were still on the screen.
  EXPECT_EQ(game.screen().getChildIndex(timeup), game.screen().numChildren() - 1);
  EXPECT_FALSE(game.main().getChildByName("dpad")->visible);
  EXPECT_FALSE(game.field("tutorial").visible);  // not beaten: no message

  // TimeUp: nothing moves any more.
  game.m().AddGameObject("W1", 90);
  // Set directly on the mini game, so the hero's unchanged x shows that TimeUp takes no steps,
  // just as the new crate's y of 50 shows that it does no falling.
  game.m().arrowRight = true;
  game.frameAt(t0 + 119001 + 3000);
  EXPECT_EQ(game.m().GameLogicState, "TimeUp");
  EXPECT_EQ(game.m().pGameObjectList.at(0).MC->y, 50);
  EXPECT_EQ(game.hero().x, 320);
  EXPECT_EQ(game.g().pFrontend_Status, "MiniGame");
  game.frameAt(t0 + 119001 + 3001);
  // Reaching CleanUp does not yet hand anything back. The work of that state, including the change
  // of the front end's status, happens on the following frame.
  EXPECT_EQ(game.m().GameLogicState, "CleanUp");
  EXPECT_EQ(game.g().pFrontend_Status, "MiniGame");
  game.frameAfter(33);
  EXPECT_EQ(game.g().pFrontend_Status, "FadeOutMiniGame");
  EXPECT_EQ(game.g().gGame_Status, "Frontend");
  EXPECT_TRUE(game.m().finished());
}

TEST(ArcadeTime, AFrameGapPastTheEndStillEndsOnTheNextFrame) {
  ArcadeGame game;
  int64_t t0 = game.start();
  game.holdSpawner();
  game.frameAt(t0 + 118000);
  // Only two frames have run, too few to step through to PH-2, so the end of play does not wait
  // for the last phase. The time left is not held at zero: floor(120 - 125) gives -5.
  game.frameAt(t0 + 125000);
  EXPECT_EQ(game.m().GameLogicState, "TimeUp");
  EXPECT_EQ(game.field("time").text, "Time   -5");  // what it computed for that frame
  EXPECT_EQ(game.m().pTimeLeft, -5);
}

TEST(ArcadeScore, TextAndClampBelowZero) {
  ArcadeGame game;
  game.start();
  game.holdSpawner();
  struct Case {
    int32_t score;
    const char* text;
    int32_t after;
  } cases[] = {{0, "Score  0", 0},
               {400, "Score  400", 400},
               {-500, "Score  0", 0},
               {123456, "Score  123456", 123456},
               {-1, "Score  0", 0}};
  for (const Case& c : cases) {
    // Written straight into the field, then settled by one frame. A negative value is set to 0 in
    // pScore itself and not just in the text, so a later gain counts from zero.
    game.m().pScore = c.score;
    game.frameAfter(33);
    EXPECT_EQ(game.field("score").text, c.text);
    EXPECT_EQ(game.m().pScore, c.after);
  }
}

TEST(ArcadeScore, TopScoreHandBack) {
  // The front end tells "beaten" by a top score above the machine's 9999, and
  // the achievement check wants more than 20000: the exact score comes back.
  struct Case {
    // Beating the score means going strictly above it. With 9999 to beat, 9999 leaves everything
    // as it was, while 10000 sets the flag and becomes the new top score.
    int32_t toBeat, finalScore;
    bool beaten;
    int32_t topAfter;
  } cases[] = {
      {9999, 9999, false, 9999},  {9999, 10000, true, 10000},   {9999, 20000, true, 20000},
      {9999, 20001, true, 20001}, {20001, 20001, false, 20001}, {20000, 20001, true, 20001},
      {9999, 0, false, 9999},
  };
  for (const Case& c : cases) {
    ArcadeGame game;
    // Must come before start(), because the mini game takes its score to beat from the game object
    // when it opens and then works with pTotalScore.
    game.g().pMiniGameTopScore = c.toBeat;
    int64_t t0 = game.start();
    EXPECT_EQ(game.m().pTotalScore, c.toBeat);
    game.holdSpawner();
    // Passing PH-1 hides the tutorial field, so afterwards its visibility depends on the beaten
    // message alone. Without this walk an unbeaten row could still find an old tutorial text
    // showing.
    game.throughPhases(t0);
    game.m().pScore = c.finalScore;
    game.frameAt(t0 + 119500);
    ASSERT_EQ(game.m().GameLogicState, "TimeUp");
    EXPECT_EQ(game.m().pTopScoreBroken, c.beaten) << c.finalScore;
    // The game object already has the new score when time runs out. It is checked again after the
    // hand-back to show that the clean-up does not change it.
    EXPECT_EQ(game.g().pMiniGameTopScore, c.topAfter) << c.finalScore;
    auto& tutorial = game.field("tutorial");
    EXPECT_EQ(tutorial.visible, c.beaten) << c.finalScore;
    if (c.beaten) {
      EXPECT_EQ(tutorial.text, "you    beat    the   top    score");
      // The message lies above the banner, both on top.
      int n = game.screen().numChildren();
      EXPECT_EQ(game.screen().getChildIndex(&tutorial), n - 1);
      EXPECT_EQ(game.screen().getChildIndex(game.screen().getChildByName("timeup")), n - 2);
    }
    game.runToHandBack();
    EXPECT_EQ(game.g().pFrontend_Status, "FadeOutMiniGame");
    EXPECT_EQ(game.g().pMiniGameTopScore, c.topAfter);
  }
}

TEST(ArcadeScore, ALaterPlayMustBeatTheRaisedScore) {
  ArcadeGame game;
  int64_t t0 = game.start();
  game.holdSpawner();
  game.m().pScore = 15000;
  game.frameAt(t0 + 119500);
  game.runToHandBack();
  ASSERT_EQ(game.g().pMiniGameTopScore, 15000);

  int64_t t1 = game.start();
  EXPECT_EQ(game.m().pTotalScore, 15000);
  EXPECT_EQ(game.field("top_score").text, "Top  Score  15000");
  game.holdSpawner();
  // Equal to the score raised by the first play. It would have beaten the machine's first score,
  // so the result shows that the second play measures itself against the new one.
  game.m().pScore = 15000;
  game.frameAt(t1 + 119500);
  EXPECT_FALSE(game.m().pTopScoreBroken);
  EXPECT_EQ(game.g().pMiniGameTopScore, 15000);
}

// ===== Clean-up and pause ================================================================

TEST(ArcadeCleanUp, RemovesEverythingAndUnregisters) {
  ArcadeGame game;
  int64_t t0 = game.start();
  game.holdSpawner();
  game.m().AddGameObject("W2", 90);
  game.m().AddGameObject("S3", 205);
  // Holds a share in the clip, so it outlives its record and its missing parent can still be
  // checked after the clean-up.
  auto crate = game.m().pGameObjectList[0].MC;
  uint32_t music = game.m().pChatChannel1.id();
  // Counted with both crates on the screen. The expected loss is exactly those two, because the
  // hero is hidden and moved to -320 but stays a child.
  int children = game.screen().numChildren();
  game.frameAt(t0 + 119500);
  // The end takes three frames in this order: time runs out, the wait of more than 3000 ms ends in
  // CleanUp, and the next frame does the cleaning and sets finished().
  game.frameAfter(3001);
  game.frameAfter(33);
  auto& m = game.m();
  ASSERT_TRUE(m.finished());
  EXPECT_TRUE(stopped(game, music));
  EXPECT_FALSE(game.hero().visible);
  EXPECT_EQ(game.hero().x, -320);
  EXPECT_TRUE(m.pGameObjectList.empty());
  EXPECT_EQ(crate->parent(), nullptr);
  EXPECT_EQ(game.screen().numChildren(), children - 2);
  EXPECT_FALSE(game.screen().hasEventListener(hc::PointerEventType::Down));
  for (const char* arrow : {"dpad/dpadleft", "dpad/dpadright", "dpad/dpadup", "dpad/dpaddown"})
    for (auto type :
         {hc::PointerEventType::Down, hc::PointerEventType::Up, hc::PointerEventType::Out})
      EXPECT_FALSE(game.headless.find(arrow)->hasEventListener(type)) << arrow;

  // Keys no longer reach it, and its frame callback is gone.
  game.headless.stage.keyDown(37);
  game.headless.stage.keyDown(32);
  EXPECT_FALSE(m.arrowLeft);
  EXPECT_FALSE(m.SpaceBar_Down);
  EXPECT_TRUE(game.g().arrowLeft);
  // Puts back the status that the hand-back had changed. If the frame callback were still
  // registered, it could write the fade-out status again during these frames.
  game.g().pFrontend_Status = "MiniGame";
  game.frames(200);
  EXPECT_EQ(game.g().pFrontend_Status, "MiniGame");
  EXPECT_EQ(m.GameLogicState, "CleanUp");
}

TEST(ArcadeCleanUp, DestroyedBeforeTheEndLeavesNothingBehind) {
  ArcadeGame game;
  game.open();
  // Destroys the mini game on its title screen, so its destructor has to undo the listeners
  // itself, as the CleanUp state is not reached here.
  game.g().pMiniGameObj.reset();
  game.headless.stage.keyDown(32);
  game.frames(10);  // a callback left behind would run on a dead object
  EXPECT_FALSE(game.screen().hasEventListener(hc::PointerEventType::Down));
  EXPECT_FALSE(game.headless.find("dpad/dpadleft")->hasEventListener(hc::PointerEventType::Down));
}

TEST(ArcadePause, RunsThroughAPauseAndItsHandOverWaits) {
  ArcadeGame game;
  int64_t t0 = game.start();
  uint32_t music = game.m().pChatChannel1.id();
  game.g().pPausePreviousState = "Frontend";
  game.g().gGame_Status = "Pause";
  // Although a minute passes at once, the single frame moves the phase by one step. The frames
  // that follow bring it to PH-2 and the clock to between 61 and 62 seconds, hence a display of
  // 58.
  game.frameAt(t0 + 60000);
  EXPECT_EQ(game.m().pGamePhase, "PH-0C");  // still stepping
  game.frames(40);
  EXPECT_EQ(game.m().pGamePhase, "PH-2");
  EXPECT_EQ(game.field("time").text, "Time   58");
  game.frameAt(t0 + 119500);
  game.frameAfter(3001);
  game.frameAfter(33);
  EXPECT_EQ(game.g().pFrontend_Status, "FadeOutMiniGame");
  EXPECT_EQ(game.g().gGame_Status, "Pause");  // the front end takes it up after the resume
  EXPECT_DOUBLE_EQ(game.headless.sound.volumeOf(music), 0.5);  // it played on, audible
}

// ===== Spawner ============================================================================

TEST(ArcadeSpawner, PoolsAndIntervalsByPhase) {
  using com::housecrash::arcade::phaseSpawn;
  struct Case {
    const char* phase;
    int64_t interval;
    std::vector<std::string> pool;
  } cases[] = {
      {"PH-0B", 2000, {"W1", "W2"}},
      {"PH-0C", 2000, {"W1", "W2"}},
      {"PH-0D", 2000, {"S1", "S2"}},
      {"PH-0E", 2000, {"W1", "W2", "S1", "S2"}},
      {"PH-1", 750, {"W1", "W2", "W3", "W4", "W5"}},
      {"PH-2", 750, {"W1", "W2", "W3", "W4", "W5", "S1", "S2", "S3", "S4", "S5"}},
  };
  for (const Case& c : cases) {
    // Gives null for a state in which nothing is spawned, such as Title. The comparison below
    // covers the order of the pool as well as its members.
    const auto* spawn = phaseSpawn(c.phase);
    ASSERT_NE(spawn, nullptr) << c.phase;
    EXPECT_EQ(spawn->intervalMs, c.interval) << c.phase;
    std::vector<std::string> pool;
    for (const auto* k : spawn->pool) pool.emplace_back(k->name);
    EXPECT_EQ(pool, c.pool) << c.phase;
  }
  EXPECT_EQ(phaseSpawn("Title"), nullptr);
}

TEST(ArcadeSpawner, KindsLanesAndFrames) {
  using com::housecrash::arcade::findKind;
  struct Case {
    const char* kind;
    const char* symbol;
    int frame;
    // Arrays have five entries even where fewer places exist: W5 and S5 list 320 twice. An even
    // draw over such an array therefore gives that place two chances in five.
    std::array<double, 5> lanes;
  } cases[] = {
      {"W1", "DuvurevuvRetroWoodCrateMC", 1, {90, 205, 320, 435, 550}},
      {"W2", "DuvurevuvRetroWoodCrateMC", 2, {90, 205, 320, 435, 550}},
      {"W3", "DuvurevuvRetroWoodCrateMC", 3, {90, 205, 320, 435, 550}},
      {"W4", "DuvurevuvRetroWoodCrateMC", 4, {120, 220, 320, 420, 520}},
      {"W5", "DuvurevuvRetroWoodCrateMC", 5, {140, 320, 320, 435, 500}},
      {"S1", "DuvurevuvRetroStealCrateMC", 1, {90, 205, 320, 435, 550}},
      {"S2", "DuvurevuvRetroStealCrateMC", 2, {90, 205, 320, 435, 550}},
      {"S3", "DuvurevuvRetroStealCrateMC", 3, {90, 205, 320, 435, 550}},
      {"S4", "DuvurevuvRetroStealCrateMC", 4, {120, 220, 320, 420, 520}},
      {"S5", "DuvurevuvRetroStealCrateMC", 5, {140, 320, 320, 435, 500}},
      {"H1-Up", "DuvurevuvRetroHeadPowerup", 1, {90, 205, 320, 435, 550}},
  };
  ArcadeGame game;
  game.start();
  game.holdSpawner();
  for (const Case& c : cases) {
    const auto* kind = findKind(c.kind);
    ASSERT_NE(kind, nullptr) << c.kind;
    EXPECT_EQ(kind->symbol, c.symbol);
    EXPECT_EQ(kind->lanes, c.lanes) << c.kind;
    // A record is fully checked before the next kind is added, so no pointer into the list is kept
    // across an insertion. An unknown kind, like W6 below, yields null.
    ArcadeObjectRecord* r = game.m().AddGameObject(c.kind, c.lanes[1]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->MC->className(), c.symbol);
    EXPECT_EQ(r->MC->currentFrame(), c.frame) << c.kind;
    EXPECT_FALSE(r->MC->isPlaying());
    EXPECT_EQ(r->MC->x, c.lanes[1]);
    EXPECT_EQ(r->MC->y, 50);
    EXPECT_EQ(r->Status, "Active");
    EXPECT_EQ(r->Name, c.kind);
    EXPECT_EQ(game.screen().getChildIndex(r->MC.get()), game.screen().numChildren() - 1);
  }
  EXPECT_EQ(game.m().AddGameObject("W6", 90), nullptr);
}

TEST(ArcadeSpawner, DrawsUniformlyByFloor) {
  using com::housecrash::arcade::drawIndex;
  // The index is floor(r * n). For n = 5, 0.1999 gives 0.9995 and so 0, 0.2 gives exactly 1, and
  // 0.9999 gives 4. With r below 1 the index stays below n.
  struct Case {
    double r;
    size_t n, index;
  } cases[] = {{0.0, 5, 0},  {0.1999, 5, 0}, {0.2, 5, 1},  {0.5, 5, 2}, {0.9999, 5, 4},
               {0.49, 2, 0}, {0.5, 2, 1},    {0.7, 10, 7}, {0.3, 1, 0}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.values = {c.r};
    EXPECT_EQ(drawIndex(random, c.n), c.index) << c.r << " of " << c.n;
  }
}

TEST(ArcadeSpawner, SpawnTimesPowerUpsAndPools) {
  ArcadeGame game(Art::Fixture, 7);
  int64_t t0 = game.start();
  // Out of reach of everything, so the list only grows by spawns and falls.
  game.hero().x = -1000;
  struct Spawn {
    int64_t t;
    std::string phase, kind;
    double x;
  };
  std::vector<Spawn> spawns;
  std::shared_ptr<hc::MovieClip> last;  // held, so no new clip can take its address
  while (game.now() < t0 + 60000) {
    game.frameAfter(33);
    auto& list = game.m().pGameObjectList;
    // New objects go to the back of the list, so a different clip there marks a spawn in this
    // frame. The phase is noted with it, because it decides which pool and interval apply.
    if (!list.empty() && list.back().MC != last) {
      last = list.back().MC;
      spawns.push_back({game.now(), game.m().pGamePhase, list.back().Name, list.back().MC->x});
    }
  }
  ASSERT_FALSE(spawns.empty());
  // Both stamps start at the clock's zero: the first object comes at once.
  EXPECT_EQ(spawns[0].t, t0 + 33);
  int64_t lastPowerUp = 0;
  std::set<std::string> kindsInPh2;
  for (size_t i = 0; i < spawns.size(); ++i) {
    const Spawn& s = spawns[i];
    const auto* spawn = com::housecrash::arcade::phaseSpawn(s.phase);
    if (i > 0) {
      int64_t gap = s.t - spawns[i - 1].t;
      // The interval is that of the phase in which the later object appears. The upper limit is
      // left to pairs within one phase, since a change from 2000 to 750 ms can make an older wait
      // longer than the new interval.
      EXPECT_GT(gap, spawn->intervalMs) << s.t;
      // Within a phase the next comes on the first frame the interval allows.
      if (s.phase == spawns[i - 1].phase) {
        EXPECT_LE(gap, spawn->intervalMs + 33) << s.t;
      }
    }
    // Whether a power-up is due is decided at a spawn, so the true gap runs from 10000 ms to the
    // first spawn after it. The equality checks both sides: it comes when due and does not come
    // early.
    bool powerUpDue = s.t - lastPowerUp > 10000;
    EXPECT_EQ(s.kind == "H1-Up", powerUpDue) << s.t;
    if (s.kind == "H1-Up") {
      lastPowerUp = s.t;
    } else {
      bool inPool = false;
      for (const auto* k : spawn->pool) inPool |= k->name == s.kind;
      EXPECT_TRUE(inPool) << s.kind << " in " << s.phase;
    }
    const auto& lanes = com::housecrash::arcade::findKind(s.kind)->lanes;
    EXPECT_NE(std::find(lanes.begin(), lanes.end(), s.x), lanes.end()) << s.kind << " at " << s.x;
    if (s.phase == "PH-2") kindsInPh2.insert(s.kind);
  }
  EXPECT_GE(kindsInPh2.size(), 9u);  // the whole pool turns up in half a minute
}

// ===== Falling =============================================================================

TEST(ArcadeFall, PassesEveryQuarterSecondByTheLastFramesLength) {
  // The step is 1.2 for each millisecond of the last frame, capped at 100: 33 gives 39.6, while
  // 260 would give 312 and is cut to 100. The passes follow from the start at 50: after nine steps
  // of 39.6 a crate is at 406.4, and the tenth takes it to 446, above 420.
  struct Case {
    int64_t dt;
    double step;
    int passes;  // the pass that takes it above 420 removes it
  } cases[] = {{33, 39.6, 10}, {50, 60, 7}, {17, 20.4, 19}, {1000, 100, 4}, {260, 100, 4}};
  for (const Case& c : cases) {
    ArcadeGame game;
    game.start();
    game.holdSpawner();
    // Starts the quarter-second gate at a known time, so the first pass is measured like the later
    // ones.
    game.m().pObjectControllerDelay = game.now();
    auto clip = game.m().AddGameObject("W1", 90)->MC;  // not the hero's lane
    std::vector<double> ys;
    int64_t lastPass = game.now();
    int frames = 0;
    while (clip->parent() && frames++ < 2000) {
      game.frameAfter(c.dt);
      // A changed stamp is the sign that a pass ran in this frame. The clip is held here, so its y
      // can be read even on the pass that removes it from the screen.
      if (game.m().pObjectControllerDelay != lastPass) {
        EXPECT_GT(game.now() - lastPass, 250) << c.dt;
        lastPass = game.now();
        ys.push_back(clip->y);
      }
    }
    ASSERT_EQ(static_cast<int>(ys.size()), c.passes) << c.dt;
    for (int k = 0; k < c.passes; ++k) EXPECT_NEAR(ys[k], 50 + (k + 1) * c.step, 1e-9) << c.dt;
    EXPECT_GT(ys.back(), 420);
    // The position one pass earlier must still be allowed, which ties the removal to the first
    // pass above 420 and not to some earlier one.
    EXPECT_LE(ys[c.passes - 2], 420);
    EXPECT_TRUE(game.m().pGameObjectList.empty());
  }
}

TEST(ArcadeFall, NothingStepsPastTheHeroAtAnyStep) {
  // Every kind, dropped onto the hero at each of its lanes, is caught at any
  // step up to the clamp.
  for (int64_t dt : {17, 33, 50, 83, 260}) {
    for (const auto& kind : com::housecrash::arcade::objectKinds()) {
      ArcadeGame game;
      game.start();
      game.holdSpawner();
      game.hero().x = 320;
      auto* r = game.m().AddGameObject(kind.name, 320);
      auto clip = r->MC;
      bool hit = false;
      for (int i = 0; i < 400 && clip->parent(); ++i) {
        game.frameAfter(dt);
        // A power-up leaves the list as soon as it is caught, while crates stay in it with a new
        // status, so both outcomes count as a hit.
        if (game.m().pGameObjectList.empty() || game.m().pGameObjectList[0].Status != "Active") {
          hit = true;
          break;
        }
      }
      EXPECT_TRUE(hit) << kind.name << " at dt " << dt;
      // Needed because an object that fell past the hero would also leave the list empty and count
      // as a hit above. Its y would then be over 420, so this line tells the two apart.
      EXPECT_LE(clip->y, 420) << kind.name << " at dt " << dt;
    }
  }
}

// ===== Hits ==================================================================================

TEST(ArcadeHits, EachKindAndPowerLevel) {
  // W1 breaks at power 1, W2 at 2 and W3 at 3; a weaker hero gets a bounce and a smaller gain.
  // Steel bounces at any listed power, costs points, locks the hero and takes one power level,
  // with 1 as the floor. A power-up adds one level up to 5. End frames lie 10 after the start of
  // an explosion and 6 after that of a bounce.
  struct Case {
    const char* kind;
    int power;
    const char* status;  // "" when removed at once
    int clipFrom;
    int scoreDelta;
    int heroFrame;  // he stands on frame 3 before the hit
    int powerAfter;
    const char* sound;
    double volume;
    bool locked;
    int endFrame;
  } cases[] = {
      {"H1-Up", 1, "", 0, 0, 3, 2, "DuvurevuvRetroPowerUpSnd", 0.5, false, 0},
      {"H1-Up", 4, "", 0, 0, 3, 5, "DuvurevuvRetroPowerUpSnd", 0.5, false, 0},
      {"H1-Up", 5, "", 0, 0, 3, 5, "DuvurevuvRetroPowerUpSnd", 0.5, false, 0},
      {"W1", 1, "Explode", 50, 400, 3, 1, "DuvurevuvRetroWoodBreakSnd", 1, false, 60},
      {"W2", 2, "Explode", 50, 400, 3, 2, "DuvurevuvRetroWoodBreakSnd", 1, false, 60},
      {"W2", 1, "Bounce", 100, 100, 3, 1, "DuvurevuvRetroWoodCrackSnd", 0.3, false, 106},
      {"W3", 3, "Explode", 70, 1000, 3, 3, "DuvurevuvRetroWoodBreakSnd", 1, false, 80},
      {"W3", 2, "Bounce", 110, 150, 1, 2, "DuvurevuvRetroWoodCrackSnd", 0.3, false, 116},
      {"W4", 5, "Explode", 70, 1000, 3, 5, "DuvurevuvRetroWoodBreakSnd", 1, false, 80},
      {"W4", 3, "Bounce", 120, 200, 1, 3, "DuvurevuvRetroWoodCrackSnd", 0.3, false, 126},
      {"W5", 5, "Explode", 70, 1000, 3, 5, "DuvurevuvRetroWoodBreakSnd", 1, false, 80},
      {"W5", 4, "Bounce", 130, 250, 1, 4, "DuvurevuvRetroWoodCrackSnd", 0.3, false, 136},
      {"S1", 3, "Bounce", 100, -100, 2, 2, "DuvurevuvRetroSteelHitSnd", 0.5, true, 106},
      {"S2", 1, "Bounce", 110, -200, 2, 1, "DuvurevuvRetroSteelHitSnd", 0.5, true, 116},
      {"S3", 5, "Bounce", 120, -300, 3, 4, "DuvurevuvRetroSteelHitSnd", 0.5, true, 126},
      {"S4", 2, "Bounce", 130, -400, 4, 1, "DuvurevuvRetroSteelHitSnd", 0.5, true, 136},
      {"S5", 5, "Bounce", 140, -500, 4, 4, "DuvurevuvRetroSteelHitSnd", 0.5, true, 146},
  };
  for (bool audio : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + " at power " + std::to_string(c.power) +
                   (audio ? "" : ", audio off"));
      ArcadeGame game;
      game.g().pAudioOn = audio;
      game.start();
      game.holdSpawner();
      auto& m = game.m();
      // The power level is the frame the head stands on, so moving the head is how a test sets the
      // power.
      game.head().gotoAndStop(c.power);
      game.hero().gotoAndStop(3);  // to see whether the hit touches his pose
      // High enough that the largest loss, 500, stays clear of the clamp at zero and shows in
      // full.
      m.pScore = 5000;
      auto* r = m.AddGameObject(c.kind, 320);
      auto clip = r->MC;
      // At this height all the kinds touch a hero in their lane, and the zero stamp below opens
      // the gate, so the very next frame makes the hit.
      clip->y = 330;
      m.pObjectControllerDelay = 0;
      game.frameAfter(33);

      EXPECT_EQ(m.pScore, 5000 + c.scoreDelta);
      EXPECT_EQ(game.hero().currentFrame(), c.heroFrame);
      EXPECT_EQ(m.PowerLevel(), c.powerAfter);
      EXPECT_EQ(m.pInputLocked, c.locked);
      const auto* sound = game.lastPlay();
      ASSERT_NE(sound, nullptr);
      EXPECT_EQ(sound->name, c.sound);
      // With audio off the sound is still played and its channel kept, but at volume 0, so the
      // recorded calls are the same in both runs.
      EXPECT_DOUBLE_EQ(sound->volume, audio ? c.volume : 0);
      EXPECT_EQ(sound->loops, 0u);
      EXPECT_EQ(m.pSoundChannel1.id(), sound->channel);
      EXPECT_EQ(clip->y, 330);  // a hit object does not fall
      if (c.status[0] == 0) {
        EXPECT_TRUE(m.pGameObjectList.empty());
        EXPECT_EQ(clip->parent(), nullptr);
        // The remaining checks read the first record and follow its animation, and a caught
        // power-up has left neither.
        continue;
      }
      ASSERT_EQ(m.pGameObjectList.size(), 1u);
      EXPECT_EQ(m.pGameObjectList[0].Status, c.status);
      EXPECT_EQ(clip->currentFrame(), c.clipFrom);
      EXPECT_TRUE(clip->isPlaying());

      // Removed on its end frame; a bounce's end frees the hero.
      for (int i = 0; i < 30 && clip->parent(); ++i) game.frameAfter(33);
      EXPECT_EQ(clip->parent(), nullptr);
      EXPECT_EQ(clip->currentFrame(), c.endFrame);
      EXPECT_TRUE(m.pGameObjectList.empty());
      EXPECT_FALSE(m.pInputLocked);
      // The end of a bounce puts the hero back on frame 1, whatever pose the hit gave him. An
      // explosion leaves his pose alone, so he still stands on frame 3.
      EXPECT_EQ(game.hero().currentFrame(), std::string(c.status) == "Bounce" ? 1 : c.heroFrame);
    }
  }
}

TEST(ArcadeHits, SteelFreezesTheHeroUntilItsBounceEnds) {
  ArcadeGame game;
  game.start();
  game.holdSpawner();
  auto& m = game.m();
  auto clip = m.AddGameObject("S3", 320)->MC;
  clip->y = 330;
  m.pObjectControllerDelay = 0;
  game.frameAfter(33);
  EXPECT_TRUE(m.pInputLocked);
  EXPECT_EQ(game.hero().currentFrame(), 3);
  // Left is held down through the whole freeze. The flag is set, yet x must not change until the
  // bounce has ended and released the lock.
  game.headless.stage.keyDown(37);
  double x = game.hero().x;
  int frozenFrames = 0;
  while (m.pInputLocked && frozenFrames < 30) {
    game.frameAfter(33);
    ++frozenFrames;
    if (m.pInputLocked) {
      EXPECT_EQ(game.hero().x, x);
    }
  }
  // Six clip frames at 30/s: about 200 ms.
  EXPECT_GE(frozenFrames, 5);
  EXPECT_LE(frozenFrames, 7);
  EXPECT_EQ(clip->currentFrame(), 126);
  EXPECT_EQ(game.hero().currentFrame(), 1);
  // The key was not pressed again: the flag set during the freeze is enough to move him once the
  // lock is off.
  game.frames(5);
  EXPECT_LT(game.hero().x, x);  // walks again
}

TEST(ArcadeHits, HitsHappenOnlyInGatedPassesAndBeforeFalling) {
  ArcadeGame game;
  game.start();
  game.holdSpawner();
  auto& m = game.m();
  m.pObjectControllerDelay = game.now();
  auto clip = m.AddGameObject("W1", 320)->MC;
  clip->y = 330;
  // The crate already overlaps the hero, but 200 ms is short of the 250 ms gate. The further 51 ms
  // make 251, and the pass that then runs scores the hit.
  game.frameAfter(200);  // no pass yet: nothing tested
  EXPECT_EQ(m.pGameObjectList[0].Status, "Active");
  EXPECT_EQ(m.pScore, 0);
  game.frameAfter(51);
  EXPECT_EQ(m.pGameObjectList[0].Status, "Explode");
  EXPECT_EQ(m.pScore, 400);
}

// ===== Art: what the arcade's clips must give =================================================

TEST(ArcadeArt, HitGeometryFitsTheLanes) {
  using Lanes = std::set<double>;
  // Wide crates can reach two lanes at once: W5 at 140 touches a hero at 90 or at 205, and S5 at
  // 500 one at 435 or at 550. The larger the crate, the smaller its firstY, as its lower edge gets
  // to him sooner.
  struct Case {
    const char* kind;
    double x;
    Lanes hits;
    double firstY;  // the highest y at which it meets him
  } cases[] = {
      {"W1", 90, {90}, 316},   {"S1", 550, {550}, 316},    {"W2", 205, {205}, 310},
      {"S2", 90, {90}, 310},   {"W3", 320, {320}, 304},    {"S3", 435, {435}, 304},
      {"W3", 550, {550}, 304}, {"H1-Up", 205, {205}, 320}, {"H1-Up", 550, {550}, 320},
      {"W4", 120, {90}, 290},  {"W4", 220, {205}, 290},    {"S4", 320, {320}, 290},
      {"S4", 420, {435}, 290}, {"W4", 520, {550}, 290},    {"W5", 140, {90, 205}, 276},
      {"S5", 320, {320}, 276}, {"W5", 435, {435}, 276},    {"S5", 500, {435, 550}, 276},
  };
  for (Art art : {Art::Fixture, Art::RealIfPresent}) {
    if (art == Art::RealIfPresent && !arcade_test::realArtPresent()) continue;
    SCOPED_TRACE(art == Art::Fixture ? "stand-ins" : "the game's art");
    ArcadeGame game(art);
    game.start();
    game.holdSpawner();
    for (const Case& c : cases) {
      // No frame runs in this loop, so the game does not drop or test the object itself. The test
      // sets its height and the hero's lane by hand and asks the clips directly.
      auto clip = game.m().AddGameObject(c.kind, c.x)->MC;
      // Tries half a unit above first contact, contact itself, and two lower heights down to 420,
      // the last at which an object stays in play. The highest firstY is 320, and a step is at
      // most 100, so an object still above contact cannot jump past 420 in one pass without being
      // tested against him.
      for (double y : {c.firstY - 0.5, c.firstY, 330.0, 420.0}) {
        clip->y = y;
        Lanes hits;
        for (double lane : com::housecrash::arcade::kLaneX) {
          game.hero().x = lane;
          game.hero().gotoAndStop(1);
          game.head().gotoAndStop(1);
          // Taken with hero and head on frame 1 and then compared with all twenty pairs of pose
          // and power level. If a pose changed his box, the same crate could hit or miss depending
          // on how he was last hurt.
          bool base = clip->hitTestObject(game.hero());
          if (base) hits.insert(lane);
          // Hurt poses and power levels do not change his box.
          for (int frame = 1; frame <= 4; ++frame)
            for (int p = 1; p <= 5; ++p) {
              game.hero().gotoAndStop(frame);
              game.head().gotoAndStop(p);
              EXPECT_EQ(clip->hitTestObject(game.hero()), base)
                  << c.kind << " at " << c.x << ", hero frame " << frame << ", head " << p;
            }
        }
        EXPECT_EQ(hits, y < c.firstY ? Lanes{} : c.hits) << c.kind << " at " << c.x << ", y " << y;
      }
      game.screen().removeChild(clip.get());
    }
  }
}

TEST(ArcadeArt, CrateAnimationsStopOnTheirEndFrames) {
  struct Case {
    const char* symbol;
    int from, end;
  } cases[] = {
      {"DuvurevuvRetroWoodCrateMC", 50, 60},    {"DuvurevuvRetroWoodCrateMC", 70, 80},
      {"DuvurevuvRetroWoodCrateMC", 100, 106},  {"DuvurevuvRetroWoodCrateMC", 110, 116},
      {"DuvurevuvRetroWoodCrateMC", 120, 126},  {"DuvurevuvRetroWoodCrateMC", 130, 136},
      {"DuvurevuvRetroStealCrateMC", 100, 106}, {"DuvurevuvRetroStealCrateMC", 110, 116},
      {"DuvurevuvRetroStealCrateMC", 120, 126}, {"DuvurevuvRetroStealCrateMC", 130, 136},
      {"DuvurevuvRetroStealCrateMC", 140, 146},
  };
  for (Art art : {Art::Fixture, Art::RealIfPresent}) {
    if (art == Art::RealIfPresent && !arcade_test::realArtPresent()) continue;
    hc::RecordingSoundOutput out;
    hc::Library lib(out);
    // Fills a bare library without starting a game, so nothing but the clips' own frames can stop
    // the animations.
    arcade_test::defineLibrary(lib, art);
    for (const Case& c : cases) {
      auto clip = lib.createClip(c.symbol);
      ASSERT_NE(clip, nullptr);
      clip->gotoAndPlay(c.from);
      // Far more steps than the longest animation, which has 10, so a clip that failed to stop
      // would have run on and left its end frame. Play relies on that frame to remove the crate
      // and free the hero.
      for (int i = 0; i < 40; ++i) clip->advance();
      EXPECT_EQ(clip->currentFrame(), c.end) << c.symbol << " from " << c.from;
      EXPECT_FALSE(clip->isPlaying()) << c.symbol << " from " << c.from;
    }
  }
}

TEST(ArcadeArt, HeadKeepsItsFrameThroughTheHurtPoses) {
  for (Art art : {Art::Fixture, Art::RealIfPresent}) {
    if (art == Art::RealIfPresent && !arcade_test::realArtPresent()) continue;
    ArcadeGame game(art);
    game.start();
    // Keeps the address because the head must stay the same object while the hero changes pose.
    // The power level lives in its frame, so a head made anew for a pose would lose it.
    auto* head = &game.head();
    head->gotoAndStop(4);
    for (int frame : {2, 3, 4, 1}) {
      game.hero().gotoAndStop(frame);
      EXPECT_EQ(&game.head(), head) << frame;
      EXPECT_EQ(game.m().PowerLevel(), 4) << frame;
    }
  }
}

// ===== Dump ===================================================================================

TEST(ArcadeDump, FieldsWhileTheMiniGameExists) {
  ArcadeGame game;
  // Taken before the mini game is opened: the top score belongs to the game object and is there
  // already, but the arcade part must be absent.
  nlohmann::json before = game.headless.dump();
  EXPECT_EQ(before["pMiniGameTopScore"], 9999);
  EXPECT_FALSE(before.contains("arcade"));

  game.start();
  game.holdSpawner();
  game.m().AddGameObject("W4", 220);
  game.hero().x = 435;
  game.head().gotoAndStop(3);
  game.m().pScore = 1200;
  game.frameAfter(33);
  nlohmann::json a = game.headless.dump()["arcade"];
  EXPECT_EQ(a["GameLogicState"], "Gameplay");
  EXPECT_EQ(a["pGamePhase"], "PH-0B");
  EXPECT_EQ(a["pTimeLeft"], 119);
  EXPECT_EQ(a["pScore"], 1200);
  EXPECT_EQ(a["pTotalScore"], 9999);
  EXPECT_EQ(a["heroX"], 435);
  // Lanes are counted from zero: 90, 205, 320, 435 makes this one number 3.
  EXPECT_EQ(a["heroLane"], 3);
  EXPECT_EQ(a["powerLevel"], 3);
  // Asserted, not just expected, because the lines below read the first entry. The spawner was
  // held, so the crate added by hand is the sole object in the list.
  ASSERT_EQ(a["pGameObjectList"].size(), 1u);
  EXPECT_EQ(a["pGameObjectList"][0]["Name"], "W4");
  EXPECT_EQ(a["pGameObjectList"][0]["Status"], "Active");
  EXPECT_EQ(a["pGameObjectList"][0]["x"], 220);
  EXPECT_EQ(a["pGameObjectList"][0]["frame"], 4);
}
