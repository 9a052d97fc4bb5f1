/*
 * Runs the scripted story events: each call to EventSystem moves the active event along by at most
 * one stage, and what happens comes from XML. InitiateEvent resets the shared pEvent fields, after
 * which EventSystem alternates between "Execute", which runs one phase, and "Wait", which holds
 * until a chat or a timer lets the next phase start. ExecuteEventPhase walks a fixed table of step
 * functions and runs those whose element the phase contains. The steps act on the game object
 * directly or leave flags and status strings behind for other code to pick up. A phase index with
 * no phase behind it ends the event and gives input back to the player.
 */
#include <algorithm>
#include <limits>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/StoryEventsXML.h"
#include "com/housecrash/interaction/AchievementChecks.h"
#include "com/housecrash/story/StoryValues.h"
#include "com/housecrash/world/WorldTypes.h"
#include "platform/Debug.h"

namespace com::housecrash {

using story::ChildText;
using story::HasChild;
using story::IsTrue;
using story::ToInt;
using story::ToNumber;

namespace {

constexpr const char* kChannel = "events";

// Yields no point when the character or its clip is missing; the chat line is then queued without
// a highlight marker.
std::optional<hc::Point> ClipPoint(const CharacterClass* c) {
  if (!c || !c->pCharacter_MC) return std::nullopt;
  return hc::Point{c->pCharacter_MC->x, c->pCharacter_MC->y};
}

// The first living guest of that entity; with `room`, the first one there.
NPC* FindGuest(const std::vector<NPC*>& guests, int32_t id, const std::string* room = nullptr) {
  // The list may hold null slots, hence the test on the pointer before its fields are read.
  for (NPC* guest : guests)
    if (guest && guest->pEntityID == id && (!room || guest->pRoom == *room)) return guest;
  return nullptr;
}

}  // namespace

// The steps of a phase, one function per element, and their order; a nested
// type of the game object so that they reach its private helpers.
struct GameObjClass::PhaseSteps {
  // Queues one line of chat and returns at once; the bubble is drawn over later frames by
  // UIChatBubble. The text may hold several paragraphs separated by '^', which are split there and
  // not here.
  static void StepChat(GameObjClass& g, pugi::xml_node phase) {
    pugi::xml_node chat = phase.child("Chat");
    std::optional<hc::Point> point;
    std::string_view highlight = ChildText(chat, "Highlight");
    bool byName = HasChild(chat, "Highlight") && (highlight == "Ruro" || highlight == "Zevavavi");
    // The guest is looked for in every room, since no room is passed to FindGuest.
    if (HasChild(chat, "HighlightNPC")) {
      if (NPC* guest = FindGuest(g.pNPC_Registry_List, ToInt(ChildText(chat, "HighlightNPC"))))
        point = ClipPoint(guest);
    }
    // A recognised name is applied after the guest and replaces its point, even with an empty one
    // when that character has no clip. Any other Highlight text leaves the guest's point as it is.
    if (byName) {
      point = highlight == "Ruro" ? ClipPoint(g.pActiveCharacterClassRef)
                                  : ClipPoint(g.pRunningMateClassRef);
    }
    g.InitiateUIChatBubble(
        std::string(ChildText(chat, "Name")), std::string(ChildText(chat, "Text")), point,
        std::string(ChildText(chat, "VoiceType")), IsTrue(ChildText(chat, "AutoClose")),
        IsTrue(ChildText(chat, "UnlockOptionsMenu")));
  }

