// Zevavavi's patience: the hearts, regeneration, and the hint giver with its
// locks, lines, pointer and refusal.
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/RunningMate.h"

namespace {

using progresstest::GameObjClass;
using progresstest::Progress;

// The hearts are numbered from 1 to 6. Callers use the result without a null check, so k must stay
// in that range.
hc::DisplayObject* Heart(Progress& p, int k) {
  return p.main().getChildByName("zevavavi_heart" + std::to_string(k));
}

// Each heart stands for 100 points: 250 gives two whole hearts and a third at alpha 0.5. Values
// below zero show none, and 650 shows six because there is no seventh heart to hold the rest.
TEST(Patience, HeartsShowThePatienceBeforeTheFramesRegeneration) {
  struct Case {
    double patience;
    int32_t max;
    int whole;       // hearts shown whole
    double partial;  // alpha of the next heart; 0: hidden
  };
  for (const Case& c :
       {Case{250, 300, 2, 0.5}, Case{600, 600, 6, 0}, Case{300, 300, 3, 0},
        Case{99.9, 300, 0, 0.999}, Case{0, 300, 0, 0}, Case{-1, 300, 0, 0}, Case{650, 700, 6, 0}}) {
    SCOPED_TRACE(c.patience);
    Progress p;
    auto& g = p.g();
    g.pPatienceMeterOn = true;
    g.pZevavavisPatience = c.patience;
    g.pZevavavisPatienceMax = c.max;
    p.step();
    EXPECT_TRUE(p.at("zevavavi_patience_header")->visible);
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      if (k <= c.whole) {
        EXPECT_TRUE(Heart(p, k)->visible);
        EXPECT_EQ(Heart(p, k)->alpha, 1);
      } else if (k == c.whole + 1 && c.partial > 0) {
        EXPECT_TRUE(Heart(p, k)->visible);
        // The tolerance also proves the order within the frame. One 33 ms frame regenerates 0.0495
        // points, so drawing after regeneration would give 0.500495 for a patience of 250 and fail
        // here.
        EXPECT_NEAR(Heart(p, k)->alpha, c.partial, 1e-9);
      } else {
        EXPECT_FALSE(Heart(p, k)->visible);
      }
    }
  }
}

// Regeneration needs the meter on, pZevavavisPatienceIncrease set and a value below the maximum.
// These cases leave the maximum at its starting value, which the clamped case shows to be 300.
TEST(Patience, RegeneratesOnlyWhileOnAllowedAndBelowTheMaximum) {
  struct Case {
    const char* what;
    bool meterOn;
    bool increase;
    double patience;
    double after;  // one 33 ms frame later
  };
  // 0.05 per nominal frame at 30 frames a second is 1.5 points a second, so a 33 ms frame adds
  // 0.0495. From 299.99 that would reach 300.0395, hence the clamp to 300; 301 is not pulled down,
  // because at or above the maximum nothing is changed.
  const double step = 0.05 * 30 / 1000 * 33;
  for (const Case& c : {Case{"below the maximum", true, true, 150, 150 + step},
                        Case{"meter off", false, true, 150, 150},
                        Case{"regeneration stopped", true, false, 150, 150},
                        Case{"clamped to the maximum", true, true, 299.99, 300},
                        Case{"at the maximum", true, true, 300, 300},
                        Case{"above the maximum stays", true, true, 301, 301}}) {
    SCOPED_TRACE(c.what);
    Progress p;
    auto& g = p.g();
    g.pPatienceMeterOn = c.meterOn;
    g.pZevavavisPatienceIncrease = c.increase;
    g.pZevavavisPatience = c.patience;
    p.step();
    EXPECT_NEAR(g.pZevavavisPatience, c.after, 1e-9);
    if (!c.meterOn) {
      EXPECT_FALSE(p.at("zevavavi_patience_header")->visible);
      for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Heart(p, k)->visible) << k;
    }
  }
  // 1.5 a second, whatever the frame time.
  Progress p(100);
  p.g().pPatienceMeterOn = true;
  p.g().pZevavavisPatience = 100;
  // Ten frames of 100 ms make one second.
  p.steps(10, 100);
  EXPECT_NEAR(p.g().pZevavavisPatience, 101.5, 1e-9);
}

// Showing a heart as whole and setting its alpha back to 1 are separate steps, and the second
// depends on regeneration. A heart that was partial therefore keeps its old alpha while
// regeneration is stopped.
TEST(Patience, APartialHeartBecomesWholeOnlyWhenRegenerationRuns) {
  Progress p;
  auto& g = p.g();
  g.pPatienceMeterOn = true;
  g.pZevavavisPatience = 250;
  p.step();
  EXPECT_NEAR(Heart(p, 3)->alpha, 0.5, 1e-9);

  g.pZevavavisPatienceIncrease = false;
  // Now heart 3 counts as whole and heart 4 is the partial one, but heart 3 still carries the 0.5
  // from the frame before.
  g.pZevavavisPatience = 350;
  p.step();
  EXPECT_TRUE(Heart(p, 3)->visible);
  EXPECT_NEAR(Heart(p, 3)->alpha, 0.5, 1e-9);  // drawn whole, still dim

  g.pZevavavisPatienceIncrease = true;
  p.step();
  EXPECT_EQ(Heart(p, 3)->alpha, 1);
}

