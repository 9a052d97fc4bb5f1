// Room changes through the fades and the room table, the patience bonus, the
// interstitial countdown, the mini-game hand-off and back, and the credits.
#include <cmath>

#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/shell/RoomTable.h"
#include "game/FrontendFixture.h"

using namespace fronttest;

namespace {

// A room change to `room` as a teleport writes it, taken from play.
void HandOver(GameObjClass& g, const std::string& room, std::vector<double> pos = {400, 0, 400},
              const std::string& action = "sf") {
  // No frame runs between these writes, so their order is free, but the two statuses belong
  // together: gGame_Status gives the next frames to the front end and pFrontend_Status names the
  // state it starts from.
  g.pNextLevel = room;
  g.pActiveTeleportPos = std::move(pos);
  g.pActiveTeleportAction = action;
  g.pFrontend_Status = "FadeOut";
  g.gGame_Status = "Frontend";
}

// Frames until the state leaves `status`; the number of frames it took.
int FramesIn(Front& game, std::string_view status, int limit = 500) {
  // Returns 0 when the state is already another one. A state that is stuck gives back `limit`, so
  // the caller's comparison fails instead of the test hanging.
  int n = 0;
  while (game.state() == status && n < limit) {
    game.frame();
    ++n;
  }
  return n;
}

}  // namespace

TEST(Fades, TakeTwentyNominalFramesAtAnyFrameRate) {
  for (int dt : {20, 33, 50, 100}) {
    SCOPED_TRACE(dt);
    Front game(dt);
    game.start();
    game.toPlay();
    GameObjClass& g = game.g();
    // The fade below is measured from this volume, so the test stops here if play does not start
    // at 0.5.
    ASSERT_DOUBLE_EQ(game.musicVolume(), 0.5);
    uint32_t music = g.pSoundChannel1.id();
    HandOver(g, "Room1");
    // A nominal frame is 1/30 s, so a frame of dt ms counts as dt * 30 / 1000 of one, and a part
    // frame at the end still costs a whole one. 20 ms gives 0.6 and 34 frames, 33 ms gives 0.99
    // and 21, 50 ms gives 1.5 and 14, 100 ms gives 3 and 7.
    const int expected = static_cast<int>(std::ceil(20.0 / (dt * 30.0 / 1000.0)));
    game.frame();
    // The music loses 0.025 per nominal frame, so 0.5 is used up in the same 20 nominal frames as
    // the picture. At 100 ms this first frame takes off 0.075 and leaves 0.425.
    EXPECT_NEAR(game.game->sound.volumeOf(music), 0.5 - 0.025 * dt * 0.03, 1e-9);
    // The 1 is the frame already run above to measure the first volume step.
    EXPECT_EQ(1 + FramesIn(game, "FadeOut"), expected);
    EXPECT_EQ(game.at("black_screen")->alpha, 1);
    EXPECT_EQ(game.game->sound.volumeOf(music), 0);  // faded out with the picture
    EXPECT_FALSE(game.game->sound.isPlaying(music));
    EXPECT_EQ(game.state(), "ChangeRoom");
    // One frame leads from ChangeRoom to ChangeRoom1 and the next does the change itself and
    // enters FadeInRoom.
    game.frames(2);
    ASSERT_EQ(game.state(), "FadeInRoom");
    EXPECT_EQ(FramesIn(game, "FadeInRoom"), expected);
    EXPECT_EQ(g.gGame_Status, "GameMap");
  }
}

