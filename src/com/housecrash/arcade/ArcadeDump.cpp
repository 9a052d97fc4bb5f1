#include <nlohmann/json.hpp>

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::DumpArcadeState(nlohmann::json& out) const {}

}  // namespace com::housecrash
