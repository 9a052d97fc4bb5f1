/*
 * Runs the player's frame while the game is in the "GameMap" state: the animation step first,
 * then, for the "Human" type, the camera, the point behind him and the teleport check. Movement
 * comes from outside through the base class, so these steps read the position it left. A touched
 * teleport only writes the next room and the fade into the game object; the change of state then
 * stops this work from the next frame on.
 */
#include "com/housecrash/ClientCharacter.h"

#include <algorithm>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/world/TeleportRoutes.h"
#include "platform/Debug.h"

namespace com::housecrash {

ClientCharacter::ClientCharacter(GameObjClass* GameObject, const CharacterCreationObject& theObject)
    : CharacterClass(*GameObject) {
  gGameObj->pDisplay_Registry_List.push_back(this);
  TakeGameMap();
  pWorldX = theObject.X;
  pWorldY = theObject.Y;
  pWorldZ = theObject.Z;
  pSpeed = theObject.spd;
  pMode = theObject.mode;
  pTheme = theObject.theme;
  pType = theObject.type;
  pAction = theObject.action.empty() ? "sf" : theObject.action;
  // The fields above must be set first, since this reads the theme and position. It also places
  // the clip, which centerMap needs for its offset.
  CreateClientCharacter();
  centerMap();
  StartFrameCallback([this] { GameUpdate(); });
}

void ClientCharacter::CreateClientCharacter() {
  // Other themes make no clip here, and the placing, camera and animation steps then pass over the
  // missing clip.
  if (pTheme == "Ruro") pCharacter_MC = gGameObj->platform().library.createClip("MainCharacterMC");
  initClientCharacterSceneClipAttributes();
  initShadowSceneClipAttributes();
  SetWorldPosition(pWorldX, pWorldY, pWorldZ);
}

void ClientCharacter::initClientCharacterSceneClipAttributes() {
  TakeGameMap();
  if (!pCharacter_MC) return;
  pCharacter_MC->gotoAndStop(1);
  pCharacter_MC->alpha = 1;
  AddClipToMap();
}

void ClientCharacter::centerMap() {
  if (!gamemap || !pCharacter_MC) return;
  double x = 320 - pCharacter_MC->x;
  double y = 240 - pCharacter_MC->y;
  // The map moves opposite to the player: a clip at x = 500 asks for 320 - 500 = -180, and a lower
  // bound of -100 holds the map there. Each bound pair must be in rising order, as std::clamp
  // requires. A room without bounds is centred freely.
  if (const world::CameraBounds* b = world::FindCameraBounds(gGameObj->pActiveLevel)) {
    x = std::clamp(x, b->xFrom, b->xTo);
    y = std::clamp(y, b->yFrom, b->yTo);
  }
  gamemap->x = x;
  gamemap->y = y;
  // Walls are probed at the clip's global position, so the collision clip has to follow the map or
  // the walls would drift from the drawn room.
  if (hc::DisplayObject* walls = gGameObj->pActiveCollisionMap.get()) {
    walls->x = x;
    walls->y = y;
  }
}

// The point lies opposite to the action's direction: "swr" at X = 300 gives 250. An action outside
// these groups keeps the previous point.
void ClientCharacter::SetRearPosition() {
  const std::string& a = pAction;
  if (a == "swr" || a == "ssr" || a == "drf" || a == "drb") {
    pRearPos = {pWorldX - 50, pWorldZ};
  } else if (a == "swl" || a == "ssl" || a == "dlf" || a == "dlb") {
    pRearPos = {pWorldX + 50, pWorldZ};
  } else if (a == "wf" || a == "sf") {
    pRearPos = {pWorldX, pWorldZ - 50};
  } else if (a == "wb" || a == "sb") {
    pRearPos = {pWorldX, pWorldZ + 50};
  }
}

void ClientCharacter::CheckTeleports() {
  if (!pShadow_MC) return;
  GameObjClass& game = *gGameObj;
  // Every touched clip hands over; when two overlap, the later one's row wins.
  for (const ClipRef<hc::DisplayObject>& ref : game.pActiveTeleportList) {
    const hc::DisplayObject* teleport = ref.get();
    if (!teleport || !teleport->hitTestObject(*pShadow_MC)) continue;
    const world::TeleportRoute* route = world::FindTeleportRoute(game.pActiveLevel, teleport->name);
    if (!route) {
      hc::debug::trace("world", "no route from ", game.pActiveLevel, " through ", teleport->name);
      continue;
    }
    // The history keeps the last four rooms, oldest first: leaving E after A, B, C, D leaves B, C,
    // D, E.
    game.pLastLevelList.push_back(game.pActiveLevel);
    if (game.pLastLevelList.size() > 4) game.pLastLevelList.erase(game.pLastLevelList.begin());
    game.pNextLevel = route->nextRoom;
    game.pActiveTeleportPos = {route->x, route->y, route->z};
    game.pActiveTeleportAction = route->action;
    game.pFrontend_Status = "FadeOut";
    // Leaving "GameMap" makes GameUpdate return early on later frames, so a player still standing
    // on the teleport does not hand over again.
    game.gGame_Status = "Frontend";
    hc::debug::trace("world", "teleport ", teleport->name, " to ", route->nextRoom);
  }
}

void ClientCharacter::CheckStatus() {
  if (pType != "Human") return;
  centerMap();
  SetRearPosition();
  CheckTeleports();
}

void ClientCharacter::GameUpdate() {
  if (gGameObj->gGame_Status != "GameMap") return;
  Animate();
  CheckStatus();
}

}  // namespace com::housecrash
