/*
 * Builds the game object's link to the platform and takes it down again. The constructor creates
 * the shared sounds, then registers per-frame and input handlers that capture `this`; the
 * destructor takes those handlers off. Two further methods fetch the story documents on request
 * and raise a flag for each.
 */
#include "com/housecrash/GameObjClass.h"

#include "Main.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/StoryEventsXML.h"
#include "platform/Debug.h"

namespace com::housecrash {

// `theObject` must not be null, since the initializer list already dereferences it, and its
// platform must outlive this object because the destructor still uses it.
GameObjClass::GameObjClass(Main* theObject)
    : MainObj(theObject), platform_(&theObject->platform()) {
  hc::Library& lib = platform_->library;
  TitleScreenMusicSnd_Snd = lib.createSound("TitleScreenMusicSnd");
  RoomTheme1MusicSnd_Snd = lib.createSound("RoomTheme1MusicSnd");
  RoomTheme2MusicSnd_Snd = lib.createSound("RoomTheme2MusicSnd");
  RoomTheme3MusicSnd_Snd = lib.createSound("RoomTheme3MusicSnd");
  RoomTheme4MusicSnd_Snd = lib.createSound("RoomTheme4MusicSnd");
  EndingMusicSnd_Snd = lib.createSound("EndingMusicSnd");
  ChaseMusicSnd_Snd = lib.createSound("ChaseMusicSnd");
  pNormalChatter1_Snd = lib.createSound("NormalChatter1Snd");
  pMaleChatter1_Snd = lib.createSound("MaleChatter1Snd");
  pMaleChatter1b_Snd = lib.createSound("MaleChatter1bSnd");
  pMaleChatter1c_Snd = lib.createSound("MaleChatter1cSnd");
  pMaleChatter1d_Snd = lib.createSound("MaleChatter1dSnd");
  pFemaleChatter1_Snd = lib.createSound("FemaleChatter1Snd");
  pFemaleChatter1b_Snd = lib.createSound("FemaleChatter1bSnd");
  pFemaleChatter1c_Snd = lib.createSound("FemaleChatter1cSnd");
  pFemaleChatter1d_Snd = lib.createSound("FemaleChatter1dSnd");

  hc::Stage& stage = platform_->stage;
  // Started before the loader's callback, so the dispatcher is registered ahead of it.
  pGameUpdateCallback_.start(stage, [this] { GameUpdate(); });
  // The name string is the key for removal: the destructor must pass the same event type and the
  // same string.
  stage.addKeyListener(hc::KeyEventType::Down, "keyDownFunction",
                       [this](const hc::KeyEvent& e) { keyDownFunction(e); });
  stage.addKeyListener(hc::KeyEventType::Up, "keyUpFunction",
                       [this](const hc::KeyEvent& e) { keyUpFunction(e); });
  MainObj->gotoAndStop("loader");
  pLoadingCallback_.start(stage, [this] { loading(); });

  hc::Services& services = platform_->services;
  // With any other architecture string, these three hooks are not assigned here.
  if (services.cpuArchitecture() == "ARM") {
    services.onActivate = [this] { UnPauseGame(); };
    services.onDeactivate = [this] { PauseGame(); };
    services.onPhoneKey = [this](hc::PhoneKeyEvent& e) { handlePhoneKeys(e); };
    services.keepScreenAwake(true);
  }
}

// Runs while the fields still exist, so no handler is left holding a dangling `this`. Hooks that
// were never set are simply nulled again.
GameObjClass::~GameObjClass() {
  hc::Stage& stage = platform_->stage;
  pGameUpdateCallback_.stop();
  pLoadingCallback_.stop();
  stage.removeKeyListener(hc::KeyEventType::Down, "keyDownFunction");
  stage.removeKeyListener(hc::KeyEventType::Up, "keyUpFunction");
  hc::Services& services = platform_->services;
  services.onActivate = nullptr;
  services.onDeactivate = nullptr;
  services.onPhoneKey = nullptr;
  hc::AdExtension& ads = platform_->ads;
  // These four are subscribed by InitializeAdMob, not by the constructor.
  ads.onAdReceived = nullptr;
  ads.onAdFailed = nullptr;
  ads.onAdvertisingIdLoaded = nullptr;
  ads.onScreenDismissed = nullptr;
}

void GameObjClass::GetStoryEntitiesXML() {
  StoryEntitiesXML reader;
  // The reader is a local; the shared pointer keeps the document alive after it is gone.
  pStoryEntitiesXML = reader.TheStoryEntitiesXML();
  pRetrievedStoryEntitiesXML = true;
}

void GameObjClass::GetEventsXML() {
  StoryEventsXML reader;
  pStoryEventsXML = reader.TheStoryEventsXML();
  // Set whatever the reader returned, so the flag alone does not prove the pointer is non-null.
  pRetrievedStoryEventsXML = true;
}

}  // namespace com::housecrash
