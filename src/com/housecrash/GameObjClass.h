#pragma once
// The single game-state object: every field of the game and its per-frame
// components. The member functions are defined across the subsystem folders:
// shell/ (dispatcher, front end, input, device), world/, story/, interaction/,
// arcade/.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <pugixml.hpp>

#include "platform/Platform.h"

class Main;

namespace com::housecrash {

class ClientCharacter;
class RunningMate;

class GameObjClass {
 public:
  // Registers the dispatcher, the key handlers and the loader; sends the main
  // timeline to "loader". `theObject` is the main timeline.
  explicit GameObjClass(Main* theObject);
  ~GameObjClass();
  GameObjClass(const GameObjClass&) = delete;
  GameObjClass& operator=(const GameObjClass&) = delete;

  hc::Platform& platform() const { return *platform_; }

  // ===== Game object and frame dispatcher =====================================
  std::string gGame_Status = "Frontend";
  Main* MainObj = nullptr;
  std::string pFrontend_Status = "preBoardSetup";

  std::shared_ptr<pugi::xml_document> pStoryEntitiesXML;
  bool pRetrievedStoryEntitiesXML = false;
  std::shared_ptr<pugi::xml_document> pStoryEventsXML;
  bool pRetrievedStoryEventsXML = false;

  // Sounds made once with the game object and kept for the whole run.
  std::shared_ptr<hc::Sound> TitleScreenMusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme1MusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme2MusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme3MusicSnd_Snd;
  std::shared_ptr<hc::Sound> RoomTheme4MusicSnd_Snd;
  std::shared_ptr<hc::Sound> EndingMusicSnd_Snd;
  std::shared_ptr<hc::Sound> ChaseMusicSnd_Snd;
  std::shared_ptr<hc::Sound> pNormalChatter1_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1b_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1c_Snd;
  std::shared_ptr<hc::Sound> pMaleChatter1d_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1b_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1c_Snd;
  std::shared_ptr<hc::Sound> pFemaleChatter1d_Snd;

  void GameUpdate();
  void loading();
  void GetStoryEntitiesXML();
  void GetEventsXML();
  double Translate_Increment(double the_increment, double max_increment = 50,
                             double frame_rate = 30) const;
  std::string generateRandomString(double strlen);

  // ===== Front end, room changes, credits =====================================
  bool pGameSavePresent = false;
  bool pContinueGame = false;
  std::string pChatterburgPromoCode;
  hc::SoundChannel pSoundChannel1;  // the music channel: the music started last
  int32_t pIntermission_Countdown = 5;
  bool pMiniGameNPCScoreBeaten = false;
  hc::MovieClip* gamemap = nullptr;
  ClientCharacter* pActiveCharacterClassRef = nullptr;
  RunningMate* pRunningMateClassRef = nullptr;
  std::string pActiveLevel = "Hallway";
  hc::DisplayObject* pActiveCollisionMap = nullptr;
  std::vector<hc::DisplayObject*> pActiveTeleportList;

  void Frontend();
  void TitleScaleGraphics();

  // ===== Keyboard flags and key guard =========================================
  bool arrowLeft = false;
  bool arrowRight = false;
  bool arrowUp = false;
  bool arrowDown = false;
  bool W_KeyDown = false;
  bool A_KeyDown = false;
  bool S_KeyDown = false;
  bool D_KeyDown = false;
  bool V_KeyDown = false;
  bool SpaceBar_Down = false;
  bool EnterKeydown = false;
  bool Anykey_Down = false;
  std::map<std::string, double> pKeyErrorCorrectionValueList;

  void keyDownFunction(const hc::KeyEvent& event);
  void keyUpFunction(const hc::KeyEvent& event);
  void KeyErrorCorrection();

  // ===== Buttons, movement input ===============================================
  std::map<std::string, bool> pMouseActions;
  bool pLock_UserInput = false;

  void UserInput();
  void DpadVisibility();

  // ===== Audio switch, pause, phone keys =======================================
  bool pAudioOn = true;
  std::string pPausePreviousState = "Frontend";
  hc::SoundChannel pChatChannel1;  // the voice channel of the chat bubble

  void AudioOff();
  void AudioOn();
  void PauseGame();
  void UnPauseGame();
  void handlePhoneKeys(hc::PhoneKeyEvent& event);

  // ===== Mobile ads ============================================================
  bool pAdMobInitialized = false;
  bool pAdMobActive = false;

  // ===== World =================================================================
  void sortDisplayList();

  // ===== Story =================================================================
  void UIChatBubble();
  void EventSystem();

  // ===== Interaction and progress ==============================================
  void OptionsMenu();
  void ZevavavisPatience();
  void ZevavavisHelp();
  void SearchGrid();
  void Inventory();
  void Tutorial();
  void HousecrashMeter();
  void ApartmentMeter();
  void MessageStatusBox();
  void ProgressSavedText();
  void Achievement();

  // ===== State dump (headless runs and tests) ==================================
  // Adds every field the built components own to `out`, under its own name.
  // Each subsystem adds its own fields in its own folder.
  void DumpState(nlohmann::json& out) const;
  void DumpWorldState(nlohmann::json& out) const;
  void DumpStoryState(nlohmann::json& out) const;
  void DumpInteractionState(nlohmann::json& out) const;
  void DumpArcadeState(nlohmann::json& out) const;

 private:
  hc::Platform* platform_;
  hc::Stage::CallbackId pGameUpdateCallback_ = 0;
  hc::Stage::CallbackId pLoadingCallback_ = 0;
};

}  // namespace com::housecrash
