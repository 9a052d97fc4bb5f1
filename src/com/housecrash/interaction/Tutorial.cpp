/*
 * Fires the introduction events one time each and records them in pTutorialValueList, where the
 * presence of a key means the step is done. Intro2 depends on where the player stands and Intro3
 * on the room, while the steps in kTimedSteps wait for a predecessor and for time to pass since
 * "Delay". A step whose conditions fail leaves no mark, so it is simply tried again on a later
 * call.
 */
#include <cstdint>
#include <nlohmann/json.hpp>

#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {
namespace {

struct TimedStep {
  const char* flag;
  const char* after;  // the step that must have fired first
  int64_t waitMs;
  int32_t eventID;
};

constexpr TimedStep kTimedSteps[] = {
    {"Tutorial1", "Intro3", 30000, 100400},
    {"Tutorial2", "Tutorial1", 60000, 100500},
    {"Tutorial4", "Tutorial2", 120000, 100700},
};

bool IsStanding(const std::string& action) {
  return action == "sf" || action == "sb" || action == "ssr" || action == "ssl";
}

}  // namespace

void GameObjClass::Tutorial() {
  ClientCharacter* player = pActiveCharacterClassRef;
  // Every step locks the player for an event; without the events document
  // that event never runs and nothing would free him again.
  if (!player || !pStoryEventsXML) return;
  nlohmann::json& steps = pTutorialValueList;
  if (!steps.is_object()) steps = nlohmann::json::object();
  const int64_t now = platform_->clock.nowMs();

  auto introduce = [&](int32_t eventID) {
    pLock_UserInput = true;
    player->pAction = "sb";
    player->Animate();
    InitiateEvent(eventID);
    hc::debug::trace("tutorial", "event ", eventID);
  };

  if (!steps.contains("Intro2") && player->pCharacter_MC) {
    double dx = player->pCharacter_MC->x - 620;
    double dy = player->pCharacter_MC->y - 310;
    if (dx * dx + dy * dy < 50.0 * 50.0) {
      introduce(100200);
      steps["Intro2"] = true;
    }
  }
  if (!steps.contains("Intro3") && pActiveLevel == "Room1") {
    introduce(100300);
    steps["Delay"] = now;
    steps["Intro3"] = true;
  }
  for (const TimedStep& step : kTimedSteps) {
    if (steps.contains(step.flag) || !steps.contains(step.after)) continue;
    auto delay = steps.find("Delay");
    int64_t stamp = delay != steps.end() && delay->is_number_integer() ? delay->get<int64_t>() : 0;
    // The wait must be exceeded, not just reached: with "Delay" at 5000, Tutorial1 is still held
    // at 35000 and may fire from 35001 on.
    if (now - stamp <= step.waitMs) continue;
    if (pLock_UserInput || pOptionsMenuLocked || !IsStanding(player->pAction)) continue;
    player->pAction = "sf";
    pLock_UserInput = true;
    pOptionsMenuLocked = true;
    InitiateEvent(step.eventID);
    hc::debug::trace("tutorial", "event ", step.eventID);
    // Restarting the clock makes the next wait count from this step; a following step in the same
    // pass sees 0 ms elapsed and is skipped.
    steps["Delay"] = now;
    steps[step.flag] = true;
  }
}

}  // namespace com::housecrash
