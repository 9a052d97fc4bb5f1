#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {

// Not built yet: nothing is written, but the call is told.
void GameObjClass::CreateGameSave() { hc::debug::trace("pending", "CreateGameSave"); }

}  // namespace com::housecrash
