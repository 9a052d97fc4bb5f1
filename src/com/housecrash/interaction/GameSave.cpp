#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: nothing is written.
void GameObjClass::CreateGameSave() {}

}  // namespace com::housecrash
