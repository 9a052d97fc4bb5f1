#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::Tutorial() {}

}  // namespace com::housecrash
