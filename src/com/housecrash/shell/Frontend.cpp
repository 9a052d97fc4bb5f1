/*
 * Runs the game outside normal play: title, board set-up, room changes, the way into and out of
 * the mini-game, and the credits. Frontend() is a state machine keyed by the string
 * pFrontend_Status; each call runs one branch, which does its work and usually names the next
 * state. The set-up steps must keep their order, since later ones look up clips and read data that
 * earlier ones put in place. Room changes pass through a black cover clip, and the room's clips,
 * music channel and arrival point are shared through GameObjClass fields.
 */
#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/RunningMate.h"
#include "com/housecrash/shell/RoomTable.h"
#include "platform/Debug.h"
#include "platform/TextField.h"

namespace com::housecrash {
namespace {

constexpr uint32_t kLoopForever = std::numeric_limits<uint32_t>::max();
constexpr double kRoomMusicVolume = 0.5;
constexpr double kCreditsEndY = -1015;
constexpr std::string_view kPromoRecord = "ChatterburgMMOFreeCode";
constexpr std::string_view kPromoKey = "pChatterburgPromoCode";

void trace(std::string_view what) {
  hc::debug::trace("frontend", what);
}

// The front end's clips are the title's and the board's own art: every one
// of them is there on the frame that uses it.
void SetVisible(const hc::DisplayObjectContainer* parent, std::string_view name, bool visible) {
  if (auto clip = FindClip(parent, name, Lookup::Required)) clip->visible = visible;
}

// A null clip is skipped, so callers can pass a failed lookup straight in. The listener holds the
// game by reference, so the game must outlive the clips routed here. Adding the same name for the
// same event again has no further effect, which lets set-up run more than once.
void Route(GameObjClass& game, hc::DisplayObject* clip, hc::PointerEventType type) {
  if (!clip) return;
  clip->addEventListener(type, "GeneralButtonBehavior",
                         [&game](const hc::PointerEvent& e) { game.GeneralButtonBehavior(e); });
}

void Route(GameObjClass& game, const hc::DisplayObjectContainer* parent, std::string_view path,
           hc::PointerEventType type) {
  Route(game, FindClip(parent, path, Lookup::Required).get(), type);
}

// Shows the hand cursor over the clip and makes it act as a button.
void MakeButton(hc::DisplayObject* clip) {
  if (auto* c = clip ? clip->asContainer() : nullptr) {
    c->buttonMode = true;
    c->useHandCursor = true;
  }
}

// Exactly ten characters, all letters or digits: "abc123" fails on length and "abcde-1234" on the
// hyphen. The lambda takes unsigned char because isalnum is undefined for negative char values.
bool ValidPromoCode(const nlohmann::json& value) {
  if (!value.is_string()) return false;
  const std::string& code = value.get_ref<const std::string&>();
  return code.size() == 10 &&
         std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalnum(c); });
}

hc::MovieClip* GameMapOfMain(const GameObjClass& game) {
  return FindClip<hc::MovieClip>(game.MainObj, "gamemap", Lookup::Required).get();
}

void HideRoomBackgrounds(const hc::MovieClip* map) {
  for (const RoomSetupEntry& row : RoomSetupTable()) SetVisible(map, row.background, false);
}

// The background, collision clip and teleports of the row take effect.
void ApplyRoomClips(GameObjClass& game, const RoomSetupEntry& row, hc::MovieClip* map) {
  // Index 0 puts the background beneath the map's other children, so it cannot cover characters or
  // objects. The caller hides all backgrounds first; this function only shows one.
  if (auto bg = FindClip(map, row.background, Lookup::Required)) {
    bg->visible = true;
    map->setChildIndex(bg.get(), 0);
  }
  // The collision clip is looked up under the main clip, while the background and the teleports
  // belong to the map. This field and the teleport list hold raw pointers that do not keep the
  // clips alive.
  game.pActiveCollisionMap = FindClip(game.MainObj, row.collision, Lookup::Required).get();
  game.pActiveTeleportList.clear();
  for (std::string_view name : row.teleports) {
    if (name.empty()) continue;
    if (auto t = FindClip(map, name, Lookup::Required)) game.pActiveTeleportList.push_back(t.get());
  }
}

