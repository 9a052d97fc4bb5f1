#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: nothing is shown or counted.
void GameObjClass::InitalizeMessageStatusBox(const std::string&, int32_t) {}
void GameObjClass::ShowApartmentMeter() {}
void GameObjClass::AdjustApartmentMeter(int32_t) {}

}  // namespace com::housecrash
