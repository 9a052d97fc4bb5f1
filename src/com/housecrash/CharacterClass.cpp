/*
 * Turns a character's world position into a clip on the room map, moves it in frame-scaled steps
 * that walls can cancel, and advances its animation from a table. WorldTranslate checks a step
 * against the active collision clip and hands the result to SetWorldPosition, which stores the
 * position and then projects it. The constructor makes only the shadow; until pCharacter_MC is
 * set, moves change the numbers alone and animation steps do nothing. Animate shares pTimeLimit
 * and pLastAction with any other use of StepAnimation on the same character.
 */
#include "com/housecrash/CharacterClass.h"

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/story/StoryValues.h"

namespace com::housecrash {

CharacterClass::CharacterClass(GameObjClass& game) : MainObj(game.MainObj), gGameObj(&game) {
  TakeGameMap();
  pShadow_MC = game.platform().library.createClip("CharShadowSceneClip");
}

CharacterClass::~CharacterClass() {
  // The callback stops before the clips go, so no frame step can run on a half-released character.
  frameCallback_.stop();
  DetachClips();
}

void CharacterClass::TakeGameMap() {
  // Optional: a character made off the board has no room map to stand in.
  gamemap = FindClip<hc::MovieClip>(MainObj, "gamemap", Lookup::Optional).get();
}

void CharacterClass::AddClipToMap() {
  if (gamemap && pCharacter_MC) gamemap->addChild(pCharacter_MC);
}

hc::Stage& CharacterClass::stage() const {
  return gGameObj->platform().stage;
}

int64_t CharacterClass::now() const {
  return gGameObj->platform().clock.nowMs();
}

void CharacterClass::StartFrameCallback(std::function<void()> fn) {
  gGameObj->PrepareCharacterRelease();
  frameCallback_.start(stage(), std::move(fn));
}

void CharacterClass::DetachClips() {
  // Each clip is taken off whatever parent it has now, because the shadow normally sits inside the
  // character clip, not on the room map.
  if (pShadow_MC && pShadow_MC->parent()) pShadow_MC->parent()->removeChild(pShadow_MC.get());
  if (pCharacter_MC && pCharacter_MC->parent())
    pCharacter_MC->parent()->removeChild(pCharacter_MC.get());
  pShadow_MC.reset();
  pCharacter_MC.reset();
}

void CharacterClass::initShadowSceneClipAttributes() {
  TakeGameMap();
  if (!pShadow_MC) return;
  pShadow_MC->name = "shadow";
  pShadow_MC->alpha = 1;
  pShadow_MC->gotoAndStop(1);
  pShadow_MC->x = 0;
  pShadow_MC->y = 40;
  if (pCharacter_MC) pCharacter_MC->addChild(pShadow_MC);
}

// Each axis is tested and cancelled separately, so a diagonal step into a side wall loses dx but
// keeps dz and the walker slides along it. Height is not tested against walls.
bool CharacterClass::WorldTranslate(double X, double Y, double Z, bool BuildingCollision) {
  GameObjClass& game = *gGameObj;
  double dx = game.Translate_Increment(X, 20, 30);
  double dy = game.Translate_Increment(Y, 20, 30);
  double dz = game.Translate_Increment(Z, 20, 30);

  const hc::DisplayObject* walls = game.pActiveCollisionMap.get();
  if (BuildingCollision && walls && pCharacter_MC) {
    const hc::Point c = pCharacter_MC->localToGlobal({0, 0});
    auto hit = [walls](double x, double y) { return walls->hitTestPoint(x, y, true); };
    // The left probe is not the right one mirrored: it lies inside the edge
    // by the step's length, so walkers get closer to walls on their left.
    if (dx > 0 && hit(c.x + 25 + dx, c.y + 25)) dx = 0;
    // With dx = -6 this probes c.x - 19, while a step of 6 to the right probes c.x + 31.
    if (dx < 0 && hit(c.x - 25 - dx, c.y + 25)) dx = 0;
    // The probe is fixed at 50 px down: the floor line lies 25 px below the clip at height 0 and a
    // step is at most 20 px, so 45 is the furthest it can reach.
    if (dz > 0 && (hit(c.x, c.y + 50) || hit(c.x - 5, c.y + 50) || hit(c.x + 5, c.y + 50))) dz = 0;
    if (dz < 0 &&
        (hit(c.x, c.y + 25 + dz) || hit(c.x - 5, c.y + 25 + dz) || hit(c.x + 5, c.y + 25 + dz)))
      dz = 0;
  }

  const bool moved = dx != 0 || dy != 0 || dz != 0;
  if (!moved) game.stopTouchMovement(false);
  SetWorldPosition(pWorldX + dx, pWorldY + dy, pWorldZ + dz);
  return moved;
}

void CharacterClass::SetWorldPosition(double X, double Y, double Z) {
  pWorldX = X;
  pWorldY = Y;
  pWorldZ = Z;
  if (!pCharacter_MC) return;
  pCharacter_MC->x = X;
  // World (200, 10, 300) puts the clip at y = 300 - 25 - 10 = 265; a greater height draws it
  // further up the screen.
  pCharacter_MC->y = Z - RegularYOffset - Y;
}

void CharacterClass::SetWorldPosition(std::string_view X, std::string_view Y, std::string_view Z) {
  SetWorldPosition(story::ToNumber(X), story::ToNumber(Y), story::ToNumber(Z));
}

void CharacterClass::Animate() {
  StepAnimation(world::CharacterAnimationTable(), world::SpeedShortening(pSpeed), lastTime);
}

void CharacterClass::StepAnimation(world::AnimationTable table, int shortening, int64_t& stamp) {
  hc::MovieClip* clip = pCharacter_MC.get();
  if (!clip) return;
  const int64_t t = now();
  // Zero means no step was timed yet. Starting from the current time makes the first frame wait
  // its full time instead of changing at once.
  if (stamp == 0) stamp = t;
  // The limit still belongs to the row of the last step taken, so a new action first waits out the
  // old frame time. With a limit of 100 and a shortening of 20, the frame changes once more than
  // 80 ms have passed.
  if (t - stamp <= pTimeLimit - shortening) return;

  const world::AnimationRow* row = world::FindAnimationRow(table, pAction);
  const int frame = clip->currentFrame();
  if (!row) {
    // A code without a row: step on through the clip at the last frame time.
    clip->gotoAndStop(frame + 1);
    stamp = t;
  } else {
    pTimeLimit = row->msPerFrame;
    // This also catches a clip left beyond the row by another action: for a row of 10 to 15, frame
    // 40 counts as finished and is handled by the row's ending rule.
    if (frame >= row->lastFrame) {
      switch (row->end) {
        case world::AnimationEnd::Loop:
          clip->gotoAndStop(row->firstFrame);
          stamp = t;
          break;
        case world::AnimationEnd::LoopWithPause: {
          // Drawn afresh every frame while waiting: the wait ends at the first
          // draw below the time already waited.
          auto hold = static_cast<int64_t>(2000 + gGameObj->platform().random.next() * 3000);
          if (t - stamp > hold) {
            clip->gotoAndStop(row->firstFrame);
            stamp = t;
          }
          break;
        }
        case world::AnimationEnd::Hold:
          // A new action starts from its first frame even if the clip already stands past its last
          // one. Once it is held, the stamp stays old, so a later change of action is picked up
          // without another wait.
          if (pAction != pLastAction) {
            clip->gotoAndStop(row->firstFrame);
            stamp = t;
          } else {
            clip->gotoAndStop(row->lastFrame);
          }
          break;
      }
    } else if (frame < row->firstFrame) {
      clip->gotoAndStop(row->firstFrame);
      stamp = t;
    } else {
      clip->gotoAndStop(frame + 1);
      stamp = t;
    }
  }
  // Set only after a step was really taken; the early return above leaves a change of action
  // visible to the Hold case.
  pLastAction = pAction;
}

}  // namespace com::housecrash