// Arrival of both characters at the room-change request's point.
void PlaceCharacters(GameObjClass& game, bool setAction) {
  // The point is read as x, y, z, so fewer than three values cannot place anyone.
  if (game.pActiveTeleportPos.size() < 3) {
    trace("no arrival point: characters stay where they are");
    return;
  }
  const std::vector<double>& pos = game.pActiveTeleportPos;
  if (ClientCharacter* player = game.pActiveCharacterClassRef) {
    player->pAction = setAction ? game.pActiveTeleportAction : "sb";
    player->SetWorldPosition(pos[0], pos[1], pos[2]);
    player->centerMap();
    // The order counts: the rear point has to be worked out after the player has moved, because
    // the mate is placed on it just below.
    player->SetRearPosition();
    player->Animate();
    if (RunningMate* mate = game.pRunningMateClassRef) {
      // Waypoints collected before the move belong to the old position, so they are dropped before
      // the mate is placed.
      mate->pWaypoints_List.clear();
      mate->pAction = player->pAction;
      // The rear point's y is a world Z.
      mate->SetWorldPosition(player->pRearPos.x, pos[1], player->pRearPos.y);
      mate->Animate();
    }
  }
}

// Only the arrow flags are cleared; the W, A, S and D flags keep their values.
void ReleaseArrows(GameObjClass& game) {
  game.arrowLeft = false;
  game.arrowRight = false;
  game.arrowUp = false;
  game.arrowDown = false;
}

}  // namespace

// ----- Fades -------------------------------------------------------------------------------

hc::DisplayObject* GameObjClass::BlackScreen() {
  return KeptClip(pFrontendClips.black_screen, MainObj, "black_screen");
}

// Uses the map field once set and otherwise asks the timeline. The result is null when the current
// frame has no map, so callers have to test it.
hc::MovieClip* GameObjClass::RoomMap() const {
  return gamemap ? gamemap.get()
                 : FindClip<hc::MovieClip>(MainObj, "gamemap", Lookup::Optional).get();
}

// Moves the cover one step towards opaque and returns true once it is there, so the caller repeats
// the call each frame. With a step of 0.05, a clear cover needs about twenty calls. withMusic
// lowers the room music alongside; without it the channel keeps its volume.
bool GameObjClass::FadeToBlack(bool withMusic) {
  if (withMusic && pSoundChannel1)
    pSoundChannel1.setVolume(std::max(0.0, pSoundChannel1.volume() - Translate_Increment(0.025)));
  hc::DisplayObject* black = BlackScreen();
  // Without the cover there is nothing to wait for.
  if (!black) return true;
  black->x = -100;
  // The clamp makes the alpha land on 1 itself, which the equality test below relies on.
  black->alpha = std::min(1.0, black->alpha + Translate_Increment(0.05));
  return black->alpha == 1;
}

bool GameObjClass::FadeFromBlack() {
  hc::DisplayObject* black = BlackScreen();
  if (!black) return true;
  black->x = -100;
  // Clamped at 0 for the same reason: the fade ends on an exact comparison.
  black->alpha = std::max(0.0, black->alpha - Translate_Increment(0.05));
  return black->alpha == 0;
}

// ----- Title ---------------------------------------------------------------------------------

void GameObjClass::LoadPromoCode() {
  // A valid stored code is kept, so the player sees the same one on later runs. An empty record, a
  // missing key or a malformed value leads to a new code.
  hc::SharedRecord& record = platform_->records.getLocal(kPromoRecord);
  if (record.size() > 0) {
    auto it = record.data.find(kPromoKey);
    if (it != record.data.end() && ValidPromoCode(*it)) {
      pChatterburgPromoCode = it->get<std::string>();
      return;
    }
    // A code that is not ten letters and digits would go into a web link.
    trace("promotion code record unusable: a new code replaces it");
  }
  pChatterburgPromoCode = generateRandomString(10);
  // Starting from an empty object drops whatever the record held. It also makes the string key
  // below valid, since nlohmann::json throws when a value such as an array is indexed by a string.
  record.data = nlohmann::json::object();
  record.data[std::string(kPromoKey)] = pChatterburgPromoCode;
  if (!record.flush()) trace("promotion code not stored: it serves this run only");
}

