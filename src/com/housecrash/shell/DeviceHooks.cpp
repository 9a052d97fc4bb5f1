#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: no banner and no vibration.
void GameObjClass::ShowAdMob() {}
void GameObjClass::HideAdMob() {}
void GameObjClass::VibrateMobileDevice(int32_t) {}

}  // namespace com::housecrash
