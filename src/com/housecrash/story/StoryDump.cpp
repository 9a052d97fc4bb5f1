/*
 * Writes the state of the running story event and of the chat bubble into the caller's JSON,
 * reading the game object without changing it. Each assignment creates or replaces one key, so
 * other keys already in the object stay.
 */
#include <nlohmann/json.hpp>

#include "com/housecrash/GameObjClass.h"
#include "platform/TextField.h"

namespace com::housecrash {

void GameObjClass::DumpStoryState(nlohmann::json& out) const {
  out["pEventID"] = pEventID;
  out["pEventActive"] = pEventActive;
  out["pEventPhaseAction"] = pEventPhaseAction;
  out["pEventPhasePointer"] = pEventPhasePointer;
  out["pGotoNextPhaseAfterChat"] = pGotoNextPhaseAfterChat;
  out["pSleepToNextPhase"] = pSleepToNextPhase;
  out["pPhaseSleepTime"] = pPhaseSleepTime;
  out["pEventSystemUnlockOptionsMenu"] = pEventSystemUnlockOptionsMenu;
  out["pSceneClipSaveList"] = pSceneClipSaveList;

  out["UIChatBubbleState"] = UIChatBubbleState;
  // Only the number of queued lines is written, not their texts.
  out["UIChatBubbleList"] = UIChatBubbleList.size();
  out["UIChatBubbleParagraphPointer"] = UIChatBubbleParagraphPointer;
  out["UIChatBubbleVoicePointer"] = UIChatBubbleVoicePointer;
  // The lock keeps the clip alive while it is read; a clip already gone is written as null, so the
  // key is present either way.
  auto text = pChatBubbleClips.text.lock();
  out["ui_chat_bubble_text"] = text ? nlohmann::json(text->text) : nlohmann::json();
  auto bubble = pChatBubbleClips.bubble.lock();
  out["ui_chat_bubble"] =
      bubble ? nlohmann::json{{"visible", bubble->visible}, {"scale", bubble->scaleX}}
             : nlohmann::json();
}

}  // namespace com::housecrash
