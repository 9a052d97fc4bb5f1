// The chat bubble: set-up, growth, typing, paragraphs, skipping, closing,
// voices and the speaker marker, one step per play frame.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace {

using storytest::Story;

struct Bubble : ::testing::Test {
  Story s;
  com::housecrash::GameObjClass& g = s.g();

  void say(std::string text, std::string voice = "Male1", bool autoClose = false,
           std::optional<hc::Point> point = std::nullopt, bool unlockMenu = false,
           bool unlockTouch = false) {
    g.InitiateUIChatBubble("Ruro", std::move(text), point, std::move(voice), autoClose, unlockMenu,
                           unlockTouch);
  }
  // Steps until the bubble has just entered typing; the next step types.
  void toTyping() { ASSERT_TRUE(s.stepUntilBubble("3")); }
  void tap() { g.pMouseActions["CHATBUBBLE"] = true; }
  bool tapPending() { return g.pMouseActions.count("CHATBUBBLE") > 0; }
  std::string text() { return s.bubbleText().text; }
};

TEST_F(Bubble, SetUpGrowsTypesAndClosesALine) {
  say("Hi");
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "2");  // taken up, set up on the next frame
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "2a");
  EXPECT_TRUE(s.bubble().visible);
  EXPECT_DOUBLE_EQ(s.bubble().x, 400);
  EXPECT_DOUBLE_EQ(s.bubble().y, 50);
  EXPECT_DOUBLE_EQ(s.bubble().scaleX, 0.1);
  EXPECT_EQ(text(), "Ruro: ");
  EXPECT_TRUE(s.skipText().visible);
  EXPECT_EQ(s.skipText().text, "Tap To Skip");
  s.played();

  // 0.15 per nominal frame: 0.1485 a 33 ms frame, so seven frames to full size.
  s.steps(6);
  EXPECT_EQ(g.UIChatBubbleState, "2a");
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "3");
  EXPECT_DOUBLE_EQ(s.bubble().scaleX, 1);
  EXPECT_EQ(s.played(), std::vector<std::string>{"MaleChatter1Snd"});

  s.step();
  EXPECT_EQ(text(), "Ruro: H");  // the first character comes on the first typing frame
  s.step();
  EXPECT_EQ(text(), "Ruro: Hi");
  EXPECT_EQ(g.UIChatBubbleState, "3");  // complete only on the step after the last character
  s.stopped();
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "4");
  EXPECT_EQ(s.stopped().size(), 1u);  // the voice stops with its paragraph
  s.step();
  EXPECT_EQ(s.skipText().text, "Tap To Close");

  // A tap closes a manual line only after the guard that began with the typing.
  tap();
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "4");
  s.step(200);
  EXPECT_EQ(g.UIChatBubbleState, "5");
  EXPECT_FALSE(tapPending());
  ASSERT_TRUE(s.stepUntilBubble("6", 20));
  EXPECT_FALSE(s.bubble().visible);
  EXPECT_DOUBLE_EQ(s.bubble().scaleX, 0.1);
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "1");
  EXPECT_TRUE(g.UIChatBubbleList.empty());
}