void GameObjClass::SetUpTitleControls() {
  using hc::PointerEventType;
  for (const char* name :
       {"play_button", "newgame_button", "continue_button", "achievement_button",
        "achievement_list/achievement_back_button", "achievement_list/clear_achievements",
        "free_mmo_button_A", "audio_icon"})
    Route(*this, MainObj, name, PointerEventType::Down);
  MakeButton(FindClip(MainObj, "audio_icon", Lookup::Required).get());

  // A damaged record is no save: Continue would start a flat with nothing in it.
  if (GameSavePresent()) {
    // The clear button is routed only when a save exists, so without one a click on it does
    // nothing.
    pGameSavePresent = true;
    pContinueEnabled = true;
    Route(*this, MainObj, "clear_save_data", PointerEventType::Click);
  }
  // It looks as it acts from the first page on, as the menu after Play shows it.
  if (auto clear = FindClip<hc::MovieClip>(MainObj, "clear_save_data", Lookup::Required)) {
    clear->alpha = pContinueEnabled ? 1 : 0.4;
    clear->buttonMode = clear->useHandCursor = pContinueEnabled;
  }
  LoadGameAchievements();
}

void GameObjClass::TitleScaleGraphics() {
  // GameUpdate calls this after every Frontend() step, whatever the state, so this test confines
  // the animation to the one frame that shows the title art.
  if (MainObj->currentFrame() != 3) return;
  FrontendClips& k = pFrontendClips;
  if (hc::DisplayObject* bg = KeptClip(k.title_bg, MainObj, "title_bg")) {
    // The background shrinks towards 0.8 and stays there. From a scale of 1, steps of 0.0005 take
    // about 400 calls.
    double scale = bg->scaleX - Translate_Increment(0.0005);
    if (scale <= 0.8) scale = 0.8;
    bg->scaleX = bg->scaleY = scale;
  }
  if (hc::DisplayObject* blur = KeptClip(k.title_bg_blur, MainObj, "title_bg_blur")) {
    if (blur->alpha > 1)
      blur->alpha = 1;
    else
      blur->alpha += Translate_Increment(0.005);
  }
  auto grow = [this](hc::DisplayObject* clip, double driftX) {
    if (!clip) return;
    double scale = clip->scaleX + Translate_Increment(0.001);
    // The sideways drift is applied only while the clip still grows, so both stop together and the
    // clip comes to rest at full size.
    if (scale >= 1)
      scale = 1;
    else
      clip->x += Translate_Increment(driftX);
    clip->scaleX = clip->scaleY = scale;
  };
  grow(KeptClip(k.title_zevavavi, MainObj, "title_zevavavi"), 0.01);
  grow(KeptClip(k.title_ruro, MainObj, "title_ruro"), -0.06);
}

// ----- Board set-up --------------------------------------------------------------------------

void GameObjClass::SetUpBoard() {
  using hc::PointerEventType;
  Main* main = MainObj;
  for (const char* name :
       {"arcadezcr", "EndingCredits", "chatterburg_ending_logo", "quit_popup", "message_status_box",
        "achievement_icon", "progress_saved", "housecrash_header", "apartment_header"})
    SetVisible(main, name, false);
  Route(*this, main, "chatterburg_ending_logo", PointerEventType::Down);

  // The field is set again at the end of a new game's set-up; until then the
  // room map comes from the timeline.
  gamemap = GameMapOfMain(*this);
  // All backgrounds go dark first, so that only the one chosen below remains visible.
  HideRoomBackgrounds(gamemap.get());
  // Only these two levels get their clips here; a continued game in another room gets them from
  // EnterRoom. The lookups are dereferenced untested, so the room table must keep rows named
  // "Hallway" and "Room1".
  if (pActiveLevel == "Hallway") {
    ApplyRoomClips(*this, *FindRoomSetup("Hallway"), gamemap.get());
  } else if (pActiveLevel == "Room1") {
    ApplyRoomClips(*this, *FindRoomSetup("Room1"), gamemap.get());
    // Replaces any arrival point set earlier. A continued game in this room places its characters
    // here, while a new game leaves them at their creation coordinates.
    pActiveTeleportPos = {521, 0, 582};
    pActiveTeleportAction = "sb";
  }

  for (const char* name :
       {"ui_chat_bubble", "ui_chat_bubble/ui_chat_bubble_text", "ui_chat_bubble/ui_chat_skip_text",
        "quit_popup/pagebox/quityes", "quit_popup/pagebox/quitno", "hint_button"})
    Route(*this, main, name, PointerEventType::Down);
  if (auto hint = FindClip<hc::MovieClip>(main, "hint_button", Lookup::Required)) {
    MakeButton(hint.get());
    hint->visible = false;
    hint->gotoAndStop(1);
  }
  // Arrows need the release as well as the press, because walking lasts as long as a direction
  // flag is held.
  for (const char* arrow : {"dpad/dpadleft", "dpad/dpadright", "dpad/dpadup", "dpad/dpaddown"}) {
    Route(*this, main, arrow, PointerEventType::Down);
    Route(*this, main, arrow, PointerEventType::Up);
  }
  Route(*this, main, "chatterburg_logo", PointerEventType::Down);
  MakeButton(FindClip(main, "chatterburg_logo", Lookup::Required).get());
  MakeButton(FindClip(main, "chatterburg_ending_logo", Lookup::Required).get());

  // Both registries are emptied before the story data is requested, so entries from an earlier
  // board do not mix with the new ones.
  pDisplay_Registry_List.clear();
  pNPC_Registry_List.clear();
  GetStoryEntitiesXML();
  GetEventsXML();

  SetVisible(main, "inventory", false);
  if (auto menu = FindClip(main, "options_menu_bg", Lookup::Required)) {
    menu->visible = false;
    menu->y = 490;
  }
  pOptionsMenuState = "1";
  InitOptionsMenuButtons();
  InitInventoryButtons();
}

