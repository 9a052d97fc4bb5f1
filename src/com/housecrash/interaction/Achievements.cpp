#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: nothing is checked.
void GameObjClass::CheckingAchievements(const std::string& checkType) {}

}  // namespace com::housecrash