TEST(RoomChange, EveryRoomOfTheTableShowsItsClipsAndPlaysItsMusic) {
  // The expected theme by room, written out here instead of read from the table. `music.at` throws
  // for a room that is not listed, so a renamed room cannot pass unnoticed.
  const std::map<std::string, std::string> music = {
      {"Hallway", "TitleScreenMusicSnd"},     {"Room1", "RoomTheme1MusicSnd"},
      {"HallwayRoom1", "RoomTheme4MusicSnd"}, {"HallwayRoom2", "RoomTheme4MusicSnd"},
      {"GuestRoom1", "RoomTheme2MusicSnd"},   {"GuestRoom2", "RoomTheme2MusicSnd"},
      {"GuestRoom3", "RoomTheme2MusicSnd"},   {"MasterBedroom", "RoomTheme2MusicSnd"},
      {"MasterBath", "RoomTheme3MusicSnd"},   {"GameRoom", "RoomTheme3MusicSnd"},
      {"HalfBath", "RoomTheme3MusicSnd"},     {"Kitchen", "RoomTheme3MusicSnd"}};
  Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();
  ASSERT_EQ(com::housecrash::RoomSetupTable().size(), 12u);
  for (const auto& row : com::housecrash::RoomSetupTable()) {
    const std::string room(row.room);
    SCOPED_TRACE(room);
    // The rooms run in table order within one game, so each change also has to undo what the room
    // before it left: its background, collision map, teleports and music.
    HandOver(g, room, {300, 0, 450}, "ssl");
    ASSERT_TRUE(game.runUntil("ChangeRoom1"));
    // Taken in ChangeRoom1, the last state before the change, so it is the channel of the room
    // being left. The single frame that follows must both stop it and start the new one.
    uint32_t before = g.pSoundChannel1.id();
    game.frame();
    EXPECT_EQ(g.pActiveLevel, room);
    EXPECT_EQ(game.state(), "FadeInRoom");
    // Counts the visible backgrounds by adding up the bools. A total of 1 together with the check
    // on this row's own background shows that the other eleven are hidden.
    int shown = 0;
    for (const auto& other : com::housecrash::RoomSetupTable()) {
      hc::DisplayObject* bg = g.gamemap->getChildByName(other.background);
      ASSERT_NE(bg, nullptr) << other.background;
      shown += bg->visible;
    }
    EXPECT_EQ(shown, 1);
    hc::DisplayObject* bg = g.gamemap->getChildByName(row.background);
    EXPECT_TRUE(bg->visible);
    // Index 0 is the bottom of the display list, so the background is drawn behind all other
    // children of gamemap. A higher index would let it cover them.
    EXPECT_EQ(g.gamemap->getChildIndex(bg), 0);
    EXPECT_EQ(g.pActiveCollisionMap, game.main().getChildByName(row.collision));
    ASSERT_NE(g.pActiveCollisionMap, nullptr);
    size_t teleports = 0;
    // Empty names in a row are skipped and take no place in the active list, so `teleports` counts
    // the named ones and is also the index of the next expected entry.
    for (auto name : row.teleports) {
      if (name.empty()) continue;
      // Stops the test before the next line would index past the end of a list that is too short.
      // The size check after the loop catches one that is too long.
      ASSERT_LT(teleports, g.pActiveTeleportList.size());
      EXPECT_EQ(g.pActiveTeleportList[teleports]->name, name);
      ++teleports;
    }
    EXPECT_EQ(g.pActiveTeleportList.size(), teleports);
    EXPECT_NE(g.pSoundChannel1.id(), before);
    EXPECT_FALSE(game.game->sound.isPlaying(before));
    EXPECT_EQ(game.musicName(), music.at(room));
    EXPECT_DOUBLE_EQ(game.musicVolume(), 0.5);
    EXPECT_TRUE(game.at("hint_button")->visible);
    const auto& player = *g.pActiveCharacterClassRef;
    EXPECT_EQ(player.pWorldX, 300);
    EXPECT_EQ(player.pWorldZ, 450);
    EXPECT_EQ(player.pAction, "ssl");
    const auto& mate = *g.pRunningMateClassRef;
    // The teleport places the player at x 300 and the mate goes 50 further right, to 350, at the
    // same depth.
    EXPECT_EQ(mate.pWorldX, 350);  // the rear point, behind a walker facing left
    EXPECT_EQ(mate.pWorldZ, 450);
    EXPECT_EQ(mate.pAction, "ssl");
    // Waypoints left from the old room would send the mate walking towards points that belong to
    // another map.
    EXPECT_TRUE(mate.pWaypoints_List.empty());
    ASSERT_TRUE(game.runUntil("GameMap"));
  }
}

