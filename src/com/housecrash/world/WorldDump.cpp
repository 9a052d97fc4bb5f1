#include <nlohmann/json.hpp>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::DumpWorldState(nlohmann::json& out) const {
  out["pActiveLevel"] = pActiveLevel;
  out["pNextLevel"] = pNextLevel;
  out["pActiveTeleportPos"] = pActiveTeleportPos;
  out["pActiveTeleportAction"] = pActiveTeleportAction;
  out["pLastLevelList"] = pLastLevelList;
  out["pLock_UserInput"] = pLock_UserInput;
  out["arrowLeft"] = arrowLeft;
  out["arrowRight"] = arrowRight;
  out["arrowUp"] = arrowUp;
  out["arrowDown"] = arrowDown;
  out["pDisplay_Registry_List"] = pDisplay_Registry_List.size();

  nlohmann::json player = nullptr;
  if (const ClientCharacter* p = pActiveCharacterClassRef) {
    player = {{"pWorldX", p->pWorldX},
              {"pWorldY", p->pWorldY},
              {"pWorldZ", p->pWorldZ},
              {"pAction", p->pAction},
              {"pSpeed", p->pSpeed},
              {"pRearPos", {p->pRearPos.x, p->pRearPos.y}}};
    player["currentFrame"] =
        p->pCharacter_MC ? nlohmann::json(p->pCharacter_MC->currentFrame()) : nlohmann::json();
  }
  out["player"] = player;

  out["gamemap"] = gamemap ? nlohmann::json{{"x", gamemap->x}, {"y", gamemap->y}} : nlohmann::json();
  const auto* dpad = MainObj->getChild<hc::MovieClip>("dpad");
  out["dpad"] = dpad ? nlohmann::json{{"currentFrame", dpad->currentFrame()},
                                      {"alpha", dpad->alpha},
                                      {"visible", dpad->visible}}
                     : nlohmann::json();
}

}  // namespace com::housecrash