  // Changes a clip on the stage and records the same changes in pSceneClipSaveList. Only
  // properties whose element is present are touched, and the optional fields of the record stay
  // empty for the rest.
  static void StepSceneClip(GameObjClass& g, pugi::xml_node phase) {
    pugi::xml_node sc = phase.child("SceneClip");
    std::string_view parent = ChildText(sc, "Parent");
    std::string_view name = ChildText(sc, "Name");
    hc::DisplayObjectContainer* container = g.SceneClipParent(parent);
    // The shared pointer returned here is dropped at the end of the statement, so the raw pointer
    // is good only while the display tree owns the clip. Keep it within this step.
    hc::DisplayObject* clip = FindClip(container, name, Lookup::Optional).get();
    if (!clip) {
      hc::debug::trace(kChannel, "step SceneClip: no clip ", name, " in ", parent);
    } else {
      SceneClipSaveEntry entry{.Parent = std::string(parent), .Name = std::string(name)};
      // The inner assignment fills the optional in the record and the outer one hands the same
      // value to the clip, so the two can't differ. A PosX of 120 ends up both in entry.Posx and
      // in clip->x.
      if (HasChild(sc, "PosX")) clip->x = *(entry.Posx = ToInt(ChildText(sc, "PosX")));
      if (HasChild(sc, "PosY")) clip->y = *(entry.PosY = ToInt(ChildText(sc, "PosY")));
      if (HasChild(sc, "Visible"))
        clip->visible = *(entry.Visible = IsTrue(ChildText(sc, "Visible")));
      if (HasChild(sc, "Alpha")) clip->alpha = *(entry.Alpha = ToNumber(ChildText(sc, "Alpha")));
      // Frames exist on movie clips only. For another kind of display object the frame is still
      // recorded, but nothing is played or stopped.
      auto* movie = dynamic_cast<hc::MovieClip*>(clip);
      if (HasChild(sc, "StopAtFrame")) {
        entry.the_frame = ToInt(ChildText(sc, "StopAtFrame"));
        if (movie) movie->gotoAndStop(*entry.the_frame);
      }
      if (HasChild(sc, "PlayFromFrame")) {
        entry.the_frame = ToInt(ChildText(sc, "PlayFromFrame"));
        if (movie) movie->gotoAndPlay(*entry.the_frame);
      }
      // The key is the clip's name without its parent, and a later step on the same name replaces
      // the whole record rather than merging into it. Reading entry.Name beside the move is fine,
      // because the entry is emptied only once the key has been used.
      g.pSceneClipSaveList[entry.Name] = std::move(entry);
    }
  }

  // Moves, poses, shows or locks one of the two lead characters. Position is set before Action, so
  // the animation starts with the character already in its new place.
  static void StepMainCharacter(GameObjClass& g, pugi::xml_node phase) {
    pugi::xml_node mc = phase.child("MainCharacter");
    std::string_view who = ChildText(mc, "Name");
    CharacterClass* c = nullptr;
    if (who == "Ruro")
      c = g.pActiveCharacterClassRef;
    else if (who == "Zevavavi")
      c = g.pRunningMateClassRef;
    if (!c) {
      hc::debug::trace(kChannel, "step MainCharacter: nobody called '", who, "'");
    } else {
      if (HasChild(mc, "PosX")) {
        c->pWorldX = ToInt(ChildText(mc, "PosX"));
        c->SetWorldPosition(c->pWorldX, c->pWorldY, c->pWorldZ);
      }
      if (HasChild(mc, "PosY")) {  // depth on the map, not height
        c->pWorldZ = ToInt(ChildText(mc, "PosY"));
        c->SetWorldPosition(c->pWorldX, c->pWorldY, c->pWorldZ);
      }
      if (HasChild(mc, "Action")) {
        c->pAction = ChildText(mc, "Action");
        c->Animate();
      }
      if (HasChild(mc, "Visible") && c->pCharacter_MC)
        c->pCharacter_MC->visible = ToNumber(ChildText(mc, "Visible")) != 0;
      // Exactly "1" locks and any other text unlocks. For the active character this is the
      // player's input lock, which LockMovement and the end of the event also write; for the
      // running mate it also switches the mode between "Wait" and "Follow".
      if (HasChild(mc, "Lock")) {
        bool locked = ChildText(mc, "Lock") == "1";
        if (c == g.pActiveCharacterClassRef) {
          g.pLock_UserInput = locked;
        } else {
          g.pRunningMateClassRef->pLock = locked;
          g.pRunningMateClassRef->pMode = locked ? "Wait" : "Follow";
        }
      }
    }
  }

  // Only a guest in the room now being played can be punched; one with the same ID elsewhere is
  // passed over.
  static void StepPunchNPC(GameObjClass& g, pugi::xml_node phase) {
    int32_t id = ToInt(ChildText(phase, "PunchNPC"));
    if (NPC* guest = FindGuest(g.pNPC_Registry_List, id, &g.pActiveLevel)) guest->Punched();
  }

  static void StepPunchZevavavi(GameObjClass& g, pugi::xml_node phase) {
    if (g.pRunningMateClassRef) g.pRunningMateClassRef->Punched();
  }

  // Every sound, in document order.
  static void StepPlaySound(GameObjClass& g, pugi::xml_node phase) {
    // The step table calls this once per phase however many PlaySound elements there are, so the
    // repeats have to be walked here.
    for (pugi::xml_node s : phase.children("PlaySound")) g.PlayEventSound(s.child_value());
  }

