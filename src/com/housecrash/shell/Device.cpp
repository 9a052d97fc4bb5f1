#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::AudioOff() {}
void GameObjClass::AudioOn() {}
void GameObjClass::PauseGame() {}
void GameObjClass::UnPauseGame() {}
void GameObjClass::handlePhoneKeys(hc::PhoneKeyEvent&) {}

// Not built yet: no ads start, and no interstitial shows.
void GameObjClass::InitializeAdMob() {}
void GameObjClass::RefreshAdMob() {}
void GameObjClass::showAdMobIntermission() {}

}  // namespace com::housecrash
