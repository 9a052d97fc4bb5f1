#include <cmath>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {
namespace {

constexpr double kWalkX = 7;         // px per nominal frame, sideways
constexpr double kWalkZ = 7 * 0.83;  // up and down the screen
constexpr double kDpadFadeRange = 175;
constexpr const char* kArrowNames[4] = {"dpadleft", "dpadright", "dpadup", "dpaddown"};

// Null means the pose is not one of these walking poses, and the caller then leaves it as it is.
const char* standingPose(const std::string& pose) {
  if (pose == "swr") return "ssr";
  if (pose == "swl") return "ssl";
  if (pose == "wf" || pose == "drf" || pose == "dlf") return "sf";
  if (pose == "wb" || pose == "dlb" || pose == "drb") return "sb";
  return nullptr;
}

}  // namespace

hc::MovieClip* GameObjClass::FindDpad() {
  std::shared_ptr<hc::MovieClip> dpad = pDpadClips.dpad.lock();
  if (dpad && dpad->parent() == MainObj) return dpad.get();
  // The board's pad is new (or gone): look it and its arrows up again.
  pDpadClips = {};
  auto found = FindClip<hc::MovieClip>(MainObj, "dpad", Lookup::Optional);
  if (!found) return nullptr;
  pDpadClips.dpad = found;
  for (int i = 0; i < 4; ++i)
    pDpadClips.arrows[i] = FindClip(found.get(), kArrowNames[i], Lookup::Optional);
  return found.get();
}

void GameObjClass::ShowDpad(int look) {
  hc::MovieClip* dpad = FindDpad();
  if (!dpad) return;
  dpad->visible = true;
  if (dpad->currentFrame() != look) dpad->gotoAndStop(look);
  // Routing an arrow twice has no further effect; testing first keeps the
  // per-frame check free of allocations.
  static constexpr hc::PointerEventType kKinds[] = {
      hc::PointerEventType::Down, hc::PointerEventType::Up, hc::PointerEventType::Out};
  for (auto& weak : pDpadClips.arrows) {
    std::shared_ptr<hc::DisplayObject> arrow = weak.lock();
    if (!arrow) continue;
    for (hc::PointerEventType kind : kKinds) {
      if (arrow->hasEventListener(kind)) continue;
      arrow->addEventListener(kind, "GeneralButtonBehavior",
                              [this](const hc::PointerEvent& e) { GeneralButtonBehavior(e); });
    }
  }
}

void GameObjClass::ActiveDpad() {
  ShowDpad(1);
}

void GameObjClass::InactiveDpad() {
  ShowDpad(2);
}

void GameObjClass::UserInput() {
  // While locked the player is neither moved nor animated, so the last pose stays as it was.
  if (pLock_UserInput) {
    InactiveDpad();
    return;
  }
  ActiveDpad();
  ClientCharacter* player = pActiveCharacterClassRef;
  if (!player) return;

  // Each test reads the flags as they are now: a move blocked on every axis
  // releases the arrow flags before the later tests.
  bool walking = false;
  // Opposite directions do not exclude each other: with right and left both held, both moves are
  // made and the later pose, swl, stays.
  if (arrowRight || D_KeyDown) {
    player->WorldTranslate(kWalkX, 0, 0, true);
    player->pSpeed = kWalkX;
    player->pAction = "swr";
    walking = true;
  }
  if (arrowLeft || A_KeyDown) {
    player->WorldTranslate(-kWalkX, 0, 0, true);
    player->pSpeed = kWalkX;
    player->pAction = "swl";
    walking = true;
  }
  if (arrowUp || W_KeyDown) {
    player->WorldTranslate(0, 0, -kWalkZ, true);
    player->pSpeed = kWalkZ;
    player->pAction = "wb";
    walking = true;
  }
  if (arrowDown || S_KeyDown) {
    player->WorldTranslate(0, 0, kWalkZ, true);
    player->pSpeed = kWalkZ;
    player->pAction = "wf";
    walking = true;
  }

  // A pair of one arrow and one letter makes no diagonal pose.
  if ((arrowDown && arrowLeft) || (A_KeyDown && S_KeyDown)) player->pAction = "dlf";
  // Later tests win: with the down, left and right arrows all held, drf replaces the dlf set just
  // above.
  if ((arrowDown && arrowRight) || (D_KeyDown && S_KeyDown)) player->pAction = "drf";
  if ((arrowUp && arrowLeft) || (W_KeyDown && A_KeyDown)) player->pAction = "dlb";
  if ((arrowUp && arrowRight) || (W_KeyDown && D_KeyDown)) player->pAction = "drb";

  // With no direction held, a walking pose falls back to its standing one, so drb becomes sb.
  if (!walking)
    if (const char* standing = standingPose(player->pAction)) player->pAction = standing;

  player->Animate();
}

void GameObjClass::DpadVisibility() {
  hc::MovieClip* dpad = FindDpad();
  ClientCharacter* player = pActiveCharacterClassRef;
  if (!dpad || !player || !player->pCharacter_MC) return;
  // Both points are taken in global coordinates because the clip and the pad may have different
  // parents.
  const hc::Point p = player->pCharacter_MC->localToGlobal({0, 0});
  const hc::Point pad = dpad->localToGlobal({0, 0});
  const double distance = std::hypot(p.x - pad.x, p.y - pad.y);
  const double step = Translate_Increment(0.1);
  // Alpha moves by one step a frame and stays between 0.4 and 1, so crossing the 175 limit fades
  // the pad instead of making it jump.
  if (distance < kDpadFadeRange)
    dpad->alpha = std::max(0.4, dpad->alpha - step);
  else
    dpad->alpha = std::min(1.0, dpad->alpha + step);
}

// Clears the four arrow flags and leaves the letter keys alone. The argument can set the lock but
// not release it: passing false keeps the lock as it is.
void GameObjClass::stopTouchMovement(bool lock_input) {
  arrowLeft = false;
  arrowRight = false;
  arrowUp = false;
  arrowDown = false;
  if (lock_input) pLock_UserInput = true;
}

}  // namespace com::housecrash
