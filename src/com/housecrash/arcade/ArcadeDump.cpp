/*
 * Writes the arcade game's current state into a JSON object as plain values, with clip positions
 * and frames read from the live clips. The top score is written in any case; the rest goes under
 * "arcade", and only while a mini-game object exists.
 */
#include <nlohmann/json.hpp>

#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/arcade/ArcadeGeometry.h"

namespace com::housecrash {

void GameObjClass::DumpArcadeState(nlohmann::json& out) const {
  out["pMiniGameTopScore"] = pMiniGameTopScore;
  if (!pMiniGameObj) return;
  const DuvurevuvRetroClass& m = *pMiniGameObj;
  nlohmann::json a;
  a["GameLogicState"] = m.GameLogicState;
  a["pGamePhase"] = m.pGamePhase;
  a["pTimeLeft"] = m.pTimeLeft;
  a["pScore"] = m.pScore;
  a["pTotalScore"] = m.pTotalScore;
  a["pTopScoreBroken"] = m.pTopScoreBroken;
  a["pInputLocked"] = m.pInputLocked;
  a["arrowLeft"] = m.arrowLeft;
  a["arrowRight"] = m.arrowRight;
  a["SpaceBar_Down"] = m.SpaceBar_Down;
  // Without a hero clip x reads 0, which matches no lane, so heroLane stays -1.
  double heroX = m.Zapcrate ? m.Zapcrate->x : 0;
  int lane = -1;  // off the lanes (after the clean-up)
  // Exact comparison works because the lanes are whole numbers 115 apart, which doubles hold
  // exactly: x 320 gives lane 2.
  for (int i = 0; i < 5; ++i)
    if (heroX == arcade::kLaneX[i]) lane = i;
  a["heroX"] = heroX;
  a["heroLane"] = lane;
  a["heroFrame"] = m.Zapcrate ? m.Zapcrate->currentFrame() : 0;
  a["powerLevel"] = m.PowerLevel();
  nlohmann::json objects = nlohmann::json::array();
  for (const ArcadeObjectRecord& r : m.pGameObjectList)
    objects.push_back({{"Name", r.Name},
                       {"Status", r.Status},
                       {"x", r.MC ? r.MC->x : 0},
                       {"y", r.MC ? r.MC->y : 0},
                       {"frame", r.MC ? r.MC->currentFrame() : 0}});
  a["pGameObjectList"] = std::move(objects);
  out["arcade"] = std::move(a);
}

}  // namespace com::housecrash
