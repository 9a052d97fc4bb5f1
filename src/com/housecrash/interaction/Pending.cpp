#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {

// Not built yet: each call does nothing but say that it was made.
void GameObjClass::LoadGameSave() {
  hc::debug::trace("pending", "LoadGameSave");
}
void GameObjClass::ClearGameSave() {
  hc::debug::trace("pending", "ClearGameSave");
}
void GameObjClass::LoadSceneClipSaveList() {
  hc::debug::trace("pending", "LoadSceneClipSaveList");
}

}  // namespace com::housecrash