  // Writes the new state to the registry record first, then brings a guest that is present into
  // line with it: room, animation and position come from the matching State in the entities XML.
  // Without such a guest only the record changes.
  static void StepChangeEntityState(GameObjClass& g, pugi::xml_node phase) {
    pugi::xml_node ces = phase.child("ChangeEntityState");
    int32_t id = ToInt(ChildText(ces, "EntityID"));
    std::string_view to = ChildText(ces, "ChangeStateTo");
    EntityRegistryEntry* record = g.FindEntityRegistryEntry(id);
    if (!record) {
      // A guest thrown out before a later step of its puzzle: nothing to change.
      hc::debug::trace(kChannel, "step ChangeEntityState: no record ", g.EntityKey(id));
    } else {
      record->CurrentState = to;
      int32_t stateID = ToInt(to);
      NPC* guest = FindGuest(g.pNPC_Registry_List, id);
      if (guest && g.pStoryEntitiesXML) {
        for (pugi::xml_node e :
             StoryEntitiesXML::Root(*g.pStoryEntitiesXML).children("StoryEntity")) {
          if (ToInt(ChildText(e, "ID")) != id) continue;
          for (pugi::xml_node st : e.children("State")) {
            if (ToInt(ChildText(st, "StateID")) != stateID) continue;
            auto xyz = story::SplitThree(ChildText(st, "Position"));
            guest->pRoom = ChildText(st, "Room");
            guest->pAction = ChildText(st, "NPCAnimation");
            guest->SetWorldPosition(xyz[0], xyz[1], xyz[2]);
            guest->NPCAnimate();
          }
        }
      }
    }
  }

  // Only notes the destination and asks the front end for a fade; no room is loaded here. The
  // remaining steps of the phase therefore still act on the old room.
  static void StepGotoNewRoom(GameObjClass& g, pugi::xml_node phase) {
    pugi::xml_node room = phase.child("GotoNewRoom");
    // A marker not kept yet is on the main timeline unless the menu moved it into the map.
    if (auto marker = g.pChatBubbleClips.highlighter.lock())
      marker->visible = false;
    else if (auto m = FindClip(g.MainObj, "object_highlighter", Lookup::Optional))
      m->visible = false;
    g.pNextLevel = ChildText(room, "NextRoom");
    auto xyz = story::SplitThree(ChildText(room, "TeleportPos"));
    g.pActiveTeleportPos = {ToNumber(xyz[0]), ToNumber(xyz[1]), ToNumber(xyz[2])};
    g.pActiveTeleportAction = ChildText(room, "Action");
    g.pFrontend_Status = "FadeOut";
    g.gGame_Status = "Frontend";
  }

  static void StepAddInventoryItem(GameObjClass& g, pugi::xml_node phase) {
    int32_t id = ToInt(ChildText(phase, "AddInventoryItem"));
    std::string notice = "Acquired " + g.GetEntityNameFromID(id);
    g.AddToInventory(id);
    g.InitalizeMessageStatusBox(notice, 1);
  }

  // Starts the fades that lead out of the rooms. It runs after GotoNewRoom and writes the same
  // status field, so in a phase with both, a code known here decides which fade is used. Unknown
  // codes do nothing.
  static void StepCustomCode(GameObjClass& g, pugi::xml_node phase) {
    std::string_view code = ChildText(phase, "CustomCode");
    if (code == "PlayDuvurevuvRetro") {
      g.pFrontend_Status = "FadeOutToMiniGame";
      g.gGame_Status = "Frontend";
    } else if (code == "EndGame") {
      g.pFrontend_Status = "FadeOutToCredits";
      g.gGame_Status = "Frontend";
    }
  }

  static void StepCheckAchievement(GameObjClass& g, pugi::xml_node phase) {
    std::string_view code = ChildText(phase, "CheckAchievement");
    bool known = interaction::IsStoryAchievementCheck(code);
    if (!known) hc::debug::trace(kChannel, "step CheckAchievement ", code, ": not a story code");
    if (known) g.CheckingAchievements(std::string(code));
  }

  static void StepSolvedPuzzle(GameObjClass& g, pugi::xml_node phase) {
    int32_t puzzle = ToInt(ChildText(phase, "SolvedPuzzle"));
    auto& list = g.pZevavavisHelpPuzzleList;
    auto it = std::find(list.begin(), list.end(), puzzle);
    // The help pointer goes back to the start only when a puzzle was really removed. Solving one
    // that is not listed changes neither the list nor the pointer.
    if (it != list.end()) {
      list.erase(it);
      g.pZevavavisHelpPointer = 0;
    }
  }

