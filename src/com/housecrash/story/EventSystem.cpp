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

std::optional<hc::Point> ClipPoint(const CharacterClass* c) {
  if (!c || !c->pCharacter_MC) return std::nullopt;
  return hc::Point{c->pCharacter_MC->x, c->pCharacter_MC->y};
}

// The first living guest of that entity; with `room`, the first one there.
NPC* FindGuest(const std::vector<NPC*>& guests, int32_t id, const std::string* room = nullptr) {
  for (NPC* guest : guests)
    if (guest && guest->pEntityID == id && (!room || guest->pRoom == *room)) return guest;
  return nullptr;
}

}  // namespace

hc::DisplayObjectContainer* GameObjClass::SceneClipParent(std::string_view parent) const {
  hc::MovieClip* map = RoomMap();
  if (parent == "Main") return MainObj;
  if (parent == "Gamemap") return map;
  if (parent == "MasterBath" && map)
    return map->getChild<hc::DisplayObjectContainer>("masterbath_bg");
  if (parent == "KitchenCollis")
    return MainObj->getChild<hc::DisplayObjectContainer>("kitchen_collis_map");
  return nullptr;
}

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
  pEventNodeDocument.reset();
  pEventNodeLookedUp = false;
  hc::debug::trace(kChannel, "InitiateEvent ", eventID);
}