TEST(RoomChange, AudioOffUnknownRoomAndTheEnding) {
  Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();

  g.pAudioOn = false;
  // With audio off the room's theme is still started, only at volume 0, so the channel has the
  // right name and can be told apart from the silence of an unknown room.
  HandOver(g, "Room1");
  ASSERT_TRUE(game.runUntil("FadeInRoom"));
  EXPECT_EQ(game.musicName(), "RoomTheme1MusicSnd");
  EXPECT_EQ(game.musicVolume(), 0);
  g.pAudioOn = true;
  ASSERT_TRUE(game.runUntil("GameMap"));

  // A name outside the table: no background, the last room's clips stay, no music.
  hc::DisplayObject* walls = g.pActiveCollisionMap.get();
  // A copy, so that a list cleared or refilled by the next room change would differ from it.
  auto teleports = g.pActiveTeleportList;
  HandOver(g, "Attic", {123, 0, 456});
  ASSERT_TRUE(game.runUntil("FadeInRoom"));
  EXPECT_EQ(g.pActiveLevel, "Attic");
  EXPECT_EQ(g.pActiveCollisionMap, walls);
  EXPECT_EQ(g.pActiveTeleportList, teleports);
  EXPECT_FALSE(game.musicPlaying());
  for (const auto& row : com::housecrash::RoomSetupTable())
    EXPECT_FALSE(g.gamemap->getChildByName(row.background)->visible) << row.background;
  // The position handed over is applied even though the room has no row in the table.
  EXPECT_EQ(g.pActiveCharacterClassRef->pWorldX, 123);
  ASSERT_TRUE(game.runUntil("GameMap"));

  // The ending's room changes stay silent and without the hint button.
  g.pEventID = 300000;
  HandOver(g, "Kitchen");
  ASSERT_TRUE(game.runUntil("FadeInRoom"));
  EXPECT_FALSE(game.musicPlaying());
  EXPECT_FALSE(game.at("hint_button")->visible);
}

// States "1", "2" and "2a" pass through the fade unchanged, while "2b", "3", "4" and "5" end up at
// "5".
TEST(RoomChange, FadeOutClosesABubbleThatShowsItsText) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {{"1", "1"}, {"2", "2"}, {"2a", "2a"}, {"2b", "5"},
               {"3", "5"}, {"4", "5"}, {"5", "5"}};
  Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();
  for (const Case& c : cases) {
    HandOver(g, "Room1");
    // Set after the hand-over and before the first frame of the fade, so nothing but the fade-out
    // itself can change it before it is read at ChangeRoom.
    g.UIChatBubbleState = c.before;
    ASSERT_TRUE(game.runUntil("ChangeRoom"));
    EXPECT_EQ(g.UIChatBubbleState, c.after) << c.before;
    // Back to the first state before play resumes, so that a bubble left at "5" does not run on
    // into the next case.
    g.UIChatBubbleState = "1";
    ASSERT_TRUE(game.runUntil("GameMap"));
  }
}

