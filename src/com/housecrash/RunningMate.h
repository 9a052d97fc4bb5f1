#pragma once
// The companion: she walks after the player to the point behind him, stands
// where story events or the hint hold her, and plays her punched-out
// sequence in the ending. Nothing collides with her, and she lives for the
// whole run.
#include <cstdint>
#include <string>

#include "com/housecrash/CharacterClass.h"

namespace com::housecrash {

class RunningMate : public CharacterClass {
 public:
  // Registers herself for the depth sort and as the game's companion, makes
  // her clip and shadow and registers her frame callback (first run next
  // frame).
  RunningMate(GameObjClass* GameObject, const CharacterCreationObject& theObject);

  int64_t pStartTime = 0;        // ms: clock at the last follow update
  std::string pPunchedOutState;  // "1" to "5"
  int64_t pPunchedOutDelay = 0;  // ms: stamp of the punched-out sequence
  std::string pPunchedOutDir;    // "Front", "Back", "Right", "Left"; empty before a punch
  std::string pType;             // "Zevavavi": chooses her clip
  bool pLock = false;            // story events: while true she picks no new target

  void initRunningMateSceneClipAttributes();
  // Aims her at the player's rear point, unless it lies inside an obstacle.
  void RunningMateLogic();
  // Starts the punched-out sequence; locks nothing.
  void Punched();
  void PunchedOut();
  // "Follow", "Wait" or "PunchedOut": one frame of that mode.
  void CheckModes();
  // The frame callback: works only while the game is in play.
  void GameUpdate();

 private:
  // One frame of the flight after the punch, by direction.
  void PunchedOutMotion();
};

}  // namespace com::housecrash