// pShowZevavavisPatience governs only the drawing, while pPatienceMeterOn governs the drawing and
// the regeneration. Hiding the hearts through the first must not stop patience from growing.
TEST(Patience, SearchGridHidesTheHudHeartsButRegenerationGoesOn) {
  Progress p;
  auto& g = p.g();
  g.pPatienceMeterOn = true;
  g.pShowZevavavisPatience = false;
  g.pZevavavisPatience = 250;
  p.step();
  EXPECT_FALSE(p.at("zevavavi_patience_header")->visible);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(Heart(p, k)->visible) << k;
  EXPECT_GT(g.pZevavavisPatience, 250);
}

// ----- Hints ------------------------------------------------------------------------------

struct Hints : ::testing::Test {
  Progress p;
  // Bound to the game inside p, so p has to stay declared before it: members are initialised in
  // order of declaration.
  GameObjClass& g = p.g();
  com::housecrash::RunningMate* mate = nullptr;

  void SetUp() override {
    // The hint lines are read from this document; without it a request ends with nothing queued.
    g.GetStoryEntitiesXML();
    com::housecrash::CharacterCreationObject ruro{.X = 400,
                                                  .Y = 0,
                                                  .Z = 400,
                                                  .spd = 10,
                                                  .action = "sl",
                                                  .mode = "stand",
                                                  .type = "Human",
                                                  .theme = "Ruro"};
    // The player stands in pose "sl" and the mate below starts in "sf", so a test can see the mate
    // take over the player's pose during a hint.
    g.pActiveCharacterClassRef = g.CreateCharacter<com::housecrash::ClientCharacter>(&g, ruro);
    com::housecrash::CharacterCreationObject zeva{.X = 280,
                                                  .Y = 0,
                                                  .Z = 325,
                                                  .spd = 10,
                                                  .action = "sf",
                                                  .mode = "Follow",
                                                  .type = "Zevavavi"};
    mate = g.CreateCharacter<com::housecrash::RunningMate>(&g, zeva);
    g.pRunningMateClassRef = mate;
    g.pZevavavisPatienceMax = 600;
    g.pZevavavisPatience = 600;
  }
  int hintFrame() { return p.at("hint_button")->currentFrame(); }
  // Presses the hint button and steps until the line is queued; its text.
  std::string ask() {
    g.pMouseActions["HINT"] = true;
    return queued();
  }
  // Follows a request already made, by button or by V, until state "3", where the line has been
  // queued if there is one. Call it before that state is reached, since only a line added after
  // the call counts. The two bracketed results tell a request that was never taken up from one
  // that found no line.
  std::string queued() {
    size_t before = g.UIChatBubbleList.size();
    if (!p.stepUntil([&] { return g.pZevavavisHelpState == "3"; }, 10)) return "(no request)";
    if (g.UIChatBubbleList.size() == before) return "(nothing queued)";
    return g.UIChatBubbleList.back().Text;
  }
  // Steps until the hint has ended.
  void finish() {
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(p.stepUntil([&] { return g.pZevavavisHelpState == "1"; }));
  }
};

TEST_F(Hints, LinesComeInTurnAndTheButtonShowsTheNextOne) {
  const char* puzzle1[] = {"Zack won't stop streaming the party. What is he streaming it with?",
                           "Zack needs the Wi-Fi. The router is in the living room.",
                           "Use the router and cut Zack off. No signal, no Zack."};
  p.step();
  EXPECT_EQ(hintFrame(), 1);
  // Four rounds over three lines show the wrap: the fourth gives the first line again. The button
  // frame is the pointer plus one, so it reads 2, 3, 1, 2 after the rounds.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Seven hints are asked for in this test at 100 points each, more than the 600 held, so
    // without the refill the last would be refused.
    g.pZevavavisPatience = 600;
    EXPECT_EQ(ask(), puzzle1[i % 3]);
    EXPECT_EQ(g.pZevavavisHelpActivePuzzle, 1);
    p.step();
    EXPECT_EQ(hintFrame(), (i + 1) % 3 + 1);
    finish();
  }

  // Two lines: 1, 2, 1.
  g.pZevavavisHelpPuzzleList = {11, 12};
  // The four rounds above left the pointer at 1, which would start the new puzzle on its second
  // line.
  g.pZevavavisHelpPointer = 0;
  std::vector<std::string> lines;
  for (int i = 0; i < 3; ++i) {
    lines.push_back(ask());
    finish();
  }
  EXPECT_EQ(g.pZevavavisHelpActivePuzzle, 11);
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_EQ(lines[0], lines[2]);
}