void GameObjClass::SetUpCharacters() {
  // Player and mate share X 280 and start 50 apart in depth, at Z 375 and 325. The function then
  // splits: a continued game restores its saved state, a new one builds its opening.
  CharacterCreationObject player{.X = 280,
                                 .Y = 0,
                                 .Z = 375,
                                 .spd = 10,
                                 .action = "sf",
                                 .mode = "stand",
                                 .type = "Human",
                                 .theme = "Ruro"};
  pActiveCharacterClassRef = CreateCharacter<ClientCharacter>(this, player);
  CharacterCreationObject mate{
      .X = 280, .Y = 0, .Z = 325, .spd = 10, .action = "sf", .mode = "Follow", .type = "Zevavavi"};
  pRunningMateClassRef = CreateCharacter<RunningMate>(this, mate);

  if (pContinueGame) {
    pHCMMeterOn = true;
    pPatienceMeterOn = true;
    pACMMeterOn = true;
    for (int i = 1; i <= 6; ++i) SetVisible(MainObj, "zevavavi_heart" + std::to_string(i), false);
    if (auto text = FindClip<hc::TextField>(MainObj, "housecrash_header/text", Lookup::Required))
      text->text = std::to_string(pHousecrashCount);
    if (auto text = FindClip<hc::TextField>(MainObj, "apartment_header/text", Lookup::Required))
      text->text = std::to_string(CleanPercent(pApartmentCleanCount)) + "% Clean";
    // With false, both characters take the pose "sb" instead of the stored arrival action.
    // EnterRoom places them again later, that time with the stored action.
    PlaceCharacters(*this, false);
    LoadPuzzleNPCsFromSaveFile();
    LoadGenericNPCsFromSaveFile();
    LoadSceneClipSaveList();
    // Enters after "ChangeRoom", which would overwrite the active level with pNextLevel.
    pFrontend_Status = "ChangeRoom1";
  } else {
    CreateInitialNPCs();
    InitializeRoomObjects();
    InitiateEvent(100100);
    // A new game never passes through EnterRoom here: its first room uses the clips SetUpBoard
    // applied, and the fade-in follows directly after FinishNewBoard.
    pFrontend_Status = "preBoardSetup-5";
  }
}

void GameObjClass::FinishNewBoard() {
  SetVisible(MainObj, "zevavavi_patience_header", false);
  for (int i = 1; i <= 6; ++i) SetVisible(MainObj, "zevavavi_heart" + std::to_string(i), false);
  gamemap = GameMapOfMain(*this);
  // Presses go through the cover to the clips beneath while it is black.
  if (hc::DisplayObject* black = BlackScreen()) black->mouseEnabled = false;
  sortDisplayList();
  platform_->stage.focus = &platform_->stage.root();
}

// ----- Room entry, mini-game, credits ---------------------------------------------------------

