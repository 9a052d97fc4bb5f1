#include <nlohmann/json.hpp>

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::DumpInteractionState(nlohmann::json& out) const {
  nlohmann::json entities = nlohmann::json::object();
  for (const auto& [key, entry] : pEntity_RegistryList) entities[key] = entry.CurrentState;
  out["pEntity_RegistryList"] = std::move(entities);
  nlohmann::json rooms = nlohmann::json::object();
  for (const auto& [room, objects] : pRoomObject_RegistryList) rooms[room] = objects.size();
  out["pRoomObject_RegistryList"] = std::move(rooms);
  out["pOptionsMenuLocked"] = pOptionsMenuLocked;
}

}  // namespace com::housecrash