  static void StepVibrateMobileDevice(GameObjClass& g, pugi::xml_node phase) {
    int32_t ms = ToInt(ChildText(phase, "VibrateMobileDevice"));
    g.VibrateMobileDevice(ms);
  }

  // The haptic hook asks for nothing the devices do: the step is a no-op.
  static void StepHapticMobileDevice(GameObjClass&, pugi::xml_node) {}

  static void StepMaxPatience(GameObjClass& g, pugi::xml_node phase) {
    g.pZevavavisPatience = g.pZevavavisPatienceMax;
  }

  static void StepPatienceMeterOn(GameObjClass& g, pugi::xml_node phase) {
    g.pPatienceMeterOn = IsTrue(ChildText(phase, "PatienceMeterOn"));
  }

  static void StepHCMMeterOn(GameObjClass& g, pugi::xml_node phase) {
    g.pHCMMeterOn = IsTrue(ChildText(phase, "HCMMeterOn"));
  }

  static void StepACMMeterOn(GameObjClass& g, pugi::xml_node phase) {
    g.pACMMeterOn = IsTrue(ChildText(phase, "ACMMeterOn"));
  }

  static void StepRemoveInventoryItem(GameObjClass& g, pugi::xml_node phase) {
    int32_t id = ToInt(ChildText(phase, "RemoveInventoryItem"));
    g.RemoveToInventory(id);
  }

  static void StepShowApartmentMeter(GameObjClass& g, pugi::xml_node phase) {
    g.ShowApartmentMeter();
  }

  static void StepAdjustApartmentMeter(GameObjClass& g, pugi::xml_node phase) {
    int32_t n = ToInt(ChildText(phase, "AdjustApartmentMeter"));
    g.AdjustApartmentMeter(n);
  }

  static void StepGotoNextPhaseAfterChat(GameObjClass& g, pugi::xml_node phase) {
    g.pGotoNextPhaseAfterChat = true;
  }

  static void StepLockMovement(GameObjClass& g, pugi::xml_node phase) { g.pLock_UserInput = true; }

  static void StepLockOptionsMenu(GameObjClass& g, pugi::xml_node phase) {
    g.pOptionsMenuLocked = true;
  }

  // Only leaves a request: the menu is freed when the event runs out of phases. Starting another
  // event before that drops the request.
  static void StepUnlockOptionsMenu(GameObjClass& g, pugi::xml_node phase) {
    g.pEventSystemUnlockOptionsMenu = true;
  }

  // The time is in milliseconds and counts from the end of this phase's steps, not from this step.
  static void StepSleepToNextPhase(GameObjClass& g, pugi::xml_node phase) {
    g.pPhaseSleepTime = ToInt(ChildText(phase, "SleepToNextPhase"));
    g.pSleepToNextPhase = true;
  }

  // Last in the table, so the save is made after the phase's other steps have made their changes.
  static void StepSaveGame(GameObjClass& g, pugi::xml_node phase) { g.CreateGameSave(); }