TEST_F(Bubble, WaitsAreStrict) {
  // Each wait ends on the first step at which more than its time has passed.
  struct Case {
    const char* what;
    int waitMs;
  } cases[] = {
      {"typing", 30}, {"paragraph pause", 1500}, {"auto close", 3000}, {"skip guard", 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Story t;
    auto& gg = t.g();
    std::string w = c.what;
    if (w == "typing") {
      gg.InitiateUIChatBubble("R", "abc", std::nullopt, "None", false, false);
      ASSERT_TRUE(t.stepUntilBubble("3"));
      t.step();  // 'a'
      t.step(c.waitMs);
      EXPECT_EQ(t.bubbleText().text, "R: a");
      t.step(1);
      EXPECT_EQ(t.bubbleText().text, "R: ab");
    } else if (w == "paragraph pause") {
      gg.InitiateUIChatBubble("R", "a^b", std::nullopt, "None", false, false);
      ASSERT_TRUE(t.stepUntilBubble("2b"));
      t.step(c.waitMs);
      EXPECT_EQ(gg.UIChatBubbleState, "2b");
      t.step(1);
      EXPECT_EQ(gg.UIChatBubbleState, "3");
    } else if (w == "auto close") {
      gg.InitiateUIChatBubble("R", "a", std::nullopt, "None", true, false);
      ASSERT_TRUE(t.stepUntilBubble("4"));
      t.step(c.waitMs);
      EXPECT_EQ(gg.UIChatBubbleState, "4");
      t.step(1);
      EXPECT_EQ(gg.UIChatBubbleState, "5");
    } else {
      gg.InitiateUIChatBubble("R", "abcdefghijklmnopqrstuvwxyz", std::nullopt, "None", false,
                              false);
      ASSERT_TRUE(t.stepUntilBubble("3"));
      gg.SpaceBar_Down = true;
      t.step(c.waitMs);
      EXPECT_EQ(gg.UIChatBubbleState, "3");
      t.step(1);
      EXPECT_EQ(gg.UIChatBubbleState, "4");
      EXPECT_EQ(t.bubbleText().text, "R: abcdefghijklmnopqrstuvwxyz");
    }
  }
}

TEST_F(Bubble, ParagraphsPauseAndATapEndsThePauseButSpaceDoesNot) {
  say("One^Two");
  ASSERT_TRUE(s.stepUntilBubble("2b"));
  EXPECT_EQ(text(), "Ruro: One");
  EXPECT_EQ(g.UIChatBubbleParagraphPointer, 1);
  g.SpaceBar_Down = true;
  s.step(500);
  EXPECT_EQ(g.UIChatBubbleState, "2b");
  g.SpaceBar_Down = false;
  s.played();
  tap();
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "3");
  EXPECT_FALSE(tapPending());
  EXPECT_EQ(text(), "Ruro: ");  // the previous paragraph goes
  EXPECT_EQ(s.played(), std::vector<std::string>{"MaleChatter1bSnd"});
  s.steps(3);
  EXPECT_EQ(text(), "Ruro: Two");
}

TEST_F(Bubble, VoicesRotateOverBothVoicesAndNoneStopsNothing) {
  say("a^b^c", "Male1", true);
  g.InitiateUIChatBubble("Zevavavi", "d", std::nullopt, "Female1", true, false);
  g.InitiateUIChatBubble("X", "e", std::nullopt, "Normal1", true, false);
  g.InitiateUIChatBubble("Y", "f", std::nullopt, "None", true, false);
  g.InitiateUIChatBubble("Z", "g", std::nullopt, "Female1", true, false);
  s.played();
  for (int i = 0; i < 2000 && !g.UIChatBubbleList.empty(); ++i) s.step();
  ASSERT_TRUE(g.UIChatBubbleList.empty());
  EXPECT_EQ(s.played(), (std::vector<std::string>{"MaleChatter1Snd", "MaleChatter1bSnd",
                                                  "MaleChatter1cSnd", "FemaleChatter1dSnd",
                                                  "NormalChatter1Snd", "FemaleChatter1Snd"}));
  EXPECT_EQ(g.UIChatBubbleVoicePointer, 1);
}

TEST_F(Bubble, ALineWithVoiceNoneLeavesTheVoiceChannelAlone) {
  say("first", "Male1", true);
  for (int i = 0; i < 2000 && !g.UIChatBubbleList.empty(); ++i) s.step();
  s.stopped();
  say("quiet line", "None");
  toTyping();
  s.step();
  tap();
  s.steps(12);  // skipped, then closing
  EXPECT_TRUE(s.stopped().empty());
}