void GameObjClass::EventSystem() {
  if (!pEventActive) return;
  const int64_t now = platform_->clock.nowMs();

  if (pEventPhaseAction == "Execute") {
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
      pEventPhaseDelay = platform_->clock.nowMs();
      pEventPhaseAction = "Wait";
    } else {
      if (pEventSystemUnlockOptionsMenu) {
        pOptionsMenuLocked = false;
        pEventSystemUnlockOptionsMenu = false;
      }
      pLock_UserInput = false;
      pGotoNextPhaseAfterChat = false;
      pEventActive = false;
      pEventPhaseAction = "";
      hc::debug::trace(kChannel, "end of event ", pEventID);
    }
    return;
  }

  if (pEventPhaseAction == "Wait") {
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
  hc::debug::trace(kChannel, "event ", pEventID, " phase ", pEventPhasePointer);

  // 1: a chat line.
  if (pugi::xml_node chat = phase.child("Chat")) {
    std::optional<hc::Point> point;
    std::string_view highlight = ChildText(chat, "Highlight");
    bool byName = HasChild(chat, "Highlight") && (highlight == "Ruro" || highlight == "Zevavavi");
    if (HasChild(chat, "HighlightNPC")) {
      if (NPC* guest = FindGuest(pNPC_Registry_List, ToInt(ChildText(chat, "HighlightNPC"))))
        point = ClipPoint(guest);
    }
    if (byName) {
      point = highlight == "Ruro" ? ClipPoint(pActiveCharacterClassRef)
                                  : ClipPoint(pRunningMateClassRef);
    }
    hc::debug::trace(kChannel, "step Chat ", ChildText(chat, "Name"));
    InitiateUIChatBubble(std::string(ChildText(chat, "Name")), std::string(ChildText(chat, "Text")),
                         point, std::string(ChildText(chat, "VoiceType")),
                         IsTrue(ChildText(chat, "AutoClose")),
                         IsTrue(ChildText(chat, "UnlockOptionsMenu")));
  }

  // 2: a named clip.
  if (pugi::xml_node sc = phase.child("SceneClip")) {
    std::string_view parent = ChildText(sc, "Parent");
    std::string_view name = ChildText(sc, "Name");
    hc::DisplayObjectContainer* container = SceneClipParent(parent);
    hc::DisplayObject* clip = container ? container->getChildByName(name) : nullptr;
    if (!clip) {
      hc::debug::trace(kChannel, "step SceneClip: no clip ", name, " in ", parent);
    } else {
      hc::debug::trace(kChannel, "step SceneClip ", name);
      SceneClipSaveEntry entry{.Parent = std::string(parent), .Name = std::string(name)};
      if (HasChild(sc, "PosX")) clip->x = *(entry.Posx = ToInt(ChildText(sc, "PosX")));
      if (HasChild(sc, "PosY")) clip->y = *(entry.PosY = ToInt(ChildText(sc, "PosY")));
      if (HasChild(sc, "Visible"))
        clip->visible = *(entry.Visible = IsTrue(ChildText(sc, "Visible")));
      if (HasChild(sc, "Alpha")) clip->alpha = *(entry.Alpha = ToNumber(ChildText(sc, "Alpha")));
      auto* movie = dynamic_cast<hc::MovieClip*>(clip);
      if (HasChild(sc, "StopAtFrame")) {
        entry.the_frame = ToInt(ChildText(sc, "StopAtFrame"));
        if (movie) movie->gotoAndStop(*entry.the_frame);
      }
      if (HasChild(sc, "PlayFromFrame")) {
        entry.the_frame = ToInt(ChildText(sc, "PlayFromFrame"));
        if (movie) movie->gotoAndPlay(*entry.the_frame);
      }
      pSceneClipSaveList[entry.Name] = std::move(entry);
    }
  }

  // 3: the player or the companion.
  if (pugi::xml_node mc = phase.child("MainCharacter")) {
    std::string_view who = ChildText(mc, "Name");
    CharacterClass* c = nullptr;
    if (who == "Ruro")
      c = pActiveCharacterClassRef;
    else if (who == "Zevavavi")
      c = pRunningMateClassRef;
    if (!c) {
      hc::debug::trace(kChannel, "step MainCharacter: nobody called '", who, "'");
    } else {
      hc::debug::trace(kChannel, "step MainCharacter ", who);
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
      if (HasChild(mc, "Lock")) {
        bool locked = ChildText(mc, "Lock") == "1";
        if (c == pActiveCharacterClassRef) {
          pLock_UserInput = locked;
        } else {
          pRunningMateClassRef->pLock = locked;
          pRunningMateClassRef->pMode = locked ? "Wait" : "Follow";
        }
      }
    }
  }

  // 4, 5: punches.
  if (HasChild(phase, "PunchNPC")) {
    int32_t id = ToInt(ChildText(phase, "PunchNPC"));
    hc::debug::trace(kChannel, "step PunchNPC ", id);
    if (NPC* guest = FindGuest(pNPC_Registry_List, id, &pActiveLevel)) guest->Punched();
  }
  if (HasChild(phase, "PunchZevavavi")) {
    hc::debug::trace(kChannel, "step PunchZevavavi");
    if (pRunningMateClassRef) pRunningMateClassRef->Punched();
  }

  // 6: sounds, every one in document order.
  for (pugi::xml_node s : phase.children("PlaySound")) PlayEventSound(s.child_value());

  // 7: an entity's state, and a guest's place in it.
  if (pugi::xml_node ces = phase.child("ChangeEntityState")) {
    int32_t id = ToInt(ChildText(ces, "EntityID"));
    std::string_view to = ChildText(ces, "ChangeStateTo");
    EntityRegistryEntry* record = FindEntityRegistryEntry(id);
    if (!record) {
      // A guest thrown out before a later step of its puzzle: nothing to change.
      hc::debug::trace(kChannel, "step ChangeEntityState: no record ", EntityKey(id));
    } else {
      hc::debug::trace(kChannel, "step ChangeEntityState ", id, " to ", to);
      record->CurrentState = to;
      int32_t stateID = ToInt(to);
      NPC* guest = FindGuest(pNPC_Registry_List, id);
      if (guest && pStoryEntitiesXML) {
        for (pugi::xml_node e :
             StoryEntitiesXML::Root(*pStoryEntitiesXML).children("StoryEntity")) {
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

  // 8: a room change through the front end's fade; the rest of the phase still runs.
  if (pugi::xml_node room = phase.child("GotoNewRoom")) {
    hc::debug::trace(kChannel, "step GotoNewRoom ", ChildText(room, "NextRoom"));
    if (auto marker = pChatBubbleClips.highlighter.lock())
      marker->visible = false;
    else if (auto* m = MainObj->getChildByName("object_highlighter"))
      m->visible = false;
    pNextLevel = ChildText(room, "NextRoom");
    auto xyz = story::SplitThree(ChildText(room, "TeleportPos"));
    pActiveTeleportPos = {ToNumber(xyz[0]), ToNumber(xyz[1]), ToNumber(xyz[2])};
    pActiveTeleportAction = ChildText(room, "Action");
    pFrontend_Status = "FadeOut";
    gGame_Status = "Frontend";
  }

  // 9: an item with its notice.
  if (HasChild(phase, "AddInventoryItem")) {
    int32_t id = ToInt(ChildText(phase, "AddInventoryItem"));
    std::string notice = "Acquired " + GetEntityNameFromID(id);
    hc::debug::trace(kChannel, "step AddInventoryItem ", id, ": ", notice);
    AddToInventory(id);
    InitalizeMessageStatusBox(notice, 1);
  }

  // 10: the arcade or the credits.
  if (HasChild(phase, "CustomCode")) {
    std::string_view code = ChildText(phase, "CustomCode");
    hc::debug::trace(kChannel, "step CustomCode ", code);
    if (code == "PlayDuvurevuvRetro") {
      pFrontend_Status = "FadeOutToMiniGame";
      gGame_Status = "Frontend";
    } else if (code == "EndGame") {
      pFrontend_Status = "FadeOutToCredits";
      gGame_Status = "Frontend";
    }
  }

  // 11, 12: progress.
  if (HasChild(phase, "CheckAchievement")) {
    std::string_view code = ChildText(phase, "CheckAchievement");
    bool known = interaction::IsStoryAchievementCheck(code);
    hc::debug::trace(kChannel, "step CheckAchievement ", code, known ? "" : ": not a story code");
    if (known) CheckingAchievements(std::string(code));
  }
  if (HasChild(phase, "SolvedPuzzle")) {
    int32_t puzzle = ToInt(ChildText(phase, "SolvedPuzzle"));
    hc::debug::trace(kChannel, "step SolvedPuzzle ", puzzle);
    auto& list = pZevavavisHelpPuzzleList;
    auto it = std::find(list.begin(), list.end(), puzzle);
    if (it != list.end()) {
      list.erase(it);
      pZevavavisHelpPointer = 0;
    }
  }

  // 13, 14: device hooks.
  if (HasChild(phase, "VibrateMobileDevice")) {
    int32_t ms = ToInt(ChildText(phase, "VibrateMobileDevice"));
    hc::debug::trace(kChannel, "step VibrateMobileDevice ", ms);
    VibrateMobileDevice(ms);
  }
  if (HasChild(phase, "HapticMobileDevice")) {
    hc::debug::trace(kChannel, "step HapticMobileDevice ",
                     ToNumber(ChildText(phase, "HapticMobileDevice")));
  }

  // 15-18: patience and the meters.
  if (HasChild(phase, "MaxPatience")) {
    hc::debug::trace(kChannel, "step MaxPatience");
    pZevavavisPatience = pZevavavisPatienceMax;
  }
  if (HasChild(phase, "PatienceMeterOn")) {
    hc::debug::trace(kChannel, "step PatienceMeterOn");
    pPatienceMeterOn = IsTrue(ChildText(phase, "PatienceMeterOn"));
  }
  if (HasChild(phase, "HCMMeterOn")) {
    hc::debug::trace(kChannel, "step HCMMeterOn");
    pHCMMeterOn = IsTrue(ChildText(phase, "HCMMeterOn"));
  }
  if (HasChild(phase, "ACMMeterOn")) {
    hc::debug::trace(kChannel, "step ACMMeterOn");
    pACMMeterOn = IsTrue(ChildText(phase, "ACMMeterOn"));
  }

  // 19-21: inventory and the clean meter.
  if (HasChild(phase, "RemoveInventoryItem")) {
    int32_t id = ToInt(ChildText(phase, "RemoveInventoryItem"));
    hc::debug::trace(kChannel, "step RemoveInventoryItem ", id);
    RemoveToInventory(id);
  }
  if (HasChild(phase, "ShowApartmentMeter")) {
    hc::debug::trace(kChannel, "step ShowApartmentMeter");
    ShowApartmentMeter();
  }
  if (HasChild(phase, "AdjustApartmentMeter")) {
    int32_t n = ToInt(ChildText(phase, "AdjustApartmentMeter"));
    hc::debug::trace(kChannel, "step AdjustApartmentMeter ", n);
    AdjustApartmentMeter(n);
  }

  // 22-26: how the phase ends, and the locks. Presence alone counts.
  if (HasChild(phase, "GotoNextPhaseAfterChat")) {
    hc::debug::trace(kChannel, "step GotoNextPhaseAfterChat");
    pGotoNextPhaseAfterChat = true;
  }
  if (HasChild(phase, "LockMovement")) {
    hc::debug::trace(kChannel, "step LockMovement");
    pLock_UserInput = true;
  }
  if (HasChild(phase, "LockOptionsMenu")) {
    hc::debug::trace(kChannel, "step LockOptionsMenu");
    pOptionsMenuLocked = true;
  }
  if (HasChild(phase, "UnlockOptionsMenu")) {
    hc::debug::trace(kChannel, "step UnlockOptionsMenu");
    pEventSystemUnlockOptionsMenu = true;
  }
  if (HasChild(phase, "SleepToNextPhase")) {
    pPhaseSleepTime = ToInt(ChildText(phase, "SleepToNextPhase"));
    hc::debug::trace(kChannel, "step SleepToNextPhase ", pPhaseSleepTime);
    pSleepToNextPhase = true;
  }

  // 27: the save.
  if (HasChild(phase, "SaveGame")) {
    hc::debug::trace(kChannel, "step SaveGame");
    CreateGameSave();
  }
}

void GameObjClass::PlayEventSound(std::string_view name) {
  hc::debug::trace(kChannel, "step PlaySound ", name);
  const double volume = pAudioOn ? 1 : 0;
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
    pSoundChannel1.stop();
    if (EndingMusicSnd_Snd)
      pSoundChannel1 = EndingMusicSnd_Snd->play(
          0, static_cast<uint32_t>(std::numeric_limits<int32_t>::max()), volume);
  } else if (name == "NeedleScratch") {
    pSoundChannel1.stop();
    if (auto snd = platform_->library.createSound("NeedleScratchSnd"))
      pSoundChannel1 = snd->play(0, 0, volume);
  } else if (name == "ChaseMusic") {
    // The music it follows is not stopped: the scratch plays out under it.
    if (ChaseMusicSnd_Snd) pSoundChannel1 = ChaseMusicSnd_Snd->play(0, 0, volume);
  } else if (name == "StopBGMusic") {
    pSoundChannel1.stop();
  } else {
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
