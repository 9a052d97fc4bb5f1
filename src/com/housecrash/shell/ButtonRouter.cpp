#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: presses do nothing.
void GameObjClass::GeneralButtonBehavior(const hc::PointerEvent&) {}

}  // namespace com::housecrash
