#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {
namespace {

constexpr const char* kChannel = "device";

// The icon while the current timeline frame holds it.
void ShowAudioIcon(Main& main, int frame) {
  if (auto icon = FindClip<hc::MovieClip>(&main, "audio_icon", Lookup::Optional))
    icon->gotoAndStop(frame);
}

}  // namespace

// Only the voice and music channels: sounds that play on channels of their
// own keep the volume they started with until they end.
void GameObjClass::AudioOff() {
  ShowAudioIcon(*MainObj, 2);
  if (pChatChannel1) pChatChannel1.setVolume(0);
  if (pSoundChannel1) pSoundChannel1.setVolume(0);
}

// Music comes back at 0.5 whatever it started with (the ending music at 1).
void GameObjClass::AudioOn() {
  ShowAudioIcon(*MainObj, 1);
  if (pChatChannel1) pChatChannel1.setVolume(1);
  if (pSoundChannel1) pSoundChannel1.setVolume(0.5);
}

// The switch keeps its value, so the icon shows off while paused.
void GameObjClass::PauseGame() {
  hc::debug::trace(kChannel, "pause in ", gGame_Status);
  // A second deactivation before the activation must not store "Pause" as the
  // state to resume to: the game would never come back.
  if (gGame_Status != "Pause") pPausePreviousState = gGame_Status;
  gGame_Status = "Pause";
  AudioOff();
}

// Only a paused game resumes: an activation without a deactivation would
// write the stored state over the running one and freeze play.
void GameObjClass::UnPauseGame() {
  if (gGame_Status != "Pause") {
    hc::debug::trace(kChannel, "activated while not paused: nothing to resume");
    return;
  }
  hc::debug::trace(kChannel, "resume to ", pPausePreviousState);
  gGame_Status = pPausePreviousState;
  if (pAudioOn)
    AudioOn();
  else
    AudioOff();
}

// Back is swallowed so the system never leaves the game; menu opens the quit
// prompt where the board has one.
void GameObjClass::handlePhoneKeys(hc::PhoneKeyEvent& event) {
  switch (event.key) {
    case hc::PhoneKey::Back:
      event.preventDefault();
      event.stopPropagation();
      break;
    case hc::PhoneKey::Menu:
      event.preventDefault();
      event.stopPropagation();
      if (auto popup = FindClip(MainObj, "quit_popup", Lookup::Optional)) popup->visible = true;
      break;
  }
}

void GameObjClass::VibrateMobileDevice(int32_t milliseconds) {
  hc::debug::trace(kChannel, "vibrate ", milliseconds, " ms");
  platform_->services.vibrate(milliseconds);
}

}  // namespace com::housecrash
