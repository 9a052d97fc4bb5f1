#include <nlohmann/json.hpp>

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::DumpWorldState(nlohmann::json& out) const {}

}  // namespace com::housecrash
