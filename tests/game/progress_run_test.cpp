// A hint in a new game through the front end and the dispatcher: pressed
// while the intro holds the player, it is served once he is free.
#include <gtest/gtest.h>

#include "FrontendFixture.h"

namespace {

using fronttest::Front;

TEST(ProgressRun, AHintPressedDuringTheIntroIsGivenOnceThePlayerIsFree) {
  Front game;
  game.start();
  game.toPlay();
  auto& g = game.g();
  // The intro's first line holds the player.
  for (int i = 0; i < 100 && !g.pLock_UserInput; ++i) game.frame();
  ASSERT_TRUE(g.pLock_UserInput);
  game.route(game.at("hint_button"));
  ASSERT_TRUE(g.pMouseActions.count("HINT"));

  // The player reads the intro, tapping each line away once it is typed.
  bool waitedWhileLocked = false;
  for (int i = 0; i < 3000 && g.pZevavavisHelpState == "1"; ++i) {
    if (g.pLock_UserInput && g.pMouseActions.count("HINT")) waitedWhileLocked = true;
    if (g.UIChatBubbleState == "4") g.pMouseActions["CHATBUBBLE"] = true;
    game.frame();
  }
  EXPECT_TRUE(waitedWhileLocked);
  ASSERT_NE(g.pZevavavisHelpState, "1");
  EXPECT_FALSE(g.pEventActive);
  EXPECT_FALSE(g.pMouseActions.count("HINT"));
  const double before = g.pZevavavisPatience;

  for (int i = 0; i < 3000 && g.pZevavavisHelpState != "1"; ++i) game.frame();
  ASSERT_EQ(g.pZevavavisHelpState, "1");
  EXPECT_EQ(g.pZevavavisHelpPointer, 1);
  EXPECT_EQ(g.pZevavavisHelpActivePuzzle, 1);
  EXPECT_EQ(g.pZevavavisPatience, before - 100);
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_EQ(g.pRunningMateClassRef->pMode, "Follow");
  EXPECT_EQ(game.clip("hint_button")->currentFrame(), 2);
}

}  // namespace