void GameObjClass::EnterRoom() {
  // The old music has to be stopped before the channel is reassigned, because giving the field a
  // new channel does not end the sound on the old one.
  pSoundChannel1.stop();
  gamemap = GameMapOfMain(*this);
  HideRoomBackgrounds(gamemap.get());
  if (const RoomSetupEntry* row = FindRoomSetup(pActiveLevel)) {
    ApplyRoomClips(*this, *row, gamemap.get());
    // The row holds a pointer to a member, so each room names the GameObjClass field with its
    // music. A null sound starts nothing. With audio off the music still plays, at volume 0, so
    // AudioOn can bring it back.
    if (const std::shared_ptr<hc::Sound>& music = this->*(row->music))
      pSoundChannel1 = music->play(0, kLoopForever, pAudioOn ? kRoomMusicVolume : 0);
  } else {
    hc::debug::trace("frontend", "no room ", pActiveLevel, ": the last room's clips stay");
  }
  SetVisible(MainObj, "hint_button", true);
  pSoundChannel1.setVolume(pAudioOn ? kRoomMusicVolume : 0);
  if (pEventID == 300000) {
    // The ending moves the player between rooms in silence.
    pSoundChannel1.stop();
    SetVisible(MainObj, "hint_button", false);
  }
  PlaceCharacters(*this, true);

  // The first visit to a room earns up to 100 patience, capped at the maximum: with a maximum of
  // 500, 450 becomes 500 and not 550. Levels already in pLastLevelList earn nothing.
  bool revisit =
      std::find(pLastLevelList.begin(), pLastLevelList.end(), pActiveLevel) != pLastLevelList.end();
  if (!revisit && pZevavavisPatience < pZevavavisPatienceMax)
    pZevavavisPatience = std::min<double>(pZevavavisPatience + 100, pZevavavisPatienceMax);
  ShowHousecrashMeter();
  ShowApartmentMeter();

  // Counts every room entry, even while ads are inactive. After a reset to 20, the twentieth entry
  // brings it to 0 and shows the next ad.
  pIntermission_Countdown -= 1;
  pFrontend_Status = "FadeInRoom";
  if (pAdMobActive && pIntermission_Countdown < 1) {
    // Named first: an ad layer that fails at once writes "FadeInRoom" over it.
    pFrontend_Status = "Intermission";
    showAdMobIntermission();
    pIntermission_Countdown = 20;
  }
}

void GameObjClass::ReturnFromMiniGame() {
  SetVisible(MainObj, "arcadezcr", false);
  // A top score of 10000 starts event 200803 and sets the flag, after which neither event starts
  // again from here. Exactly 9999 starts 200802 and leaves the flag clear, so the score can still
  // be beaten later.
  if (!pMiniGameNPCScoreBeaten && pMiniGameTopScore > 9999) {
    InitiateEvent(200803);
    pMiniGameNPCScoreBeaten = true;
  }
  if (!pMiniGameNPCScoreBeaten && pMiniGameTopScore == 9999) InitiateEvent(200802);
  CheckingAchievements("ArcadeGrandMaster");
  if (RoomTheme3MusicSnd_Snd)
    pSoundChannel1 = RoomTheme3MusicSnd_Snd->play(0, kLoopForever, pAudioOn ? kRoomMusicVolume : 0);
  pFrontend_Status = "FadeInRoom";
}

void GameObjClass::ScrollCredits() {
  FrontendClips& k = pFrontendClips;
  auto* credits = KeptClip(k.ending_credits, MainObj, "EndingCredits");
  hc::DisplayObject* text = KeptClip(k.credits_text, credits, "credits_text");
  if (!text) return;
  // The text moves up until its y reaches -1015 or just passes it; from the next call on, the logo
  // is shown instead.
  if (text->y > kCreditsEndY) {
    text->y -= Translate_Increment(1);
  } else if (hc::DisplayObject* logo =
                 KeptClip(k.ending_logo, MainObj, "chatterburg_ending_logo")) {
    logo->visible = true;
  }
}

// ----- The state machine ------------------------------------------------------------------------