// The price is also the threshold: exactly 100 is enough and leaves 0, while 99.9 is refused. A
// refusal is queued as an ordinary line with the same request settings, but leaves patience and
// pointer as they were.
TEST_F(Hints, AHintSpendsAHundredAndARefusalNothing) {
  struct Case {
    double patience;
    bool given;
  };
  for (const Case& c : {Case{100, true}, Case{99.9, false}, Case{0, false}, Case{350, true}}) {
    SCOPED_TRACE(c.patience);
    g.pZevavavisPatience = c.patience;
    g.pZevavavisHelpPointer = 0;
    std::string line = ask();
    // Refers to the entry inside the list, so it must be read before finish() lets the line close
    // and leave the list.
    const auto& request = g.UIChatBubbleList.back();
    EXPECT_EQ(request.EntityName, "Zevavavi");
    EXPECT_EQ(request.VoiceType, "Female1");
    EXPECT_TRUE(request.AutoClose);
    EXPECT_TRUE(request.UnlockOptionsMenu);
    EXPECT_FALSE(request.UnlockTouchMap);
    ASSERT_TRUE(request.HighlightPoint);
    EXPECT_EQ(request.HighlightPoint->x, mate->pCharacter_MC->x);
    EXPECT_EQ(request.HighlightPoint->y, mate->pCharacter_MC->y);
    if (c.given) {
      EXPECT_EQ(g.pZevavavisPatience, c.patience - 100);
      EXPECT_EQ(g.pZevavavisHelpPointer, 1);
      EXPECT_NE(line, "Ruro, I have no patience to help you right now...");
    } else {
      EXPECT_EQ(g.pZevavavisPatience, c.patience);
      EXPECT_EQ(g.pZevavavisHelpPointer, 0);
      EXPECT_EQ(line, "Ruro, I have no patience to help you right now...");
    }
    finish();
  }
}

TEST_F(Hints, MovementMenuAndRegenerationStayLockedUntilTheLineHasClosed) {
  g.pPatienceMeterOn = true;
  g.pZevavavisPatience = 300;
  ask();
  EXPECT_TRUE(g.pLock_UserInput);
  EXPECT_TRUE(g.pOptionsMenuLocked);
  EXPECT_FALSE(g.pZevavavisPatienceIncrease);
  EXPECT_EQ(mate->pMode, "Wait");
  EXPECT_EQ(mate->pAction, "sl");  // the player's pose
  const double spent = g.pZevavavisPatience;
  // With regeneration running, 20 frames would add 0.99 points, so the equality below shows that
  // it is stopped.
  p.steps(20);
  EXPECT_EQ(g.pZevavavisHelpState, "3");
  EXPECT_EQ(g.pZevavavisPatience, spent);
  EXPECT_TRUE(g.pLock_UserInput);
  finish();
  EXPECT_EQ(g.UIChatBubbleState, "1");
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_TRUE(g.pZevavavisPatienceIncrease);
  EXPECT_EQ(mate->pMode, "Follow");
}

// A press is kept in pMouseActions rather than dropped while either lock is set. It is removed on
// the frame that moves the state from "1" to "2".
TEST_F(Hints, APressDuringALockWaitsForBothLocksToClear) {
  struct Case {
    bool input;
    bool menu;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << c.input << c.menu);
    g.pLock_UserInput = c.input;
    g.pOptionsMenuLocked = c.menu;
    g.pMouseActions["HINT"] = true;
    p.steps(30);
    EXPECT_EQ(g.pZevavavisHelpState, "1");
    EXPECT_TRUE(g.pMouseActions.count("HINT"));
    g.pLock_UserInput = false;
    if (c.input && c.menu) {
      p.step();
      EXPECT_EQ(g.pZevavavisHelpState, "1");  // one lock is still set
    }
    g.pOptionsMenuLocked = false;
    p.step();
    EXPECT_EQ(g.pZevavavisHelpState, "2");
    EXPECT_FALSE(g.pMouseActions.count("HINT"));
    // The press has been used up, so this waits for its line without pressing again.
    queued();
    finish();
  }
}

// V needs no new key-down: its flag is looked at again whenever the state is back at "1". The key
// is let go during the second hint, so no third one follows.
TEST_F(Hints, HoldingVAsksAgainAsSoonAsTheHintHasEnded) {
  g.V_KeyDown = true;
  std::string first = queued();
  finish();
  p.step();
  EXPECT_EQ(g.pZevavavisHelpState, "2");
  std::string second = queued();
  EXPECT_NE(first, second);
  EXPECT_EQ(g.pZevavavisHelpPointer, 2);
  g.V_KeyDown = false;
  finish();
  p.steps(5);
  EXPECT_EQ(g.pZevavavisHelpState, "1");
}

