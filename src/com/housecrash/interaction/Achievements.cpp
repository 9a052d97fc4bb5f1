#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {

// Not built yet: nothing is checked, but the call is told.
void GameObjClass::CheckingAchievements(const std::string& checkType) {
  hc::debug::trace("pending", "CheckingAchievements ", checkType);
}

}  // namespace com::housecrash
