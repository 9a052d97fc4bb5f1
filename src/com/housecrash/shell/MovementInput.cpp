#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::UserInput() {}
void GameObjClass::DpadVisibility() {}

}  // namespace com::housecrash
