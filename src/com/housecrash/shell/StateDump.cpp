#include <nlohmann/json.hpp>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::DumpState(nlohmann::json& out) const {
  out["gGame_Status"] = gGame_Status;
  out["pFrontend_Status"] = pFrontend_Status;
  out["gTimeinterval"] = MainObj->gTimeinterval;
  out["gLastMilliseconds"] = MainObj->gLastMilliseconds;
  out["pRetrievedStoryEntitiesXML"] = pRetrievedStoryEntitiesXML;
  out["pRetrievedStoryEventsXML"] = pRetrievedStoryEventsXML;
  out["pGameSavePresent"] = pGameSavePresent;
  out["pContinueGame"] = pContinueGame;
  out["pChatterburgPromoCode"] = pChatterburgPromoCode;
  out["pIntermission_Countdown"] = pIntermission_Countdown;
  out["pMiniGameNPCScoreBeaten"] = pMiniGameNPCScoreBeaten;
  out["pActiveLevel"] = pActiveLevel;
  out["pLock_UserInput"] = pLock_UserInput;
  out["pAudioOn"] = pAudioOn;
  out["pPausePreviousState"] = pPausePreviousState;
  out["pAdMobInitialized"] = pAdMobInitialized;
  out["pAdMobActive"] = pAdMobActive;
  out["pMouseActions"] = pMouseActions;

  out["arrowLeft"] = arrowLeft;
  out["arrowRight"] = arrowRight;
  out["arrowUp"] = arrowUp;
  out["arrowDown"] = arrowDown;
  out["W_KeyDown"] = W_KeyDown;
  out["A_KeyDown"] = A_KeyDown;
  out["S_KeyDown"] = S_KeyDown;
  out["D_KeyDown"] = D_KeyDown;
  out["V_KeyDown"] = V_KeyDown;
  out["SpaceBar_Down"] = SpaceBar_Down;
  out["EnterKeydown"] = EnterKeydown;
  out["Anykey_Down"] = Anykey_Down;
  out["pKeyErrorCorrectionValueList"] = pKeyErrorCorrectionValueList;

  // Each clip is on some frames only; a missing one dumps null.
  auto bar = FindClip(MainObj, "loader_bar", Lookup::Optional);
  out["loader_bar_width"] = bar ? nlohmann::json(bar->width()) : nlohmann::json(nullptr);
  out["pSoundChannel1"] =
      pSoundChannel1 ? nlohmann::json(pSoundChannel1.id()) : nlohmann::json(nullptr);

  // Front end: the fade cover and what the music channel plays.
  auto black = FindClip(MainObj, "black_screen", Lookup::Optional);
  out["black_screen"] =
      black ? nlohmann::json{{"x", black->x}, {"alpha", black->alpha}} : nlohmann::json(nullptr);
  // The game does not know its sounds by name; a player that does fills in
  // "sound" (and the volume as its output last set it).
  auto channel = [](const hc::SoundChannel& c) {
    if (!c) return nlohmann::json(nullptr);
    return nlohmann::json{{"sound", nullptr}, {"volume", c.volume()}, {"playing", c.isPlaying()}};
  };
  out["music"] = channel(pSoundChannel1);
  out["voice"] = channel(pChatChannel1);
  out["pContinueEnabled"] = pContinueEnabled;
  // What the audio switch and the phone keys show, while the frame holds them.
  auto icon = FindClip<hc::MovieClip>(MainObj, "audio_icon", Lookup::Optional);
  out["audio_icon"] = icon ? nlohmann::json(icon->currentFrame()) : nlohmann::json(nullptr);
  auto quit = FindClip(MainObj, "quit_popup", Lookup::Optional);
  out["quit_popup"] = quit ? nlohmann::json(quit->visible) : nlohmann::json(nullptr);

  DumpWorldState(out);
  DumpStoryState(out);
  DumpInteractionState(out);
  DumpArcadeState(out);
}

}  // namespace com::housecrash
