#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::HousecrashMeter() {}
void GameObjClass::ApartmentMeter() {}
void GameObjClass::MessageStatusBox() {}
void GameObjClass::ProgressSavedText() {}
void GameObjClass::Achievement() {}

// Not built yet: only the count is kept; the header shows nothing.
void GameObjClass::AdjustHousecrashMeter(int increment) { pHousecrashCount += increment; }
void GameObjClass::ShowHousecrashMeter() {}

}  // namespace com::housecrash