// The message is sampled at about 2 and 3.1 seconds and the pop-up at about 3 and 4.1, one moment
// on either side of the point where its fading has begun.
TEST(RoomChange, ANoticeAlreadyFadingEndsWithTheFadeOutOneStillHeldCarriesOn) {
  struct Case {
    const char* name;
    const char* clip;
    int64_t shownAgoMs;
    bool carriesOn;
  } cases[] = {{"message held", "message_status_box", 2000, true},
               {"message fading", "message_status_box", 3100, false},
               {"pop-up held", "achievement_icon", 3000, true},
               {"pop-up fading", "achievement_icon", 4100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game per case, because a notice that carries on would otherwise still be showing when
    // the next one is raised.
    Front game;
    game.start();
    game.toPlay();
    GameObjClass& g = game.g();
    // The string_view compares the characters. Comparing the two const char* directly would
    // compare addresses.
    const bool message = std::string_view(c.clip) == "message_status_box";
    if (message)
      g.InitalizeMessageStatusBox("Acquired Keys", 1);
    else
      g.ShowAchievement("Tidy", 1);
    // The division rounds down: 3100 / 33 gives 93 frames, or 3069 ms, and 2000 / 33 gives 60
    // frames, or 1980 ms.
    game.frames(static_cast<int>(c.shownAgoMs / 33));  // held, or its text hidden and fading
    HandOver(g, "Room1");
    ASSERT_TRUE(game.runUntil("GameMap"));
    EXPECT_EQ(message ? g.pMessageStatusBoxActive : g.pAchievementActive, c.carriesOn);
    EXPECT_EQ(game.at(c.clip)->visible, c.carriesOn);
  }
}

// Entering a room that is not in the list adds 100, cut off at the maximum in force: 250 becomes
// 300 under a maximum of 300, and 550 becomes 600 under 600. Below zero the sum is plain, so -40
// becomes 60.
TEST(RoomChange, PatienceBonusOnlyForRoomsNotAmongTheLastFourLeft) {
  struct Case {
    std::vector<std::string> lastLeft;
    std::string room;
    double patience;
    int32_t max;
    double expected;
  } cases[] = {
      {{"Hallway"}, "Hallway", 100, 300, 100},  // back through the door just used
      {{"Hallway"}, "Room1", 100, 300, 200},
      {{"Kitchen", "Room1", "HallwayRoom1", "GuestRoom1"}, "HallwayRoom1", 0, 300, 0},
      {{"Kitchen", "Room1", "HallwayRoom1", "GuestRoom1"}, "GameRoom", 0, 300, 100},
      {{}, "Room1", 250, 300, 300},  // never beyond the maximum
      {{}, "Room1", 300, 300, 300},  // full: nothing changes
      {{}, "Room1", 550, 600, 600},
      {{}, "Room1", 299.5, 300, 300},
      {{}, "Room1", -40, 300, 60},
  };
  Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();
  for (const auto& c : cases) {
    HandOver(g, c.room);
    // Written by hand for each case, so the room changes of earlier cases have no say in which
    // rooms count as recently left.
    g.pLastLevelList = c.lastLeft;
    g.pZevavavisPatience = c.patience;
    g.pZevavavisPatienceMax = c.max;
    ASSERT_TRUE(game.runUntil("FadeInRoom"));
    // Read as soon as the fade-in starts, before play runs again and can alter the patience.
    EXPECT_DOUBLE_EQ(g.pZevavavisPatience, c.expected) << c.room << " from " << c.patience;
    ASSERT_TRUE(game.runUntil("GameMap"));
  }
}

TEST(Intermission, CountsEveryRoomEntryAndBreaksOnlyWhileAdsAreActive) {
  Front game(33, /*fakeAds=*/true);
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();
  game.game->fakeAds.fireFailed();
  EXPECT_EQ(g.pIntermission_Countdown, 5);  // the Hallway of a new game is not counted

  // Ads inactive: the countdown falls below 0 and no break comes.
  for (int entry = 1; entry <= 7; ++entry) {
    // Odd entries go to Room1 and even ones to the Hallway, so each is a real change of room. The
    // seventh leaves the countdown at 5 - 7 = -2.
    HandOver(g, entry % 2 ? "Room1" : "Hallway");
    ASSERT_TRUE(game.runUntil("ChangeRoom1"));
    game.frame();
    EXPECT_EQ(game.state(), "FadeInRoom");
    EXPECT_EQ(g.pIntermission_Countdown, 5 - entry);
    ASSERT_TRUE(game.runUntil("GameMap"));
  }

  // Active: the first entry that leaves it below 1 breaks and starts again at 20.
  struct Case {
    int32_t before;
    const char* state;
    int32_t after;
  } cases[] = {{-2, "Intermission", 20},
               {20, "FadeInRoom", 19},
               {2, "FadeInRoom", 1},
               {1, "Intermission", 20},
               {0, "Intermission", 20}};
  // From here the ads count as active, which the next line confirms. The first case starts at the
  // -2 that seven entries without ads leave behind.
  game.game->fakeAds.fireReceived();
  ASSERT_TRUE(g.pAdMobActive);
  for (const Case& c : cases) {
    g.pIntermission_Countdown = c.before;
    HandOver(g, "Room1");
    ASSERT_TRUE(game.runUntil("ChangeRoom1"));
    // This one frame lowers the countdown and decides. From 2 it reaches 1 and the room fades in;
    // from 1 it reaches 0, so the break comes and the countdown is set to 20.
    game.frame();
    EXPECT_EQ(game.state(), c.state) << c.before;
    EXPECT_EQ(g.pIntermission_Countdown, c.after) << c.before;
    if (game.state() == "Intermission") {
      game.frames(30);  // the ad shows over the black screen
      EXPECT_EQ(game.state(), "Intermission");
      EXPECT_EQ(game.at("black_screen")->alpha, 1);
      game.game->fakeAds.fireDismissed();  // the ad was closed
    }
    ASSERT_TRUE(game.runUntil("GameMap"));
  }
}

// The score counts as beaten only above 9999: 9999 itself raises 200802 and 10000 raises 200803
// and sets the flag. Once the flag is set, no score raises an event or clears it.
TEST(MiniGame, HandOffAndReturnWithTheScoreEvents) {
  struct Case {
    bool beatenBefore;
    int32_t topScore;
    int32_t event;  // 0: none
    bool beatenAfter;
  } cases[] = {
      {false, 9999, 200802, false},  // the machine's score stands
      {false, 10000, 200803, true},  // beaten for the first time
      {true, 15000, 0, true},        // beaten before: neither
      {true, 9999, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topScore);
    Front game;
    game.start();
    game.toPlay();
    GameObjClass& g = game.g();
    g.pMiniGameNPCScoreBeaten = c.beatenBefore;
    g.pMiniGameTopScore = 9999;
    // Cleared so that an event seen later can only come from the return, not from the opening of
    // the new game.
    g.pEventID = 0;
    uint32_t music = g.pSoundChannel1.id();
    auto* player = g.pActiveCharacterClassRef;
    // Position and countdown are noted before the hand-off, since coming back from the mini-game
    // must not move the player or count as a room entry.
    const double x = player->pWorldX;
    const int32_t countdown = g.pIntermission_Countdown;

    g.pFrontend_Status = "FadeOutToMiniGame";
    g.gGame_Status = "Frontend";
    ASSERT_TRUE(game.runUntil("InitMiniGame"));
    EXPECT_FALSE(game.game->sound.isPlaying(music));
    EXPECT_EQ(game.at("black_screen")->alpha, 1);
    game.frame();
    EXPECT_EQ(game.state(), "MiniGame");
    ASSERT_NE(g.pMiniGameObj, nullptr);
    EXPECT_EQ(g.pMiniGameObj->pTotalScore, 9999);
    EXPECT_EQ(game.at("black_screen")->x, 800);
    EXPECT_EQ(game.at("black_screen")->alpha, 0);
    EXPECT_TRUE(game.at("arcadezcr")->visible);

    // The mini-game hands back at its clean-up; the front end does not call it.
    g.pMiniGameTopScore = c.topScore;
    g.pFrontend_Status = "FadeOutMiniGame";
    game.frame();
    // One frame into the fade the event is still unset. It appears by the time FadeInRoom is
    // reached, so it is raised behind the black screen.
    EXPECT_EQ(g.pEventID, 0);
    ASSERT_TRUE(game.runUntil("FadeInRoom"));
    EXPECT_FALSE(game.at("arcadezcr")->visible);
    EXPECT_EQ(g.pEventID, c.event);
    EXPECT_EQ(g.pMiniGameNPCScoreBeaten, c.beatenAfter);
    // The theme that the room table gives to GameRoom is started again, since the fade to the
    // mini-game stopped the music.
    EXPECT_EQ(game.musicName(), "RoomTheme3MusicSnd");
    EXPECT_DOUBLE_EQ(game.musicVolume(), 0.5);
    ASSERT_TRUE(game.runUntil("GameMap"));
    EXPECT_EQ(player->pWorldX, x);  // play resumes where it was left
    EXPECT_EQ(g.pIntermission_Countdown, countdown);
  }
}

TEST(Credits, EndingMusicOnceScrollToTheEndThenTheLogoForGood) {
  Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();
  uint32_t before = g.pSoundChannel1.id();
  g.pFrontend_Status = "FadeOutToCredits";
  g.gGame_Status = "Frontend";
  ASSERT_TRUE(game.runUntil("InitCredits"));
  EXPECT_DOUBLE_EQ(game.game->sound.volumeOf(before), 0.5);  // no music fade here
  game.frame();
  EXPECT_EQ(game.state(), "FadeInCredits");
  EXPECT_TRUE(game.at("EndingCredits")->visible);
  EXPECT_EQ(game.musicName(), "EndingMusicSnd");
  EXPECT_EQ(game.musicVolume(), 1);
  EXPECT_TRUE(game.game->sound.isPlaying(before));  // plays on to its end
  const auto& calls = game.game->sound.calls();
  // Searches from the newest call backwards, so it finds the play call of the ending music and not
  // those of earlier tracks.
  auto play = std::find_if(calls.rbegin(), calls.rend(), [](const auto& call) {
    return call.kind == hc::RecordingSoundOutput::Kind::Play;
  });
  ASSERT_NE(play, calls.rend());
  // Both 0 and 1 are accepted as a single playing; a higher count would repeat the track.
  EXPECT_LE(play->loops, 1u);  // once

  ASSERT_TRUE(game.runUntil("Credits"));
  EXPECT_EQ(game.at("black_screen")->x, 800);
  hc::DisplayObject* text = game.at("EndingCredits/credits_text");
  double y = text->y;
  game.frame();
  // The text climbs 1 unit per nominal frame, which is 0.99 in a frame of 33 ms.
  EXPECT_NEAR(text->y, y - 0.99, 1e-9);
  // The count is only a guard against an endless loop: 5000 frames allow 4950 units of scrolling.
  // The logo must stay hidden as long as the text is above the limit.
  for (int i = 0; i < 5000 && text->y > -1015; ++i) {
    EXPECT_FALSE(game.at("chatterburg_ending_logo")->visible);
    game.frame();
  }
  EXPECT_LE(text->y, -1015);
  // The text may pass -1015 by less than one step, since the scroll checks its limit between whole
  // steps and does not set the text back.
  EXPECT_GT(text->y, -1015 - 0.99);
  game.frame();
  EXPECT_TRUE(game.at("chatterburg_ending_logo")->visible);
  const double end = text->y;
  // A hundred more frames show that this is a resting state: the text stays put and the front end
  // does not return to the title or to play.
  game.frames(100);
  EXPECT_EQ(text->y, end);
  EXPECT_EQ(game.state(), "Credits");
  EXPECT_EQ(g.gGame_Status, "Frontend");
}

TEST(Credits, EndingMusicSilentWithAudioOff) {
  Front game;
  game.start();
  game.toPlay();
  game.g().pAudioOn = false;
  game.g().pFrontend_Status = "FadeOutToCredits";
  game.g().gGame_Status = "Frontend";
  ASSERT_TRUE(game.runUntil("FadeInCredits"));
  // As with the room themes, audio off means volume 0 on a channel that is started all the same.
  EXPECT_EQ(game.musicName(), "EndingMusicSnd");
  EXPECT_EQ(game.musicVolume(), 0);
}