  // A phase's steps in their fixed order, whatever the order of its elements:
  // each step runs when its element is present. A later step wins on a shared
  // field (LockMovement after MainCharacter's Lock), GotoNewRoom leaves the
  // rest of the phase to run, and for GotoNextPhaseAfterChat to UnlockOptionsMenu
  // presence alone counts.
  struct Step {
    // Must match the element name that the step function itself reads, as the name here only
    // decides whether the step runs.
    const char* element;
    void (*run)(GameObjClass& g, pugi::xml_node phase);
  };
  // A phase written as SaveGame, then Chat still runs Chat first. An element with no row here is
  // ignored without a trace, so a new kind of step needs both a function and a row.
  static constexpr Step kOrder[] = {
      {"Chat", StepChat},
      {"SceneClip", StepSceneClip},
      {"MainCharacter", StepMainCharacter},
      {"PunchNPC", StepPunchNPC},
      {"PunchZevavavi", StepPunchZevavavi},
      {"PlaySound", StepPlaySound},
      {"ChangeEntityState", StepChangeEntityState},
      {"GotoNewRoom", StepGotoNewRoom},
      {"AddInventoryItem", StepAddInventoryItem},
      {"CustomCode", StepCustomCode},
      {"CheckAchievement", StepCheckAchievement},
      {"SolvedPuzzle", StepSolvedPuzzle},
      {"VibrateMobileDevice", StepVibrateMobileDevice},
      {"HapticMobileDevice", StepHapticMobileDevice},
      {"MaxPatience", StepMaxPatience},
      {"PatienceMeterOn", StepPatienceMeterOn},
      {"HCMMeterOn", StepHCMMeterOn},
      {"ACMMeterOn", StepACMMeterOn},
      {"RemoveInventoryItem", StepRemoveInventoryItem},
      {"ShowApartmentMeter", StepShowApartmentMeter},
      {"AdjustApartmentMeter", StepAdjustApartmentMeter},
      {"GotoNextPhaseAfterChat", StepGotoNextPhaseAfterChat},
      {"LockMovement", StepLockMovement},
      {"LockOptionsMenu", StepLockOptionsMenu},
      {"UnlockOptionsMenu", StepUnlockOptionsMenu},
      {"SleepToNextPhase", StepSleepToNextPhase},
      {"SaveGame", StepSaveGame},
  };
};

// Maps the parent names used in the XML to containers. The result is a borrowed pointer, null for
// an unknown name and also for "Gamemap" or "MasterBath" while there is no room map.
hc::DisplayObjectContainer* GameObjClass::SceneClipParent(std::string_view parent) const {
  hc::MovieClip* map = RoomMap();
  if (parent == "Main") return MainObj;
  if (parent == "Gamemap") return map;
  if (parent == "MasterBath" && map)
    return FindClip<hc::DisplayObjectContainer>(map, "masterbath_bg", Lookup::Optional).get();
  if (parent == "KitchenCollis")
    return FindClip<hc::DisplayObjectContainer>(MainObj, "kitchen_collis_map", Lookup::Optional)
        .get();
  return nullptr;
}

// Only arms the event; its first phase runs at the next EventSystem call. An event still under way
// is replaced without its closing steps, so an input lock it had set stays on until the new event
// clears it.
void GameObjClass::InitiateEvent(int32_t eventID) {
  pEventID = eventID;
  pEventActive = true;
  pEventSystemUnlockOptionsMenu = false;
  pEventPhaseAction = "Execute";
  pEventPhasePointer = 0;
  pEventPhaseDelay = platform_->clock.nowMs();
  pGotoNextPhaseAfterChat = false;
  pSleepToNextPhase = false;
  pPhaseSleepTime = 0;
  // The event is found on its first Execute and kept, with the document that
  // holds it, until the next start.
  pEventNode = {};
  // The node is a bare handle into the document's memory, so it is cleared before the reference
  // that keeps that memory alive is let go.
  pEventNodeDocument.reset();
  pEventNodeLookedUp = false;
  hc::debug::trace(kChannel, "InitiateEvent ", eventID);
}

void GameObjClass::EventSystem() {
  if (!pEventActive) return;
  const int64_t now = platform_->clock.nowMs();

  if (pEventPhaseAction == "Execute") {
    // The lookup is repeated if the events document has been replaced since, because the kept node
    // belongs to the old one. The event ID and phase index carry over. The flag also keeps a
    // missing event from being searched for and traced on every call.
    if (!pEventNodeLookedUp || pEventNodeDocument != pStoryEventsXML) {
      pEventNodeDocument = pStoryEventsXML;
      pEventNode = pStoryEventsXML ? StoryEventsXML::FindEvent(*pStoryEventsXML, pEventID)
                                   : pugi::xml_node();
      pEventNodeLookedUp = true;
      if (!pEventNode) hc::debug::trace(kChannel, "no event ", pEventID);
    }
    if (!pEventNode) return;  // stays in "Execute" until another event starts

    pugi::xml_node phase = StoryEventsXML::PhaseAt(pEventNode, pEventPhasePointer);
    if (phase) {
      ExecuteEventPhase(phase);
      // The clock is read again so that time spent in the steps does not shorten the sleep. If
      // they end at 1040 and the sleep is 500, the next phase is released on the first call after
      // 1540.
      pEventPhaseDelay = platform_->clock.nowMs();
      pEventPhaseAction = "Wait";
    } else {
      if (pEventSystemUnlockOptionsMenu) {
        pOptionsMenuLocked = false;
        pEventSystemUnlockOptionsMenu = false;
      }
      // Input is released whoever locked it, so a lock meant to outlast the event can't be set
      // from one of its phases.
      pLock_UserInput = false;
      pGotoNextPhaseAfterChat = false;
      pEventActive = false;
      pEventPhaseAction = "";
      hc::debug::trace(kChannel, "end of event ", pEventID);
    }
    return;
  }

  if (pEventPhaseAction == "Wait") {
    // Chat state "1" means idle, but queueing a line does not change it. UIChatBubble must
    // therefore run between the phase and this test, or the wait would be over before the bubble
    // opens. A phase that asks for neither chat nor sleep is not moved on here, and that includes
    // the last one, whose event then stays active.
    if (pGotoNextPhaseAfterChat && UIChatBubbleState == "1") {
      pGotoNextPhaseAfterChat = false;
      ++pEventPhasePointer;
      pEventPhaseAction = "Execute";
    }
    if (pSleepToNextPhase && now - pEventPhaseDelay > pPhaseSleepTime) {
      pSleepToNextPhase = false;
      pPhaseSleepTime = 0;
      ++pEventPhasePointer;
      pEventPhaseAction = "Execute";
    }
  }
}

void GameObjClass::ExecuteEventPhase(pugi::xml_node phase) {
  // Copied up front so that the trace names the phase that was run, even if a step changes these
  // fields.
  const int32_t event = pEventID;
  const int32_t at = pEventPhasePointer;
  std::string ran;
  for (const PhaseSteps::Step& step : PhaseSteps::kOrder) {
    if (!phase.child(step.element)) continue;
    step.run(*this, phase);
    ran.append(" ").append(step.element);
  }
  hc::debug::trace(kChannel, "event ", event, " phase ", at, ":", ran);
}

// Plays a sound named by an event. With audio off, sounds are still started, at volume 0, so
// pSoundChannel1 holds a channel either way.
void GameObjClass::PlayEventSound(std::string_view name) {
  const double volume = pAudioOn ? 1 : 0;
  // Fire and forget: the channel is not kept, so stopping the music channel later does not cut
  // these sounds off. A symbol the library can't supply is skipped.
  auto once = [&](const char* symbol, double level) {
    if (auto snd = platform_->library.createSound(symbol)) snd->play(0, 0, pAudioOn ? level : 0);
  };
  if (name == "PowPunch") {
    once("PowPunchSnd", 0.5);
  } else if (name == "NatureSounds") {
    pSoundChannel1.stop();
    once("NatureSoundsSnd", 1);
  } else if (name == "CameraClick") {
    once("CameraClickSnd", 1);
  } else if (name == "EndingMusic") {
    // The current music stops even if the ending music is not loaded. The loop count is the
    // largest signed 32-bit value, which in practice means it never runs out.
    pSoundChannel1.stop();
    if (EndingMusicSnd_Snd)
      pSoundChannel1 = EndingMusicSnd_Snd->play(
          0, static_cast<uint32_t>(std::numeric_limits<int32_t>::max()), volume);
  } else if (name == "NeedleScratch") {
    // The scratch takes over the music channel, so a later StopBGMusic or EndingMusic silences it
    // as well.
    pSoundChannel1.stop();
    if (auto snd = platform_->library.createSound("NeedleScratchSnd"))
      pSoundChannel1 = snd->play(0, 0, volume);
  } else if (name == "ChaseMusic") {
    // The music it follows is not stopped: the scratch plays out under it.
    if (ChaseMusicSnd_Snd) pSoundChannel1 = ChaseMusicSnd_Snd->play(0, 0, volume);
  } else if (name == "StopBGMusic") {
    pSoundChannel1.stop();
  } else {
    // Effects that need nothing but playing once at full volume; names are matched exactly. A new
    // one only needs a row here.
    static constexpr std::pair<std::string_view, const char*> kEffects[] = {
        {"FlameOn", "FlameOnSnd"},
        {"FlameOff", "FlameOffSnd"},
        {"Eating", "EatingSnd"},
        {"LockOpen", "LockOpenSnd"},
        {"Fart1", "Fart1Snd"},
        {"Fart2", "Fart2Snd"},
        {"CleanTrash", "CleanTrashSnd"},
        {"CleanDishes", "CleanDishesSnd"},
        {"CleanDusting", "CleanDustingSnd"},
        {"CleanSpray", "CleanSpraySnd"}};
    for (const auto& [word, symbol] : kEffects)
      if (word == name) {
        once(symbol, 1);
        break;
      }
    // "PlayBGMusic" and any other name: nothing.
  }
}

}  // namespace com::housecrash
