#include <cmath>

#include "com/housecrash/CharacterClass.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void CharacterClass::WayPoints2() {
  if (pWaypoints_List.empty()) return;
  WaypointRecord& r = pWaypoints_List.front();
  pX_Destin = r.x;
  pZ_Destin = r.z;
  // Records are never marked as started, so the steps are taken afresh from
  // where she stands every frame: a tenth of the rest, an eased approach.
  if (r.newwaypoint) {
    r.startx = pWorldX;
    r.starty = pWorldY;
    r.startz = pWorldZ;
    pX_Incre = gGameObj->Translate_Increment((r.x - pWorldX) / 10, 50, 30);
    pZ_Incre = gGameObj->Translate_Increment((r.z - pWorldZ) / 10, 50, 30);
  }

  double x = pWorldX + pX_Incre;
  if ((r.startx < r.x && x > r.x) || (r.startx > r.x && x < r.x)) x = r.x;
  double z = pWorldZ + pZ_Incre;
  if ((r.startz < r.z && z > r.z) || (r.startz > r.z && z < r.z)) z = r.z;
  SetWorldPosition(x, pWorldY, z);

  if (std::abs(x - r.x) <= 1 && std::abs(z - r.z) <= 1) {
    pWaypoints_List.erase(pWaypoints_List.begin());
    if (pWaypoints_List.empty()) {
      pX_Incre = 0;
      pZ_Incre = 0;
      std::string& a = pAction;
      if (a == "swr")
        a = "ssr";
      else if (a == "swl")
        a = "ssl";
      else if (a == "wf" || a == "drf" || a == "dlf")
        a = "sf";
      else if (a == "wb" || a == "dlb" || a == "drb")
        a = "sb";
    }
    return;
  }

  // Later rules that hold replace earlier ones; none holding keeps the code.
  const char* code = nullptr;
  if (z + 2 < r.z) code = "wf";
  if (z - 2 > r.z) code = "wb";
  if (x + 2 < r.x) code = "swr";
  if (x - 2 > r.x) code = "swl";
  if (x - 2 > r.x && z + 6 < r.z) code = "dlf";
  if (x + 2 < r.x && z + 6 < r.z) code = "drf";
  if (x - 2 > r.x && z - 6 > r.z) code = "dlb";
  if (x + 2 < r.x && z - 6 > r.z) code = "drb";
  if (code) pAction = code;
}

}  // namespace com::housecrash