TEST_F(Hints, AMinuteAfterTheLastLineTheHintsStartAgain) {
  ask();
  finish();
  EXPECT_EQ(g.pZevavavisHelpPointer, 1);
  // Holds the time of the last line. The next step moves the clock to exactly 60000 ms after it,
  // and the reset needs more than that.
  const int64_t given = g.pZevavavisHelpDelay;
  p.step(given + 60000 - p.now());
  EXPECT_EQ(g.pZevavavisHelpPointer, 1);  // exactly a minute: not yet
  EXPECT_EQ(hintFrame(), 2);
  p.step(1);
  EXPECT_EQ(g.pZevavavisHelpPointer, 0);
  EXPECT_EQ(hintFrame(), 1);
  EXPECT_EQ(ask(), "Zack won't stop streaming the party. What is he streaming it with?");
  finish();
}

TEST_F(Hints, SolvingThePuzzleMovesToTheNextOneFromItsFirstLine) {
  ask();
  finish();
  // What the story's SolvedPuzzle phase does.
  g.pZevavavisHelpPuzzleList.erase(g.pZevavavisHelpPuzzleList.begin());
  // The first hint moved the pointer to 1. The active puzzle is the front of the list, so erasing
  // the first entry alone would give puzzle 2 from its second line.
  g.pZevavavisHelpPointer = 0;
  EXPECT_EQ(ask(), "Phil can't see without his contact lens.^He says he lost it in the sofa.");
  EXPECT_EQ(g.pZevavavisHelpActivePuzzle, 2);
  finish();
}

// The price is taken only once a line has been found: 300 points would pay for a hint, yet none
// are spent. State "3" is still reached, and with no line to wait for it ends on the next frame.
TEST_F(Hints, WithNoLineToGiveNothingIsSpentAndTheLocksGo) {
  struct Case {
    const char* what;
    std::vector<int32_t> list;
    int32_t pointer;
    bool document;
  };
  // Puzzle 11 has two lines, at pointers 0 and 1, so 2 is past its end. The case without a
  // document must come last, because the document is not loaded again and the others need it.
  for (const Case& c :
       {Case{"no unsolved puzzle", {}, 0, true}, Case{"no such puzzle", {13}, 0, true},
        Case{"no such line", {11}, 2, true}, Case{"no document", {1}, 0, false}}) {
    SCOPED_TRACE(c.what);
    g.pZevavavisHelpPuzzleList = c.list;
    g.pZevavavisHelpPointer = c.pointer;
    // Restarts the minute, so that the pointer set above is not put back to 0 before the request
    // looks for its line.
    g.pZevavavisHelpDelay = p.now();
    if (!c.document) g.pStoryEntitiesXML.reset();
    g.pZevavavisPatience = 300;
    EXPECT_EQ(ask(), "(nothing queued)");
    EXPECT_EQ(g.pZevavavisPatience, 300);
    p.step();
    EXPECT_EQ(g.pZevavavisHelpState, "1");
    EXPECT_FALSE(g.pLock_UserInput);
    EXPECT_FALSE(g.pOptionsMenuLocked);
  }
}

}  // namespace

TEST_F(Hints, AHintAskedWhileAnotherLineWaitsEndsOnlyAfterItsOwnLine) {
  g.pZevavavisPatience = 300;
  // A line already queued that frees nothing when it closes (a search grid's).
  g.InitiateUIChatBubble("Ruro", "I found a Remote!", std::nullopt, "Male1", true, false, false);
  ask();
  ASSERT_EQ(g.UIChatBubbleList.size(), 2u);
  // Between the two lines the bubble is idle for a frame: the hint waits on.
  ASSERT_TRUE(p.stepUntil([&] { return g.UIChatBubbleList.size() == 1; }));
  // An idle bubble alone must not end the hint, because its own line is still in the list. Ending
  // here would free the player before that line is shown.
  EXPECT_EQ(g.pZevavavisHelpState, "3");
  EXPECT_TRUE(g.pLock_UserInput);
  // A tap on the hint's line, as the button router takes it: it releases the
  // arrows and locks movement.
  ASSERT_TRUE(p.stepUntil([&] { return g.UIChatBubbleState == "4"; }));
  g.pMouseActions["CHATBUBBLE"] = true;
  g.stopTouchMovement();
  finish();
  EXPECT_TRUE(g.UIChatBubbleList.empty());
  // The tap locked movement again and the hint's request has UnlockTouchMap off, so the end of the
  // hint has to clear this lock after the line has closed.
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_FALSE(g.pOptionsMenuLocked);
}
