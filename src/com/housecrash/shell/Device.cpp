#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::AudioOff() {}
void GameObjClass::AudioOn() {}
void GameObjClass::PauseGame() {}
void GameObjClass::UnPauseGame() {}
void GameObjClass::handlePhoneKeys(hc::PhoneKeyEvent&) {}

}  // namespace com::housecrash
