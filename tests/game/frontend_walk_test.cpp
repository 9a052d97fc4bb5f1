// The scripted road from the title into play and through a door and back,
// on the game's own art, with a screenshot at each stop. The shots go to
// HC_SCREENSHOT_DIR when it is set, else to a folder removed afterwards.
#include <cstdlib>
#include <fstream>

#include "game/FrontendFixture.h"
#include "players/headless/Driver.h"

using namespace fronttest;

// Input comes from a script file and is tied to frame numbers, as are the stops. A change that
// makes any stage take longer or shorter can therefore break later stops, even if each stage still
// works.
TEST(ScriptedFrontEnd, TitleNewGameIntoRoom1AndBack) {
  const char* source = std::getenv("HC_SOURCE_DIR");
  // The variable is required: the assert ends the test before a path is built from a null pointer.
  ASSERT_NE(source, nullptr);
  const std::string name = "frontend_walk.script";
  std::ifstream file(std::filesystem::path(source) / "tests/game/data" / name);
  ASSERT_TRUE(file) << name;
  std::vector<hc::headless::ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(hc::headless::parseScript(file, name, events, error)) << error;

  hc::test::TempDir scratch;
  const char* out = std::getenv("HC_SCREENSHOT_DIR");
  // A variable that is set but empty counts as unset. The scratch folder is made in either case
  // and lives until the test ends, after the last shot is written.
  std::filesystem::path shots = out && *out ? std::filesystem::path(out) : scratch.path;
  std::filesystem::create_directories(shots);

  Front game;
  game.start();
  GameObjClass& g = game.g();
  // Frames count from 1 and must rise from stop to stop, because the loop below looks at one stop
  // at a time and at most one per frame.
  struct Stop {
    int frame;
    const char* shot;
    std::function<void()> check;
  };
  const Stop stops[] = {
      {129, "frontend_1_title.png",
       [&] {
         EXPECT_EQ(game.state(), "preTitleScreen-1-4");
         EXPECT_TRUE(game.at("play_button")->visible);
         EXPECT_EQ(game.musicName(), "TitleScreenMusicSnd");
       }},
      {134, "frontend_2_menu.png",
       [&] {
         EXPECT_FALSE(game.at("play_button")->visible);
         EXPECT_TRUE(game.at("newgame_button")->visible);
         EXPECT_EQ(game.at("continue_button")->alpha, 0.4);
       }},
      {150, "frontend_3_fade_in.png",
       [&] {
         EXPECT_EQ(game.state(), "FadeInRoom");
         // Strictly between 0 and 1, so the shot is taken in the middle of the fade.
         EXPECT_GT(game.at("black_screen")->alpha, 0);
         EXPECT_LT(game.at("black_screen")->alpha, 1);
       }},
      {319, "frontend_4_hallway.png",
       [&] {
         EXPECT_EQ(g.gGame_Status, "GameMap");
         EXPECT_EQ(g.pActiveLevel, "Hallway");
         EXPECT_FALSE(g.pLock_UserInput);
         EXPECT_EQ(g.pActiveCharacterClassRef->pWorldX, 280);
       }},
      {380, "frontend_5_door_talk.png",
       [&] {
         EXPECT_EQ(g.pActiveLevel, "Hallway");
         EXPECT_TRUE(g.pLock_UserInput);  // the tutorial's lines at the door
         // The event has moved on from 100100, where a new game begins.
         EXPECT_EQ(g.pEventID, 100200);
       }},
      {575, "frontend_6_hallway_door.png",
       [&] {
         EXPECT_EQ(g.pActiveLevel, "Hallway");
         EXPECT_FALSE(g.pLock_UserInput);
         EXPECT_EQ(g.pActiveCharacterClassRef->pAction, "wb");
       }},
      {590, "frontend_7_fade_out.png",
       [&] {
         EXPECT_EQ(game.state(), "FadeOut");
         // The music fades with the picture, so it is already below the 0.5 it plays at on the
         // title.
         EXPECT_LT(game.musicVolume(), 0.5);
       }},
      {630, "frontend_8_room1.png",
       [&] {
         EXPECT_EQ(g.gGame_Status, "GameMap");
         EXPECT_EQ(g.pActiveLevel, "Room1");
         EXPECT_EQ(g.pActiveCharacterClassRef->pWorldX, 521);
         EXPECT_EQ(g.pActiveCharacterClassRef->pWorldZ, 582);
         EXPECT_EQ(game.musicName(), "RoomTheme1MusicSnd");
         EXPECT_EQ(g.pIntermission_Countdown, 4);
         EXPECT_TRUE(game.at("hint_button")->visible);
       }},
      {860, "frontend_9_hallway_again.png",
       [&] {
         EXPECT_EQ(g.gGame_Status, "GameMap");
         EXPECT_EQ(g.pActiveLevel, "Hallway");
         // The player comes back in at the door's side of the Hallway, not at the new game's
         // starting X of 280.
         EXPECT_EQ(g.pActiveCharacterClassRef->pWorldX, 622);
         EXPECT_EQ(g.pActiveCharacterClassRef->pWorldZ, 387);
         EXPECT_EQ(game.musicName(), "TitleScreenMusicSnd");
         EXPECT_EQ(g.pLastLevelList, (std::vector<std::string>{"Hallway", "Room1"}));
         // Each room change takes one off: 5 at the start, 4 in Room1, 3 back here.
         EXPECT_EQ(g.pIntermission_Countdown, 3);
       }},
  };

  size_t next = 0;
  size_t stop = 0;
  for (int frame = 1; frame <= 860; ++frame) {
    // Events are delivered before their frame runs, and a stop is checked after it. Events must be
    // in frame order: one numbered below the current frame would never match and would hold back
    // those behind it.
    while (next < events.size() && events[next].frame == frame)
      ASSERT_TRUE(hc::headless::deliver(*game.game, events[next++], name, error)) << error;
    game.frame();
    if (stop < std::size(stops) && stops[stop].frame == frame) {
      SCOPED_TRACE(stops[stop].shot);
      stops[stop].check();
      // The checks do not end the test when they fail, so the shot is still written and shows what
      // went wrong.
      EXPECT_TRUE(game.game->screenshot(shots / stops[stop].shot));
      ++stop;
    }
  }
  // Catches a stop that was never reached, such as one set beyond the loop's last frame, 860.
  EXPECT_EQ(stop, std::size(stops));
}