void GameObjClass::Frontend() {
  // This is a reference, so it reads the new state as soon as a branch writes one. The else-if
  // chain still runs a single branch per call, and the new state acts on the next call.
  const std::string& s = pFrontend_Status;
  if (s == "preTitleScreen-1") {
    LoadPromoCode();
    platform_->stage.focus = &platform_->stage.root();
    pFrontend_Status = "preTitleScreen-1-1";
  } else if (s == "preTitleScreen-1-1") {
    if (TitleScreenMusicSnd_Snd)
      pSoundChannel1 = TitleScreenMusicSnd_Snd->play(0, kLoopForever, pAudioOn ? 0.5 : 0);
    pFrontend_Status = "preTitleScreen-1-2";
  } else if (s == "preTitleScreen-1-2") {
    for (const char* name :
         {"newgame_button", "continue_button", "achievement_button", "achievement_list"})
      SetVisible(MainObj, name, false);
    pFrontend_Status = "preTitleScreen-1-3";
  } else if (s == "preTitleScreen-1-3") {
    SetUpTitleControls();
    pFrontend_Status = "preTitleScreen-1-4";
  } else if (s == "preBoardSetup-1") {
    for (const char* name : {"newgame_button", "continue_button", "achievement_button"})
      SetVisible(MainObj, name, false);
    pFrontend_Status = "preBoardSetup-1a";
  } else if (s == "preBoardSetup-1a") {
    // SetUpBoard looks up clips that belong to this frame, so the jump must come before it.
    MainObj->gotoAndStop("gameboard");
    pFrontend_Status = "preBoardSetup-2";
  } else if (s == "preBoardSetup-2") {
    SetUpBoard();
    pFrontend_Status = "preBoardSetup-3a";
    InitializeAdMob();
  } else if (s == "preBoardSetup-3a") {
    // Both story files have to be in before characters, NPCs and events are created; until then
    // the state stays and is tested again on each call.
    if (pRetrievedStoryEntitiesXML && pRetrievedStoryEventsXML)
      pFrontend_Status = "preBoardSetup-3";
  } else if (s == "preBoardSetup-3") {
    SetUpCharacters();
  } else if (s == "preBoardSetup-5") {
    FinishNewBoard();
    pFrontend_Status = "FadeInRoom";
  } else if (s == "FadeOut") {
    if (FadeToBlack(true)) {
      // The room is fully black here, so the bubble and notices can be ended unseen before the
      // next room appears.
      if (ChatBubbleShowsText()) UIChatBubbleState = "5";
      EndFadingNotices();
      pSoundChannel1.stop();
      HideAdMob();
      RefreshAdMob();
      pFrontend_Status = "ChangeRoom";
    }
  } else if (s == "ChangeRoom") {
    pActiveLevel = pNextLevel;
    pFrontend_Status = "ChangeRoom1";
  } else if (s == "ChangeRoom1") {
    EnterRoom();
  } else if (s == "Intermission") {
    WaitForInterstitial();
  } else if (s == "FadeInRoom") {
    if (FadeFromBlack()) {
      // Arrows pressed during the fade would otherwise set the player walking as soon as play
      // begins.
      ReleaseArrows(*this);
      if (hc::DisplayObject* black = BlackScreen()) black->x = 800;
      pFrontend_Status = "GameMap";
      // This hands control to the play branch of GameUpdate. Frontend() is not called from there
      // again until gGame_Status returns to "Frontend".
      gGame_Status = "GameMap";
      ShowAdMob();
    }
  } else if (s == "FadeOutToMiniGame") {
    if (FadeToBlack(true)) {
      pSoundChannel1.stop();
      HideAdMob();
      pFrontend_Status = "InitMiniGame";
    }
  } else if (s == "InitMiniGame") {
    pFrontend_Status = "MiniGame";
    pMiniGameObj = std::make_shared<DuvurevuvRetroClass>(this, pMiniGameTopScore);
    if (hc::DisplayObject* black = BlackScreen()) {
      black->x = 800;
      // The cover is set clear at once with no fade-in, so the fade that ends the mini-game starts
      // from 0 again.
      black->alpha = 0;
    }
    SetVisible(MainObj, "arcadezcr", true);
  } else if (s == "FadeOutMiniGame") {
    if (FadeToBlack(false)) ReturnFromMiniGame();
  } else if (s == "FadeOutToCredits") {
    // The music is left at its volume, unlike in the fade between rooms.
    if (FadeToBlack(false)) pFrontend_Status = "InitCredits";
  } else if (s == "InitCredits") {
    SetVisible(MainObj, "EndingCredits", true);
    // The music before it is not stopped: it plays on to its end.
    if (EndingMusicSnd_Snd) pSoundChannel1 = EndingMusicSnd_Snd->play(0, 0, pAudioOn ? 1 : 0);
    pFrontend_Status = "FadeInCredits";
  } else if (s == "FadeInCredits") {
    if (FadeFromBlack()) {
      if (hc::DisplayObject* black = BlackScreen()) black->x = 800;
      pFrontend_Status = "Credits";
    }
  } else if (s == "Credits") {
    ScrollCredits();
  }
  // "preBoardSetup", "preTitleScreen-1-4", "achievement_list", "MiniGame" and
  // "GameMap" wait for another component to write the state.
}

}  // namespace com::housecrash
