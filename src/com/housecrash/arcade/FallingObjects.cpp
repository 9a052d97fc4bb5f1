// The arcade mini-game's hero step, spawner and object pass.
#include "Main.h"
#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/arcade/ArcadeTables.h"
#include "platform/Debug.h"

namespace com::housecrash {

using arcade::ObjectClass;
using arcade::ObjectKind;

// The frame of the hero's head is the power level itself, so no separate counter has to be kept in
// step with it.
int DuvurevuvRetroClass::PowerLevel() const {
  return head_ ? head_->currentFrame() : 1;
}

void DuvurevuvRetroClass::PlayEffect(const std::shared_ptr<hc::Sound>& sound, double volume) {
  // Earlier effects play on: only the handle is replaced.
  if (sound) pSoundChannel1 = sound->play(0, 0, gGameObj->pAudioOn ? volume : 0);
}

void DuvurevuvRetroClass::CharacterController() {
  const int64_t t = now();
  if (pInputLocked || t - pKeyboardDelay <= 100 || !Zapcrate) return;
  // The stamp is taken at the edge too, so a held arrow there does not retry
  // every frame; with both held he steps right and then left.
  if (arrowRight) {
    // From 435 this reaches 550, where the test fails, so he stays on the five lanes.
    if (Zapcrate->x < 550) Zapcrate->x += 115;
    pKeyboardDelay = t;
  }
  if (arrowLeft) {
    if (Zapcrate->x > 90) Zapcrate->x -= 115;
    pKeyboardDelay = t;
  }
}

void DuvurevuvRetroClass::GameObjectGenerator() {
  const arcade::PhaseSpawn* spawn = arcade::phaseSpawn(pGamePhase);
  const int64_t t = now();
  // The wait must be longer than the interval: at 750 ms, nothing falls until 751. A phase without
  // a spawn row drops nothing.
  if (!spawn || t - pGeneratorDelay <= spawn->intervalMs) return;

  hc::Random& random = gGameObj->platform().random;
  const ObjectKind* kind = nullptr;
  // The power-up takes the place of a drawn object. It is looked at only when a spawn is due, so
  // it can come later than 10 seconds after the last one, but not sooner.
  if (t - pPowerUpDelay > 10000) {
    pPowerUpDelay = t;
    kind = &arcade::powerUpKind();
  } else {
    kind = spawn->pool[arcade::drawIndex(random, spawn->pool.size())];
  }
  double lane = kind->lanes[arcade::drawIndex(random, kind->lanes.size())];
  AddGameObject(kind->name, lane);
  // Stamped even when AddGameObject made nothing, so a failed try also waits a full interval.
  pGeneratorDelay = t;
}

// The result points into pGameObjectList, so it is good only until the list next changes. An
// unknown kind, a missing map or a missing clip gives null and adds nothing.
ArcadeObjectRecord* DuvurevuvRetroClass::AddGameObject(std::string_view kindName, double laneX) {
  const ObjectKind* kind = arcade::findKind(kindName);
  if (!kind || !GameMap) return nullptr;
  auto clip = gGameObj->platform().library.createClip(kind->symbol);
  if (!clip) return nullptr;
  clip->gotoAndStop(kind->frame);
  clip->x = laneX;
  clip->y = 50;
  GameMap->addChild(clip);
  pGameObjectList.push_back({std::move(clip), std::string(kind->name), "Active", kind});
  return &pGameObjectList.back();
}

// Returns whether the object goes at once.
bool DuvurevuvRetroClass::ApplyHit(ArcadeObjectRecord& record) {
  const ObjectKind& kind = *record.kind;
  const int p = PowerLevel();
  hc::MovieClip& clip = *record.MC;
  switch (kind.objectClass) {
    case ObjectClass::PowerUp:
      // Five is the top level, enough to break the largest crate.
      if (p < 5 && head_) head_->gotoAndStop(p + 1);
      PlayEffect(pPowerUp_Snd, 0.5);
      return true;
    case ObjectClass::Wood:
      // At level 3, sizes 1 to 3 break and size 4 bounces: W4 then scores 200 instead of 1000.
      if (p >= kind.size) {
        clip.gotoAndPlay(kind.breakFrom);
        pScore += kind.breakScore;
        PlayEffect(pWoodBreak_Snd, 1);
        record.Status = "Explode";
      } else {
        clip.gotoAndPlay(kind.bounceFrom);
        if (kind.heroFrame > 0) Zapcrate->gotoAndStop(kind.heroFrame);
        pScore += kind.bounceScore;
        PlayEffect(pWoodCrack_Snd, 0.3);
        record.Status = "Bounce";
      }
      return false;
    case ObjectClass::Steel:
      clip.gotoAndPlay(kind.bounceFrom);
      // Steel costs one power level, down to 1 at the lowest.
      if (p > 1 && head_) head_->gotoAndStop(p - 1);
      Zapcrate->gotoAndStop(kind.heroFrame);
      pScore += kind.bounceScore;
      PlayEffect(pSteelHit_Snd, 0.5);
      // Holds the hero still until GameObjectsController sees this crate's bounce end and unlocks
      // him.
      pInputLocked = true;
      record.Status = "Bounce";
      return false;
  }
  return false;
}

void DuvurevuvRetroClass::GameObjectsController() {
  if (!Zapcrate || !GameMap) return;
  const int64_t t = now();
  if (t - pObjectControllerDelay > 250) {
    // The step follows the last frame's length, not the time between passes.
    const double fall = Translate_Increment(40, 100, 30);
    // The index moves on only when nothing was erased, since erasing brings the next record to the
    // same index.
    for (size_t i = 0; i < pGameObjectList.size();) {
      ArcadeObjectRecord& record = pGameObjectList[i];
      // A crate already hit is skipped here, so it scores once and stops falling while its
      // animation plays.
      if (record.Status != "Active") {
        ++i;
        continue;
      }
      bool gone = false;
      if (record.MC->hitTestObject(*Zapcrate))
        gone = ApplyHit(record);
      else
        record.MC->y += fall;
      if (gone || record.MC->y > 420) {
        GameMap->removeChild(record.MC.get());
        pGameObjectList.erase(pGameObjectList.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    pObjectControllerDelay = t;
  }

  // Runs on each call, not every 250 ms, because it waits for one exact frame of a playing clip
  // and a slower check could step over it.
  for (size_t i = 0; i < pGameObjectList.size();) {
    ArcadeObjectRecord& record = pGameObjectList[i];
    const bool bounce = record.Status == "Bounce";
    const int end = bounce                       ? record.kind->bounceEnd
                    : record.Status == "Explode" ? record.kind->breakEnd
                                                 : 0;
    // An active object has end 0 and is left alone; a bouncing S1 goes when its clip reaches frame
    // 106.
    if (end == 0 || record.MC->currentFrame() != end) {
      ++i;
      continue;
    }
    if (bounce) {
      Zapcrate->gotoAndStop(1);
      pInputLocked = false;
    }
    GameMap->removeChild(record.MC.get());
    pGameObjectList.erase(pGameObjectList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace com::housecrash
