#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::HousecrashMeter() {}
void GameObjClass::ApartmentMeter() {}
void GameObjClass::MessageStatusBox() {}
void GameObjClass::ProgressSavedText() {}
void GameObjClass::Achievement() {}

}  // namespace com::housecrash