TEST_F(Bubble, VoicesAreSilentWhileTheAudioIsOff) {
  g.pAudioOn = false;
  say("a");
  toTyping();
  const auto& calls = s.headless.sound.calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().name, "MaleChatter1Snd");
  EXPECT_DOUBLE_EQ(calls.back().volume, 0);
}

TEST_F(Bubble, SpaceHeldShowsEachParagraphWholeAfterItsGuard) {
  say("first paragraph^second one^third");
  g.SpaceBar_Down = true;
  toTyping();
  int64_t typingFrom = s.now();
  ASSERT_TRUE(s.stepUntilBubble("2b"));
  EXPECT_GT(s.now() - typingFrom, 250);
  EXPECT_LE(s.now() - typingFrom, 250 + 33);
  EXPECT_EQ(text(), "Ruro: first paragraph");
  ASSERT_TRUE(s.stepUntilBubble("3"));  // the pause runs its 1500 ms
  ASSERT_TRUE(s.stepUntilBubble("2b"));
  EXPECT_EQ(text(), "Ruro: second one");
  ASSERT_TRUE(s.stepUntilBubble("4"));
  EXPECT_EQ(text(), "Ruro: third");
}

TEST_F(Bubble, ASkipInTheFrameThatCompletesAParagraphSkipsNothingUnseen) {
  // Seven characters: the paragraph completes on the eighth typing frame, the
  // first at which the 250 ms guard has passed (8 x 33 ms).
  say("ABCDEFG^XYZ");
  toTyping();
  g.SpaceBar_Down = true;
  s.steps(7);
  EXPECT_EQ(text(), "Ruro: ABCDEFG");
  EXPECT_EQ(g.UIChatBubbleState, "3");
  tap();
  s.step();
  // Typing completed the first paragraph; the skip only used up the press.
  EXPECT_EQ(g.UIChatBubbleState, "2b");
  EXPECT_EQ(g.UIChatBubbleParagraphPointer, 1);
  EXPECT_EQ(text(), "Ruro: ABCDEFG");
  EXPECT_FALSE(tapPending());
  EXPECT_EQ(g.UIChatBubbleDelay2, s.now());
  g.SpaceBar_Down = false;
  ASSERT_TRUE(s.stepUntilBubble("3"));
  s.step();
  EXPECT_EQ(text(), "Ruro: X");  // the second paragraph is typed
}

TEST_F(Bubble, ASkipOfTheLastParagraphHidesTheLabelEvenInTheFrameTypingEndsIt) {
  // The 250 ms guard passes on the eighth typing frame: a seven-character line
  // completes in that frame, a ten-character one is still being typed.
  for (const char* line : {"ABCDEFG", "ABCDEFGHIJ"}) {
    SCOPED_TRACE(line);
    Story fresh;
    com::housecrash::GameObjClass& g = fresh.g();
    g.InitiateUIChatBubble("Ruro", line, std::nullopt, "None", true, false, false);
    ASSERT_TRUE(fresh.stepUntilBubble("3"));
    fresh.steps(7);
    ASSERT_EQ(g.UIChatBubbleState, "3");
    EXPECT_TRUE(fresh.skipText().visible);
    g.pMouseActions["CHATBUBBLE"] = true;
    fresh.step();
    EXPECT_EQ(g.UIChatBubbleState, "4");
    EXPECT_EQ(fresh.bubbleText().text, std::string("Ruro: ") + line);
    EXPECT_FALSE(fresh.skipText().visible);
    ASSERT_TRUE(fresh.stepUntilBubble("5"));
    EXPECT_FALSE(fresh.skipText().visible);
  }
}

TEST_F(Bubble, ATapPendingAtTheCloseDoesNotSkipTheNextLine) {
  say("first line");
  say("second line");
  toTyping();
  s.step();
  // A tap just before a room fade, which forces the close before the bubble saw it.
  tap();
  g.UIChatBubbleState = "5";
  ASSERT_TRUE(s.stepUntilBubble("1", 20));
  EXPECT_FALSE(tapPending());
  toTyping();
  s.steps(2);
  EXPECT_EQ(text(), "Ruro: se");
}

