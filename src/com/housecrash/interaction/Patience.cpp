/*
 * Keeps the companion's patience meter and the hints paid for with it. ZevavavisPatience draws the
 * hearts, 100 points each, and then lets the patience grow while pZevavavisPatienceIncrease is
 * set. ZevavavisHelp is a state machine: "1" waits for a request and takes both locks, "2" says a
 * hint, "2b" refuses, and "3" waits for the speech to end and frees the locks. The options menu
 * reads the same help state and does not free the player while it differs from "1".
 */
#include <array>
#include <string>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/RunningMate.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "platform/Debug.h"

namespace com::housecrash {

namespace {

constexpr const char* kChannel = "hints";
constexpr int32_t kGirlfriendID = 400;
constexpr int64_t kHintPointerResetMs = 60000;
const std::string kHintFlag = "HINT";
const std::array<std::string, 6> kHeartNames = {"zevavavi_heart1", "zevavavi_heart2",
                                                "zevavavi_heart3", "zevavavi_heart4",
                                                "zevavavi_heart5", "zevavavi_heart6"};

}  // namespace

// Hearts count from 1. Null for anything else lets the drawing code ask for heart 7 when six are
// full.
hc::DisplayObject* GameObjClass::PatienceHeart(int k) {
  if (k < 1 || k > 6) return nullptr;
  return KeptClip(pPatienceClips.hearts[k - 1], MainObj, kHeartNames[k - 1]);
}

void GameObjClass::ZevavavisPatience() {
  hc::DisplayObject* header = KeptClip(pPatienceClips.header, MainObj, "zevavavi_patience_header");
  auto hideAll = [&] {
    if (header) header->visible = false;
    for (int k = 1; k <= 6; ++k)
      if (hc::DisplayObject* heart = PatienceHeart(k)) heart->visible = false;
  };

  // Returning here also stops the growth below, so patience stands still while the meter is off.
  if (!pPatienceMeterOn) {
    hideAll();
    return;
  }

  // The hearts show the patience from before this frame's regeneration.
  if (pShowZevavavisPatience) {
    hideAll();
    if (header) header->visible = true;
    // A patience of 250 gives 2.5: hearts 1 and 2 are shown whole and heart 3 with alpha 0.5. At
    // exactly 300 the rest is 0 and no fourth heart appears.
    const double n = pZevavavisPatience / 100;
    const int whole = static_cast<int>(n);  // toward zero: a patience below 0 shows none
    const double rest = n - whole;
    for (int k = 1; k <= whole && k <= 6; ++k)
      if (hc::DisplayObject* heart = PatienceHeart(k)) heart->visible = true;
    if (rest > 0)
      if (hc::DisplayObject* heart = PatienceHeart(whole + 1)) {
        heart->visible = true;
        heart->alpha = rest;
      }
  } else {
    hideAll();
  }

  if (!pZevavavisPatienceIncrease) return;
  if (pZevavavisPatience < pZevavavisPatienceMax) {
    // Going from 299.98 to 300.03, for example, gives heart 3 its full alpha back.
    pZevavavisPatience += Translate_Increment(0.05);
    // Only here does a heart that was drawn as the partial one become whole.
    for (int k = 1; k <= 6; ++k)
      if (pZevavavisPatience >= 100.0 * k)
        if (hc::DisplayObject* heart = PatienceHeart(k)) heart->alpha = 1;
    if (pZevavavisPatience > pZevavavisPatienceMax) pZevavavisPatience = pZevavavisPatienceMax;
  } else {
    for (int k = 1; k <= 6; ++k)
      if (hc::DisplayObject* heart = PatienceHeart(k)) heart->alpha = 1;
  }
}

void GameObjClass::ZevavavisHelp() {
  const int64_t now = platform_->clock.nowMs();
  // After more than a minute without a hint the next request starts again at the first line;
  // sooner requests continue through the list.
  if (now - pZevavavisHelpDelay > kHintPointerResetMs) pZevavavisHelpPointer = 0;

  // Frames count from 1, the pointer from 0.
  if (auto* button = KeptClip(pPatienceClips.hint_button, MainObj, "hint_button"))
    button->gotoAndStop(pZevavavisHelpPointer + 1);

  // The companion stands and listens while the line is said.
  auto holdCompanion = [this] {
    RunningMate* mate = pRunningMateClassRef;
    if (!mate) return;
    mate->pMode = "Wait";
    // Takes over the player's current action before Animate, so the waiting companion is drawn
    // with it.
    if (pActiveCharacterClassRef) mate->pAction = pActiveCharacterClassRef->pAction;
    mate->Animate();
  };
  auto companionPoint = [this]() -> std::optional<hc::Point> {
    if (!pRunningMateClassRef || !pRunningMateClassRef->pCharacter_MC) return std::nullopt;
    return hc::Point{pRunningMateClassRef->pCharacter_MC->x,
                     pRunningMateClassRef->pCharacter_MC->y};
  };

  const std::string& state = pZevavavisHelpState;
  if (state == "1") {
    if (pLock_UserInput || pOptionsMenuLocked) return;  // a pending press waits for both locks
    auto flag = pMouseActions.find(kHintFlag);
    const bool pressed = flag != pMouseActions.end() && flag->second;
    if (!V_KeyDown && !pressed) return;
    // The press is used up here, or it would ask for another hint once state "1" returns.
    if (flag != pMouseActions.end()) pMouseActions.erase(flag);
    // Both locks are taken together, and state "3" releases them together, after a hint as well as
    // after a refusal.
    pLock_UserInput = true;
    pOptionsMenuLocked = true;
    pZevavavisHelpState = pZevavavisPatience >= 100 ? "2" : "2b";
    hc::debug::trace(kChannel, "request: ", pZevavavisHelpState);
    return;
  }

  if (state == "2") {
    pugi::xml_node puzzle;
    if (!pZevavavisHelpPuzzleList.empty())
      pZevavavisHelpActivePuzzle = pZevavavisHelpPuzzleList.front();
    if (pStoryEntitiesXML && !pZevavavisHelpPuzzleList.empty()) {
      pugi::xml_node girlfriend = StoryEntitiesXML::EntityByID(*pStoryEntitiesXML, kGirlfriendID);
      int32_t position = 0;
      for (pugi::xml_node p : girlfriend.children("Puzzle"))
        if (position++ == pZevavavisHelpActivePuzzle - 1) {
          puzzle = p;
          break;
        }
    }
    int32_t lines = 0;
    pugi::xml_node line;
    // Runs to the end even after the line is found, because the total is needed to wrap the
    // pointer.
    for (pugi::xml_node t : puzzle.children("TEXT")) {
      if (lines == pZevavavisHelpPointer) line = t;
      ++lines;
    }
    if (!line) {
      // Nothing to say: nothing is spent, and the locks go at the next step.
      hc::debug::trace(kChannel, "no hint line ", pZevavavisHelpPointer, " for puzzle ",
                       pZevavavisHelpActivePuzzle);
      pZevavavisHelpState = "3";
      return;
    }
    pZevavavisPatienceIncrease = false;
    holdCompanion();
    InitiateUIChatBubble("Zevavavi", line.child_value(), companionPoint(), "Female1", true, true,
                         false);
    ++pZevavavisHelpPointer;
    // With three lines the pointer goes 0, 1, 2 and back to 0, so the hints repeat in a circle.
    if (pZevavavisHelpPointer >= lines) pZevavavisHelpPointer = 0;
    // A hint costs one full heart, charged after its line has been found and queued.
    pZevavavisPatience -= 100;
    pZevavavisHelpDelay = now;
    pZevavavisHelpState = "3";
    hc::debug::trace(kChannel, "hint for puzzle ", pZevavavisHelpActivePuzzle);
    return;
  }

  if (state == "2b") {
    // A refusal costs nothing and leaves the pointer and its one-minute timer as they were.
    pZevavavisPatienceIncrease = false;
    holdCompanion();
    InitiateUIChatBubble("Zevavavi", "Ruro, I have no patience to help you right now...",
                         companionPoint(), "Female1", true, true, false);
    pZevavavisHelpState = "3";
    hc::debug::trace(kChannel, "refused");
    return;
  }

  if (state == "3") {
    // Lines queued before the hint play first: the hint ends only when its
    // own line has gone too, or a tap on that line would lock the player
    // with nothing left to free him.
    if (UIChatBubbleState != "1" || !UIChatBubbleList.empty()) return;
    // Undoes what the request and holdCompanion set up; the state goes back to "1" so that a new
    // request can be taken.
    pZevavavisPatienceIncrease = true;
    if (pRunningMateClassRef) pRunningMateClassRef->pMode = "Follow";
    pLock_UserInput = false;
    pOptionsMenuLocked = false;
    pZevavavisHelpState = "1";
  }
}

}  // namespace com::housecrash
