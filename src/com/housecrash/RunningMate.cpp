/*
 * Moves the companion through three modes: following the player, waiting in place, or playing the
 * punched-out sequence. While following, RunningMateLogic keeps a waypoint at the player's rear
 * point and WayPoints2 works on that list in the next frame. Punched sets the mode and first
 * state, and PunchedOut advances it frame by frame to a final state that nothing here leaves.
 */
#include "com/housecrash/RunningMate.h"

#include <cmath>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/world/ExitMotion.h"
#include "platform/Debug.h"

namespace com::housecrash {

namespace {

// Nearest integer, halves upwards.
double RoundHalfUp(double v) {
  // -2.5 becomes -2, where std::round would give -3.
  return std::floor(v + 0.5);
}

}  // namespace

RunningMate::RunningMate(GameObjClass* GameObject, const CharacterCreationObject& theObject)
    : CharacterClass(*GameObject) {
  gGameObj->pDisplay_Registry_List.push_back(this);
  gGameObj->pRunningMateClassRef = this;
  TakeGameMap();
  pWorldX = theObject.X;
  pWorldY = theObject.Y;
  pWorldZ = theObject.Z;
  pSpeed = theObject.spd;
  pMode = theObject.mode;
  pType = theObject.type;
  // With another type she has no clip; the code below copes with that, and the logic still runs.
  if (pType == "Zevavavi") pCharacter_MC = gGameObj->platform().library.createClip("ZevavaviMC");
  pNPCType = "RunningMate";
  initShadowSceneClipAttributes();
  initRunningMateSceneClipAttributes();
  SetWorldPosition(pWorldX, pWorldY, pWorldZ);
  StartFrameCallback([this] { GameUpdate(); });
}

void RunningMate::initRunningMateSceneClipAttributes() {
  TakeGameMap();
  pAction = "sf";
  if (!pCharacter_MC) return;
  pCharacter_MC->gotoAndStop(1);
  pCharacter_MC->alpha = 1;
  AddClipToMap();
}

// A waypoint she has not reached is replaced by the newest rear point, so she does not walk old
// detours. This clears the whole list, and pLock is what keeps a route queued by others from being
// wiped.
void RunningMate::RunningMateLogic() {
  if (pLock) return;
  GameObjClass& game = *gGameObj;
  const ClientCharacter* player = game.pActiveCharacterClassRef;
  if (!player) return;
  const hc::Point rear = player->pRearPos;  // x a world X, y a world Z

  // A rear point inside an obstacle leaves her current target in place.
  if (game.pActiveCollisionMap && gamemap) {
    const hc::Point p = gamemap->localToGlobal(rear);
    if (game.pActiveCollisionMap->hitTestPoint(p.x, p.y, true)) return;
  }

  const int64_t t = now();
  // Updates at most once per clock value.
  if (t <= pStartTime) return;
  // Comparing rounded positions stops her from chasing fractions: at 100.3 with the rear point at
  // 99.6, both give 100 and that axis asks for no move.
  const double myX = RoundHalfUp(pWorldX);
  const double myZ = RoundHalfUp(pWorldZ);
  const WaypointRecord target{.x = rear.x, .y = 0, .z = rear.y, .spd = 2, .newwaypoint = true};
  if (!pWaypoints_List.empty()) {
    const WaypointRecord& last = pWaypoints_List.back();
    if (RoundHalfUp(last.x) != myX || RoundHalfUp(last.z) != myZ) {
      pWaypoints_List.clear();  // keeps its capacity: no allocation per frame
      pWaypoints_List.push_back(target);
    }
  } else if (RoundHalfUp(rear.x) != myX || RoundHalfUp(rear.y) != myZ) {
    pWaypoints_List.push_back(target);
  }
  pStartTime = t;
}

void RunningMate::Punched() {
  pMode = "PunchedOut";
  pPunchedOutState = "1";
  hc::debug::trace("world", "companion punched");
}

void RunningMate::PunchedOutMotion() {
  world::PunchedFlight(*this, pPunchedOutDir);
}

// Uses the same 500 and 800 ms marks as a guest's punch, both counted from the stamp of state "1",
// but releases no lock, reports no achievement and never removes her.
void RunningMate::PunchedOut() {
  GameObjClass& game = *gGameObj;
  ClientCharacter* player = game.pActiveCharacterClassRef;
  const int64_t t = now();

  if (pPunchedOutState == "1") {
    if (player) {
      // A pose outside the four standing ones keeps the direction of the last
      // punch (none before the first): she is then not placed.
      const std::string& a = player->pAction;
      if (a == "sf")
        pPunchedOutDir = "Front";
      else if (a == "sb")
        pPunchedOutDir = "Back";
      else if (a == "ssr")
        pPunchedOutDir = "Left";
      else if (a == "ssl")
        pPunchedOutDir = "Right";
    }
    if (pShadow_MC) pShadow_MC->alpha = 0;
    if (player && !pPunchedOutDir.empty()) world::FaceThePuncher(*this, *player, pPunchedOutDir);
    pPunchedOutDelay = t;
    pPunchedOutState = "2";
  } else if (pPunchedOutState == "2") {
    if (t - pPunchedOutDelay > 500) {
      // An empty pose, as when no direction is known, must not overwrite pAction.
      if (auto pose = world::PunchedPose(pPunchedOutDir); !pose.empty())
        pAction = std::string(pose);
      world::PlayEffect(game, "PowPunchSnd");
      pPunchedOutState = "3";
    }
  } else if (pPunchedOutState == "3") {
    PunchedOutMotion();
    if (t - pPunchedOutDelay > 800) {
      if (auto pose = world::StandAfterPunch(pPunchedOutDir); player && !pose.empty())
        player->pAction = std::string(pose);
      pPunchedOutDelay = t;
      pPunchedOutState = "4";
    }
  } else if (pPunchedOutState == "4") {
    PunchedOutMotion();
    if (pCharacter_MC) {
      double alpha = pCharacter_MC->alpha - game.Translate_Increment(0.2);
      if (alpha <= 0.1) alpha = 0;
      pCharacter_MC->alpha = alpha;
      if (alpha == 0) pPunchedOutState = "5";
    } else {
      // With no clip to fade, the sequence ends at once.
      pPunchedOutState = "5";
    }
  }
  // "5": she stays hidden, registered and animated.
}

// Waypoints are handled before a new target is chosen, so the comparison in RunningMateLogic uses
// her position after that step. "Wait" leaves the waypoint list untouched.
void RunningMate::CheckModes() {
  if (pMode == "Follow") {
    WayPoints2();
    RunningMateLogic();
    Animate();
  } else if (pMode == "PunchedOut") {
    PunchedOut();
    Animate();
  } else if (pMode == "Wait") {
    Animate();
  }
}

void RunningMate::GameUpdate() {
  if (gGameObj->gGame_Status != "GameMap") return;
  CheckModes();
}

}  // namespace com::housecrash
