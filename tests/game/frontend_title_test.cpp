// The title screen: promotion code record, title set-up, the menu and its
// Continue and Clear save data rules, the achievement list, the title
// animation, and a new game's board set-up frame by frame.
#include <cctype>

#include "game/FrontendFixture.h"
#include "support/Records.h"

using namespace fronttest;

namespace {

// The length is counted in bytes, not characters, so a code with a two-byte letter can have the
// right size and must fail on its characters instead.
bool TenLettersAndDigits(const std::string& code) {
  if (code.size() != 10) return false;
  // Taken as unsigned char because std::isalnum is undefined for negative values, which bytes
  // above 127 would be where char is signed.
  for (unsigned char c : code)
    if (!std::isalnum(c)) return false;
  return true;
}

// Without a record this gives a JSON null, which equals no expected object, so a code that was not
// stored fails the comparison. A stored text that is not JSON makes parse throw.
nlohmann::json StoredPromo(const std::filesystem::path& dir) {
  auto text = hc::test::loadRecord(dir, "ChatterburgMMOFreeCode");
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

}  // namespace

TEST(PromoCode, FirstStartMakesAndFlushesACodeLaterStartsReadIt) {
  Front first;
  // The argument seeds the random numbers, so the later start with 12 would come to a different
  // code if it made its own.
  first.start(11);
  first.toTitle();
  std::string code = first.g().pChatterburgPromoCode;
  EXPECT_TRUE(TenLettersAndDigits(code)) << code;
  first.game.reset();  // every write on disk
  EXPECT_EQ(StoredPromo(first.dir.path), nlohmann::json({{"pChatterburgPromoCode", code}}));

  // Another seed would make another code: the stored one is read instead.
  Front later;
  // The second game has a record directory of its own, so the record of the first is copied over
  // before the start, which is when it has to be in place.
  later.storeRecord("ChatterburgMMOFreeCode", StoredPromo(first.dir.path).dump());
  later.start(12);
  later.toTitle();
  EXPECT_EQ(later.g().pChatterburgPromoCode, code);
}

TEST(PromoCode, AnUnusableStoredCodeIsReplacedAndStored) {
  struct Case {
    const char* record;
    bool kept;
  } cases[] = {
      {R"({"pChatterburgPromoCode":"Ab3dE6gH9k"})", true},
      {R"({"pChatterburgPromoCode":"0123456789"})", true},
      {R"({"pChatterburgPromoCode":"Ab3dE6gH9"})", false},    // 9 characters
      {R"({"pChatterburgPromoCode":"Ab3dE6gH9kL"})", false},  // 11
      {R"({"pChatterburgPromoCode":"Ab3dE&gH9k"})", false},   // would change the link's query
      {R"({"pChatterburgPromoCode":"Ab3dE gH9k"})", false},
      {R"({"pChatterburgPromoCode":"Ab3d\u00e96gH9"})", false},
      {R"({"pChatterburgPromoCode":1234567890})", false},
      {R"({"pChatterburgPromoCode":null})", false},
      {R"({"somethingElse":"Ab3dE6gH9k"})", false},
      {R"(not json at all)", false},
  };
  for (const Case& c : cases) {
    Front game;
    game.storeRecord("ChatterburgMMOFreeCode", c.record);
    game.start();
    game.toTitle();
    const std::string code = game.g().pChatterburgPromoCode;
    EXPECT_TRUE(TenLettersAndDigits(code)) << c.record << " gave " << code;
    // Only a kept code can be compared with the record; a replaced one is random, so its form is
    // all that can be checked.
    if (c.kept) EXPECT_EQ(code, nlohmann::json::parse(c.record)["pChatterburgPromoCode"]);
    // Ends the game so that its writes are on disk before the file is read. `game.dir` belongs to
    // the fixture and outlives it.
    game.game.reset();
    // The whole record is compared, so a replacement must also drop foreign keys such as
    // somethingElse.
    EXPECT_EQ(StoredPromo(game.dir.path), nlohmann::json({{"pChatterburgPromoCode", code}}))
        << c.record;
  }
}

TEST(TitleSetUp, StatesMusicHiddenPageAndRouting) {
  Front game;
  game.start();
  ASSERT_TRUE(game.runUntil("preTitleScreen-1"));
  EXPECT_EQ(game.main().currentFrame(), 3);
  // The last state appears twice because preTitleScreen-1-4 is where the title waits for a tap: a
  // further frame must not leave it.
  const char* expected[] = {"preTitleScreen-1-1", "preTitleScreen-1-2", "preTitleScreen-1-3",
                            "preTitleScreen-1-4", "preTitleScreen-1-4"};
  for (const char* s : expected) {
    game.frame();
    EXPECT_EQ(game.state(), s);
  }
  // Checked only after the set-up states have run, as the music and the hidden menu page are
  // results of them.
  EXPECT_EQ(game.musicName(), "TitleScreenMusicSnd");
  EXPECT_DOUBLE_EQ(game.musicVolume(), 0.5);
  EXPECT_TRUE(game.musicPlaying());
  for (const char* hidden :
       {"newgame_button", "continue_button", "achievement_button", "achievement_list"})
    EXPECT_FALSE(game.at(hidden)->visible) << hidden;
  for (const char* routed :
       {"play_button", "newgame_button", "continue_button", "achievement_button",
        "achievement_list/achievement_back_button", "achievement_list/clear_achievements",
        "free_mmo_button_A", "audio_icon"})
    EXPECT_TRUE(game.at(routed)->hasEventListener(hc::PointerEventType::Down)) << routed;
  EXPECT_TRUE(game.clip("audio_icon")->buttonMode);
  // Without a save there is nothing to clear.
  EXPECT_FALSE(game.g().pGameSavePresent);
  EXPECT_FALSE(game.at("clear_save_data")->hasEventListener(hc::PointerEventType::Click));
}

namespace {

// One path through the menu. A clear can come before Play, after it, or both, and the last two
// fields say how Continue must look and act in the end.
struct MenuCase {
  const char* name;
  bool save;
  bool clearFirst;       // Clear save data clicked on the first page
  bool clearAfterPlay;   // ... or on the second
  double continueAlpha;  // after Play (and a clear)
  // Whether a tap on Continue leaves the title and sets pContinueGame.
  bool continueActs;
};

}  // namespace

TEST(TitleMenu, ADamagedSaveOffersNoContinue) {
  // Each would start a Continue with an empty or half-read flat.
  for (const char* text :
       {R"({"pActiveLevel":"Kitchen"})",
        R"({"pNextLevel":7,"pEntity_RegistryList":{},"pRoomObject_RegistryList":{}})",
        R"({"pEntity_RegistryList":[],"pRoomObject_RegistryList":{}})", "not a record at all"}) {
    SCOPED_TRACE(text);
    Front game;
    // The four texts fail in different ways: both registries absent, a room name that is a number,
    // a registry that is a list instead of an object, and text that is not JSON. None may count as
    // a save.
    game.storeRecord("HousecrashSave", text);
    game.start();
    game.toTitle();
    EXPECT_FALSE(game.g().pGameSavePresent);
    game.tap("play_button");
    // Alpha 0.4 is the look of a disabled button, and buttonMode is off to match.
    EXPECT_EQ(game.at("continue_button")->alpha, 0.4);
    EXPECT_FALSE(game.clip("continue_button")->buttonMode);
  }
}

TEST(TitleMenu, ContinueAndClearSaveDataFollowWhetherContinueIsEnabled) {
  const MenuCase cases[] = {
      {"no save", false, false, false, 0.4, false},
      {"no save, Clear save data clicked", false, true, true, 0.4, false},
      {"save", true, false, false, 1, true},
      {"save cleared on the first page", true, true, false, 0.4, false},
      {"save cleared after Play", true, false, true, 0.4, false},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    Front game;
    // The smallest record that counts as a save: a room name and the two registries as objects,
    // even empty ones.
    if (c.save)
      game.storeRecord(
          "HousecrashSave",
          R"({"pActiveLevel":"Kitchen","pEntity_RegistryList":{},"pRoomObject_RegistryList":{}})");
    game.start();
    game.toTitle();
    // The flag is set at the title from the record, before any button is tapped.
    EXPECT_EQ(game.g().pGameSavePresent, c.save);
    // On the first page it already looks as it acts.
    EXPECT_EQ(game.at("clear_save_data")->alpha, c.save ? 1 : 0.4);
    EXPECT_EQ(game.clip("clear_save_data")->buttonMode, c.save);
    // In the case without a save this tap lands on a button that is already disabled and must
    // change nothing.
    if (c.clearFirst) game.tap("clear_save_data");
    // Play opens the second page, so a clear made on the first page has to carry over to the
    // Continue button that appears only now.
    game.tap("play_button");
    if (c.clearAfterPlay) game.tap("clear_save_data");
    // A second click on a cleared button does nothing more.
    if (c.clearFirst || c.clearAfterPlay) game.tap("clear_save_data");
    // A clear takes the save out of the record.
    EXPECT_EQ(game.g().GameSavePresent(), c.save && !c.clearFirst && !c.clearAfterPlay);

    for (const char* gone : {"play_button", "free_mmo_button", "credit_text", "free_mmo_button_A",
                             "free_mmo_button_B", "free_mmo_button_proxy"})
      EXPECT_FALSE(game.at(gone)->visible) << gone;
    for (const char* shown : {"newgame_button", "continue_button", "achievement_button"})
      EXPECT_TRUE(game.at(shown)->visible) << shown;
    EXPECT_EQ(game.at("newgame_button")->alpha, 1);
    EXPECT_EQ(game.at("achievement_button")->alpha, 1);
    EXPECT_EQ(game.at("continue_button")->alpha, c.continueAlpha);
    // Clear save data dims together with Continue, since both depend on the same save: 1 with one,
    // 0.4 without.
    EXPECT_EQ(game.at("clear_save_data")->alpha, c.continueAlpha);
    EXPECT_EQ(game.clip("continue_button")->buttonMode, c.continueActs);
    // The flag keeps its value for the run; only Continue's enabled state goes.
    EXPECT_EQ(game.g().pGameSavePresent, c.save);

    // Tapped in all cases. A disabled Continue must leave the title waiting, pContinueGame false
    // and the loading text hidden.
    game.tap("continue_button");
    EXPECT_EQ(game.state(), c.continueActs ? "preBoardSetup-1" : "preTitleScreen-1-4");
    EXPECT_EQ(game.g().pContinueGame, c.continueActs);
    // The record names the Kitchen, yet a continued game is set to Room1. Where Continue did
    // nothing, the room is still the Hallway of a fresh start.
    EXPECT_EQ(game.g().pActiveLevel, c.continueActs ? "Room1" : "Hallway");  // the save loaded
    EXPECT_EQ(game.at("title_screen_loading")->alpha, c.continueActs ? 1 : 0);
    if (!c.continueActs) {
      // New Game still works.
      game.tap("newgame_button");
      EXPECT_EQ(game.state(), "preBoardSetup-1");
      EXPECT_FALSE(game.g().pContinueGame);
    }
  }
}

TEST(TitleMenu, AchievementListOpensClosesAndNewGameStillStarts) {
  Front game;
  game.storeRecord(
      "HousecrashSave",
      R"({"pActiveLevel":"Room1","pEntity_RegistryList":{},"pRoomObject_RegistryList":{}})");
  // One achievement is unlocked beforehand, so that the list has both kinds of box to show: frame
  // 2 for unlocked and frame 1 for locked.
  game.storeRecord("HousecrashAchievements", R"({"pAchievementObjList":{"TopGun":true}})");
  game.start();
  game.toTitle();
  EXPECT_TRUE(game.g().IsAchievementUnlocked("TopGun"));  // read at the title
  // A lambda, so that the frame is read afresh at each call, before and after the clear.
  auto topGunBox = [&] { return game.clip("achievement_list/box9")->currentFrame(); };
  game.tap("play_button");
  game.tap("achievement_button");
  EXPECT_EQ(game.state(), "achievement_list");
  for (const char* hidden :
       {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
    EXPECT_FALSE(game.at(hidden)->visible) << hidden;
  EXPECT_TRUE(game.at("achievement_list")->visible);
  EXPECT_EQ(game.at("achievement_list")->alpha, 1);
  EXPECT_EQ(topGunBox(), 2);  // the list shows what is unlocked
  EXPECT_EQ(game.clip("achievement_list/box1")->currentFrame(), 1);

  // The clear has to reach three places: the unlocked state in memory, the stored record and the
  // boxes on the open list.
  game.tap("achievement_list/clear_achievements");
  EXPECT_FALSE(game.g().IsAchievementUnlocked("TopGun"));
  EXPECT_EQ(game.g().platform().records.getLocal("HousecrashAchievements").size(), 0u);
  EXPECT_EQ(topGunBox(), 1);  // and shows it again at once

  game.tap("achievement_list/achievement_back_button");
  EXPECT_EQ(game.state(), "achievement_list");  // the title keeps waiting
  EXPECT_FALSE(game.at("achievement_list")->visible);
  EXPECT_EQ(game.at("achievement_list")->alpha, 0);
  for (const char* shown :
       {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
    EXPECT_TRUE(game.at(shown)->visible) << shown;

  // The state is still achievement_list here, so New Game must also start from that state and not
  // only from preTitleScreen-1-4.
  game.tap("newgame_button");
  EXPECT_EQ(game.state(), "preBoardSetup-1");
  EXPECT_TRUE(game.runUntil("GameMap", 60));
}

TEST(TitleAnimation, ZoomsFadesAndGrowsToItsLimitsOnlyOnTheTitleFrame) {
  Front game;
  game.start();
  game.toTitle();
  auto* bg = game.at("title_bg");
  auto* blur = game.at("title_bg_blur");
  auto* ruro = game.at("title_ruro");
  auto* zeva = game.at("title_zevavavi");
  // The starting values come from the clips themselves, so the checks below measure one step and
  // do not depend on where the stage places things.
  double bg0 = bg->scaleX, ruroX = ruro->x, zevaX = zeva->x, ruroScale = ruro->scaleX;
  game.frame();
  // Amounts per nominal frame, scaled by the 33 ms frame.
  EXPECT_NEAR(bg->scaleX, bg0 - 0.0005 * 0.99, 1e-12);
  EXPECT_EQ(bg->scaleY, bg->scaleX);
  EXPECT_NEAR(ruro->scaleX, ruroScale + 0.001 * 0.99, 1e-12);
  // The two figures drift apart: title_ruro to the left and title_zevavavi to the right.
  EXPECT_LT(ruro->x, ruroX);
  EXPECT_GT(zeva->x, zevaX);

  // Long enough for all of them to reach their limits: at 0.001 per nominal frame, 3000 frames of
  // 33 ms would add 2.97 to a scale.
  game.frames(3000);
  // An exact comparison, which holds only because the scale is set to 0.8 at the limit instead of
  // stopping wherever the last step fell.
  EXPECT_EQ(bg->scaleX, 0.8);
  EXPECT_EQ(bg->scaleY, 0.8);
  // The glow is set back to 1 only once it is above 1, so it steps between 1
  // and one step more, which draws the same.
  EXPECT_GE(blur->alpha, 1);
  EXPECT_LE(blur->alpha, 1 + 0.005 * 0.99 + 1e-12);
  EXPECT_EQ(ruro->scaleX, 1);
  EXPECT_EQ(zeva->scaleY, 1);
  double stoppedAt = ruro->x;
  game.frames(10);
  EXPECT_EQ(ruro->x, stoppedAt);  // at full size it no longer moves
}

TEST(NewGame, ReachesTheFirstFadeInStepInTheSeventhFrame) {
  Front game;
  game.start();
  game.toTitle();
  // Kept to show at the end that the Hallway goes on with this very channel, not with the same
  // track started again.
  uint32_t titleMusic = game.g().pSoundChannel1.id();
  game.tap("play_button");
  game.tap("newgame_button");
  EXPECT_EQ(game.at("title_screen_loading")->alpha, 1);
  // The tap itself sets preBoardSetup-1. Six frames then pass through these states one at a time,
  // so a step that is added, merged or reordered fails here at its own name.
  const char* after[] = {"preBoardSetup-1a", "preBoardSetup-2", "preBoardSetup-3a",
                         "preBoardSetup-3",  "preBoardSetup-5", "FadeInRoom"};
  for (const char* s : after) {
    game.frame();
    ASSERT_EQ(game.state(), s);
  }
  GameObjClass& g = game.g();
  hc::DisplayObject* black = game.at("black_screen");
  EXPECT_EQ(black->alpha, 1);  // not yet faded
  game.frame();                // the seventh
  EXPECT_LT(black->alpha, 1);
  // During the fade the black clip lies at x -100 and lets the mouse through. Once play starts it
  // is parked at x 800 with alpha 0.
  EXPECT_EQ(black->x, -100);
  EXPECT_FALSE(black->mouseEnabled);

  EXPECT_EQ(game.main().currentLabel(), "gameboard");
  ASSERT_NE(g.pActiveCharacterClassRef, nullptr);
  ASSERT_NE(g.pRunningMateClassRef, nullptr);
  EXPECT_EQ(g.pActiveCharacterClassRef->pWorldX, 280);
  EXPECT_EQ(g.pActiveCharacterClassRef->pWorldZ, 375);
  // The mate starts directly behind the player: the same x, and a depth of 375 - 50 = 325.
  EXPECT_EQ(g.pRunningMateClassRef->pWorldX, 280);
  EXPECT_EQ(g.pRunningMateClassRef->pWorldZ, 325);
  EXPECT_EQ(g.gamemap, game.at("gamemap"));
  hc::DisplayObject* hallway = game.at("gamemap/hallway_bg");
  EXPECT_TRUE(hallway->visible);
  EXPECT_EQ(g.gamemap->getChildIndex(hallway), 0);
  for (const char* other : {"gamemap/room1_bg", "gamemap/kitchen_bg", "gamemap/gameroom_bg"})
    EXPECT_FALSE(game.at(other)->visible) << other;
  EXPECT_EQ(g.pActiveCollisionMap, game.at("hallway_collis_map"));
  // Comparing with a list of one clip proves that the Hallway has this teleport and no other.
  EXPECT_EQ(g.pActiveTeleportList, std::vector<com::housecrash::ClipRef<hc::DisplayObject>>{
                                       game.at("gamemap/hallway_teleport01")});
  for (const char* hidden : {"arcadezcr", "EndingCredits", "chatterburg_ending_logo", "quit_popup",
                             "inventory", "options_menu_bg", "hint_button",
                             "zevavavi_patience_header", "zevavavi_heart1", "zevavavi_heart6"})
    EXPECT_FALSE(game.at(hidden)->visible) << hidden;
  EXPECT_EQ(game.at("options_menu_bg")->y, 490);
  EXPECT_EQ(g.pOptionsMenuState, "1");
  EXPECT_TRUE(g.pRetrievedStoryEntitiesXML && g.pRetrievedStoryEventsXML);
  EXPECT_EQ(g.pEventID, 100100);
  EXPECT_TRUE(game.at("inventory/slot_1")->hasEventListener(hc::PointerEventType::Down));
  // The Hallway keeps the title music, and nothing counts down.
  EXPECT_EQ(g.pSoundChannel1.id(), titleMusic);
  EXPECT_EQ(g.pIntermission_Countdown, 5);
  for (const char* routed :
       {"ui_chat_bubble", "ui_chat_bubble/ui_chat_bubble_text", "ui_chat_bubble/ui_chat_skip_text",
        "quit_popup/pagebox/quityes", "quit_popup/pagebox/quitno", "hint_button",
        "chatterburg_logo", "chatterburg_ending_logo", "options_menu_bg/options_menu_key_talk"})
    EXPECT_TRUE(game.at(routed)->hasEventListener(hc::PointerEventType::Down)) << routed;
  EXPECT_TRUE(game.at("dpad/dpadup")->hasEventListener(hc::PointerEventType::Up));

  // At 33 ms the fade-in takes 21 frames, one of which has already run, so 30 is enough with some
  // to spare.
  ASSERT_TRUE(game.runUntil("GameMap", 30));
  EXPECT_EQ(g.gGame_Status, "GameMap");
  EXPECT_EQ(black->x, 800);
  EXPECT_EQ(black->alpha, 0);
}

TEST(ContinueGame, ResumesInRoom1WithTheMetersAndCountsTheEntry) {
  Front game;
  // The save holds one clip change, room1_couch2 moved to x 5, so that applying saved changes can
  // be seen on the stage.
  game.storeRecord(
      "HousecrashSave",
      R"({"pActiveLevel":"Kitchen","pEntity_RegistryList":{},"pRoomObject_RegistryList":{},
                       "pSceneClipSaveList":{"room1_couch2":{"Parent":"Gamemap","Name":"room1_couch2","Posx":5}}})");
  game.storeRecord("HousecrashAchievements", R"({"pAchievementObjList":{"TopGun":true}})");
  game.start();
  game.toTitle();
  GameObjClass& g = game.g();
  game.tap("play_button");
  game.tap("continue_button");
  // What the save's loading leaves: the room is always Room1.
  g.pActiveLevel = "Room1";
  // Set after the tap on Continue, so the frames that build the board find these numbers when they
  // fill the headers.
  g.pHousecrashCount = 31;
  g.pApartmentCleanCount = 10;
  // The path parts from a new game's at the fifth state: ChangeRoom1 in place of preBoardSetup-5.
  // Continuing thus goes through an ordinary room change, which is why the room's own music starts
  // and the entry is counted.
  const char* after[] = {"preBoardSetup-1a", "preBoardSetup-2", "preBoardSetup-3a",
                         "preBoardSetup-3",  "ChangeRoom1",     "FadeInRoom"};
  for (const char* s : after) {
    game.frame();
    ASSERT_EQ(game.state(), s);
  }
  // The achievements and the save are read, and the saved clip changes applied again.
  EXPECT_TRUE(g.IsAchievementUnlocked("TopGun"));
  EXPECT_EQ(g.pSceneClipSaveList.count("room1_couch2"), 1u);
  EXPECT_EQ(g.gamemap->getChildByName("room1_couch2")->x, 5);
  EXPECT_TRUE(game.at("inventory/slot_1")->hasEventListener(hc::PointerEventType::Down));
  EXPECT_TRUE(g.pHCMMeterOn && g.pPatienceMeterOn && g.pACMMeterOn);
  // The first header shows the count of 31 as it stands, the second turns the 10 into a
  // percentage.
  EXPECT_EQ(dynamic_cast<hc::TextField*>(game.at("housecrash_header/text"))->text, "31");
  EXPECT_EQ(dynamic_cast<hc::TextField*>(game.at("apartment_header/text"))->text, "21% Clean");
  for (int i = 1; i <= 6; ++i)
    EXPECT_FALSE(game.at("zevavavi_heart" + std::to_string(i))->visible) << i;
  EXPECT_TRUE(game.at("zevavavi_patience_header")->visible);  // left as placed
  // Read on reaching FadeInRoom, before a frame of the fade has run.
  EXPECT_TRUE(game.at("black_screen")->mouseEnabled);

  auto& player = *g.pActiveCharacterClassRef;
  EXPECT_EQ(player.pWorldX, 521);
  EXPECT_EQ(player.pWorldZ, 582);
  EXPECT_EQ(player.pAction, "sb");
  // The mate is put at the player's rear point. That point is a flat pair, so its y is the depth
  // and is compared with pWorldZ.
  EXPECT_EQ(g.pRunningMateClassRef->pWorldX, player.pRearPos.x);
  EXPECT_EQ(g.pRunningMateClassRef->pWorldZ, player.pRearPos.y);
  EXPECT_EQ(g.pActiveCollisionMap, game.at("room1_collis_map"));
  EXPECT_EQ(g.pActiveTeleportList.size(), 4u);
  EXPECT_EQ(game.musicName(), "RoomTheme1MusicSnd");
  EXPECT_TRUE(game.at("hint_button")->visible);
  // The new game's 5 less this one entry, as ChangeRoom1 counts it.
  EXPECT_EQ(g.pIntermission_Countdown, 4);
  EXPECT_EQ(g.pEventID, 0);  // no opening event
}
