#pragma once
// The player: walked by the movement input; every play frame he animates,
// keeps the camera on himself, keeps the point behind him that the companion
// walks to, and hands a room change to the front end when his shadow touches
// a teleport clip of the active room.
#include <string>

#include "com/housecrash/CharacterClass.h"
#include "platform/Geometry.h"

namespace com::housecrash {

class ClientCharacter : public CharacterClass {
 public:
  // Registers himself for the depth sort, makes his clip and shadow, centres
  // the camera and registers his frame callback (first run next frame).
  ClientCharacter(GameObjClass* GameObject, const CharacterCreationObject& theObject);

  std::string pType;  // "Human": the per-frame work runs only for him
  // World X (x) and world Z (y) of the point 50 px behind him.
  hc::Point pRearPos;

  void CreateClientCharacter();
  void initClientCharacterSceneClipAttributes();
  // Puts his clip at the stage centre, within the active room's bounds, and
  // the collision clip with the map.
  void centerMap();
  void SetRearPosition();
  void CheckTeleports();
  void CheckStatus();
  // The frame callback: works only while the game is in play.
  void GameUpdate();
};

}  // namespace com::housecrash