TEST_F(Bubble, TwoQueuedLinesShowIdleInExactlyOneFrameBetweenThem) {
  say("a", "None", true);
  say("b", "None", true);
  int idleAfterFirst = 0;
  bool firstClosed = false;
  for (int i = 0; i < 400 && !g.UIChatBubbleList.empty(); ++i) {
    s.step();
    if (g.UIChatBubbleList.size() == 1) firstClosed = true;
    if (firstClosed && g.UIChatBubbleList.size() == 1 && g.UIChatBubbleState == "1")
      ++idleAfterFirst;
  }
  EXPECT_EQ(idleAfterFirst, 1);
}

TEST_F(Bubble, LabelRules) {
  // Hidden at the 51st character of the field, for the rest of the line.
  std::string longLine(60, 'x');
  say(longLine, "None", true);
  toTyping();
  for (int i = 0; i < 44; ++i) s.step();  // "Ruro: " + 44 = 50
  EXPECT_TRUE(s.skipText().visible);
  s.step();
  EXPECT_FALSE(s.skipText().visible);
  ASSERT_TRUE(s.stepUntilBubble("5"));
  EXPECT_FALSE(s.skipText().visible);
  ASSERT_TRUE(s.stepUntilBubble("1"));

  // A short auto-closing line keeps "Tap To Skip" until it closes.
  say("short", "None", true);
  ASSERT_TRUE(s.stepUntilBubble("4"));
  EXPECT_EQ(s.skipText().text, "Tap To Skip");
  ASSERT_TRUE(s.stepUntilBubble("5"));
  EXPECT_EQ(s.skipText().text, "Tap To Skip");
  ASSERT_TRUE(s.stepUntilBubble("1"));

  // A manual line past 50 characters shows "Tap To Close" again when done.
  say(longLine, "None", false);
  ASSERT_TRUE(s.stepUntilBubble("4"));
  s.step();
  EXPECT_TRUE(s.skipText().visible);
  EXPECT_EQ(s.skipText().text, "Tap To Close");
}

TEST_F(Bubble, AutoCloseATapClosesAtOnceAndIsUsedUp) {
  say("a", "None", true);
  say("bc", "None", true);
  ASSERT_TRUE(s.stepUntilBubble("4"));
  tap();
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "5");
  EXPECT_FALSE(tapPending());
  toTyping();
  s.step();
  EXPECT_EQ(text(), "Ruro: b");
}

TEST_F(Bubble, ManualCloseByKeyCountsTheGuardFromTypingOrFromTheSkip) {
  // Typed out with a key held: the guard began with the typing, so it closes
  // on its first frame in "4".
  say("abcdefghij", "None");
  g.Anykey_Down = true;
  ASSERT_TRUE(s.stepUntilBubble("4"));
  s.step();
  EXPECT_EQ(g.UIChatBubbleState, "5");
  ASSERT_TRUE(s.stepUntilBubble("1"));

  // Skipped: it closes only once more than 250 ms have passed since the skip.
  say("abcdefghijklmnopqrstuvwxyz", "None");
  g.Anykey_Down = false;
  toTyping();
  s.step();
  s.step(300);
  tap();
  s.step();
  ASSERT_EQ(g.UIChatBubbleState, "4");
  int64_t skippedAt = s.now();
  g.Anykey_Down = true;
  s.step(250);
  EXPECT_EQ(g.UIChatBubbleState, "4");
  s.step(1);
  EXPECT_EQ(g.UIChatBubbleState, "5");
  EXPECT_EQ(s.now() - skippedAt, 251);
}

