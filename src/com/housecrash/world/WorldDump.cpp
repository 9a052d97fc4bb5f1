/*
 * Writes a snapshot of the running game into a JSON object: level and teleport fields, the player,
 * the companion, the guests, the map position and the pad. It only reads the game. A part that
 * does not exist at the moment is written as null instead of being left out, so the top-level keys
 * are the same in each dump.
 */
#include <nlohmann/json.hpp>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"

namespace com::housecrash {

void GameObjClass::DumpWorldState(nlohmann::json& out) const {
  // Here out must be null or an object, since a text key on any other JSON type throws.
  out["pNextLevel"] = pNextLevel;
  out["pActiveTeleportPos"] = pActiveTeleportPos;
  out["pActiveTeleportAction"] = pActiveTeleportAction;
  out["pLastLevelList"] = pLastLevelList;
  out["pDisplay_Registry_List"] = pDisplay_Registry_List.size();

  nlohmann::json player = nullptr;
  if (const ClientCharacter* p = pActiveCharacterClassRef) {
    // Pairs that start with a string become an object, while the two plain numbers of pRearPos
    // become an array [x, y].
    player = {{"pWorldX", p->pWorldX}, {"pWorldY", p->pWorldY},
              {"pWorldZ", p->pWorldZ}, {"pAction", p->pAction},
              {"pSpeed", p->pSpeed},   {"pRearPos", {p->pRearPos.x, p->pRearPos.y}}};
    player["currentFrame"] =
        p->pCharacter_MC ? nlohmann::json(p->pCharacter_MC->currentFrame()) : nlohmann::json();
  }
  out["player"] = player;

  nlohmann::json mate = nullptr;
  if (const RunningMate* m = pRunningMateClassRef) {
    mate = {{"pWorldX", m->pWorldX},
            {"pWorldY", m->pWorldY},
            {"pWorldZ", m->pWorldZ},
            {"pMode", m->pMode},
            {"pAction", m->pAction},
            {"pLock", m->pLock},
            {"pPunchedOutState", m->pPunchedOutState},
            {"pWaypoints_List", m->pWaypoints_List.size()}};
    // Without a clip this is false and alpha is null; a hidden clip gives false with a number for
    // alpha.
    mate["visible"] = m->pCharacter_MC && m->pCharacter_MC->visible;
    mate["alpha"] = m->pCharacter_MC ? nlohmann::json(m->pCharacter_MC->alpha) : nlohmann::json();
  }
  out["companion"] = mate;

  // Starts as an array, so a game without guests dumps [] and not null.
  nlohmann::json guests = nlohmann::json::array();
  for (const NPC* n : pNPC_Registry_List) {
    guests.push_back({{"pEntityID", n->pEntityID},
                      {"pNPCSubtype", n->pNPCSubtype},
                      {"pRoom", n->pRoom},
                      {"pMode", n->pMode},
                      {"pWorldX", n->pWorldX},
                      {"pWorldY", n->pWorldY},
                      {"pWorldZ", n->pWorldZ},
                      {"pAction", n->pAction},
                      {"visible", n->pCharacter_MC && n->pCharacter_MC->visible}});
  }
  out["guests"] = std::move(guests);
  out["pHousecrashCount"] = pHousecrashCount;

  out["gamemap"] =
      gamemap ? nlohmann::json{{"x", gamemap->x}, {"y", gamemap->y}} : nlohmann::json();
  const auto dpad = FindClip<hc::MovieClip>(MainObj, "dpad", Lookup::Optional);
  out["dpad"] = dpad ? nlohmann::json{{"currentFrame", dpad->currentFrame()},
                                      {"alpha", dpad->alpha},
                                      {"visible", dpad->visible}}
                     : nlohmann::json();
}

}  // namespace com::housecrash