TEST_F(Bubble, EmptyLastParagraphAndMissingText) {
  say("Hi^", "Male1");
  ASSERT_TRUE(s.stepUntilBubble("2b"));
  s.played();
  s.stopped();
  s.step(1501);
  EXPECT_EQ(g.UIChatBubbleState, "3");
  EXPECT_EQ(s.played().size(), 1u);  // its voice starts...
  s.step();
  EXPECT_EQ(s.stopped().size(), 1u);  // ...and stops at once
  EXPECT_EQ(text(), "Ruro: ");
  EXPECT_EQ(g.UIChatBubbleState, "4");
  tap();
  ASSERT_TRUE(s.stepUntilBubble("1"));

  g.InitiateUIChatBubble("Nobody", "", std::nullopt, "", false, false);
  ASSERT_TRUE(s.stepUntilBubble("4"));
  EXPECT_EQ(text(), "Nobody: ");
}

TEST_F(Bubble, MarkerGoesOnTheRoomMapAndCloseHidesIt) {
  hc::MovieClip* marker = s.highlighter();
  ASSERT_NE(marker, nullptr);
  say("look", "None", true, hc::Point{321, 456});
  ASSERT_TRUE(s.stepUntilBubble("2a"));
  EXPECT_TRUE(marker->visible);
  EXPECT_EQ(marker->currentFrame(), 4);
  EXPECT_EQ(marker->parent(), g.gamemap);
  EXPECT_EQ(g.gamemap->getChildIndex(marker), g.gamemap->numChildren() - 1);
  EXPECT_DOUBLE_EQ(marker->x, 321);
  EXPECT_DOUBLE_EQ(marker->y, 456);

  // A line without a point leaves the marker where it was, and closes hide it.
  say("again", "None", true);
  ASSERT_TRUE(s.stepUntilBubble("1"));
  EXPECT_FALSE(marker->visible);
  marker->visible = true;
  marker->gotoAndStop(2);
  ASSERT_TRUE(s.stepUntilBubble("2a"));
  EXPECT_EQ(marker->currentFrame(), 2);
  EXPECT_DOUBLE_EQ(marker->x, 321);
  ASSERT_TRUE(s.stepUntilBubble("1"));
  EXPECT_FALSE(marker->visible);
}

TEST_F(Bubble, FindsTheMarkerWhereTheActionMenuLeftIt) {
  hc::MovieClip* marker = s.highlighter();
  ASSERT_NE(marker, nullptr);
  g.gamemap->addChild(marker->shared_from_this());  // the menu marked an object first
  marker->visible = false;
  say("here", "None", true, hc::Point{10, 20});
  ASSERT_TRUE(s.stepUntilBubble("2a"));
  EXPECT_TRUE(marker->visible);
  EXPECT_DOUBLE_EQ(marker->x, 10);
  EXPECT_DOUBLE_EQ(marker->y, 20);
}

TEST_F(Bubble, CloseAppliesTheUnlocksItsLineAskedFor) {
  struct Case {
    bool unlockMenu, unlockTouch;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    g.pOptionsMenuLocked = true;
    g.pLock_UserInput = true;
    say("x", "None", true, std::nullopt, c.unlockMenu, c.unlockTouch);
    ASSERT_TRUE(s.stepUntilBubble("6"));
    EXPECT_TRUE(g.pOptionsMenuLocked);
    EXPECT_TRUE(g.pLock_UserInput);
    s.step();
    EXPECT_EQ(g.pOptionsMenuLocked, !c.unlockMenu);
    EXPECT_EQ(g.pLock_UserInput, !c.unlockTouch);
  }
}

TEST_F(Bubble, ARoomChangeMidLineShrinksItAwayInTheNewRoom) {
  say("a long line being typed", "Male1", false, std::nullopt, true, true);
  g.pOptionsMenuLocked = true;
  g.pLock_UserInput = true;
  toTyping();
  s.steps(3);
  // The front end stands the bubble in "5" at full black; play resumes later.
  g.UIChatBubbleState = "5";
  s.headless.clock.advance(5000);
  ASSERT_TRUE(s.stepUntilBubble("1", 20));
  EXPECT_FALSE(s.bubble().visible);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_FALSE(g.pLock_UserInput);
}

}  // namespace
