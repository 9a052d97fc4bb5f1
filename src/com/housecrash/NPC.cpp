/*
 * Takes a guest from creation to removal: shown or hidden with the active room, then sent by a
 * punch or toss through a timed exit that ends in Destroy. Each frame GameUpdate looks at the game
 * status, CheckModes at pMode, and the exit methods at a state string that moves on by at most one
 * step per call. Punched and Tossed merely set the first state and lock the player's input, so
 * later frame callbacks must run to give the input back.
 */
#include "com/housecrash/NPC.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/world/ExitMotion.h"
#include "platform/Debug.h"

namespace com::housecrash {

namespace {

// Puzzle03, 07, 09, 15, 16 and 17a to 17c are not listed, nor are generic guests, so their
// departure neither refills the patience nor saves the game.
constexpr std::array<std::string_view, 11> kSavePointSubtypes = {
    "Puzzle01", "Puzzle02", "Puzzle04", "Puzzle05", "Puzzle06", "Puzzle08",
    "Puzzle10", "Puzzle11", "Puzzle12", "Puzzle13", "Puzzle14"};

}  // namespace

// "Generic03" gives "NPCGeneric03MC", and "Puzzle17b" gives "NPCPuzzle17MC" because the three
// variants share one clip. "Puzzle17" without a letter, "Puzzle05a" and "Generic05" give an empty
// string.
std::string GuestClipSymbol(const std::string& subtype) {
  auto digits = [](std::string_view s) {
    return s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
  };
  std::string_view s = subtype;
  // For a bare "Generic", substr(7) is an empty view and not an error; the length test in digits
  // rejects it before s[7] is read.
  if (s.starts_with("Generic") && digits(s.substr(7))) {
    const int n = (s[7] - '0') * 10 + (s[8] - '0');
    if (n >= 1 && n <= 4) return "NPCGeneric" + std::string(s.substr(7)) + "MC";
  } else if (s.starts_with("Puzzle") && s.size() >= 8 && digits(s.substr(6, 2))) {
    const int n = (s[6] - '0') * 10 + (s[7] - '0');
    if (s.size() == 8 && n >= 1 && n <= 16) return "NPCPuzzle" + std::string(s.substr(6)) + "MC";
    if (n == 17 && s.size() == 9 && s[8] >= 'a' && s[8] <= 'c') return "NPCPuzzle17MC";
  }
  return {};
}

NPC::NPC(GameObjClass* GameObject, const CharacterCreationObject& theObject)
    : CharacterClass(*GameObject) {
  gGameObj->pDisplay_Registry_List.push_back(this);
  gGameObj->pNPC_Registry_List.push_back(this);
  TakeGameMap();
  pWorldX = theObject.X;
  pWorldY = theObject.Y;
  pWorldZ = theObject.Z;
  pAction = theObject.action;
  pMode = theObject.mode;
  pNPCType = theObject.type;
  pNPCSubtype = theObject.subtype;
  pRoom = theObject.room;
  pEntityID = theObject.id;
  // Reads the subtype and world position, so it has to follow the assignments above.
  CreateNPCCharacter();
  // Paired with the -1 in Destroy, also for a guest that got no clip.
  gGameObj->AdjustHousecrashMeter(1);
  StartFrameCallback([this] { GameUpdate(); });
}

void NPC::CreateNPCCharacter() {
  const std::string symbol = GuestClipSymbol(pNPCSubtype);
  if (!symbol.empty()) {
    pCharacter_MC = gGameObj->platform().library.createClip(symbol);
  } else {
    hc::debug::trace("world", "no clip for guest subtype '", pNPCSubtype, "'");
  }
  if (pCharacter_MC) {
    pCharacter_MC->visible = false;
    AddClipToMap();
    pCharacter_MC->gotoAndStop(1);
  }
  // Long ago: the first step shows the first frame of its pose at once.
  lastTime = now() - 300000;
  NPCAnimate();
  initShadowSceneClipAttributes();
  SetWorldPosition(pWorldX, pWorldY, pWorldZ);
}

void NPC::initShadowSceneClipAttributes() {
  CharacterClass::initShadowSceneClipAttributes();
  if (pShadow_MC) pShadow_MC->y = 30;
}

void NPC::NPCAnimate() {
  StepAnimation(world::GuestAnimationTable(), 0, lastTime);
}

// pActivate remembers the last result, so visibility and mode are written only when it changes.
// The exit modes are tested here because GameUpdate also calls this in "Frontend" whatever the
// mode: a switch to "Idle" would cut the sequence off before Destroy.
void NPC::CheckRoom() {
  const std::string& active = gGameObj->pActiveLevel;
  if (active == pRoom) {
    if (!pActivate) {
      if (pCharacter_MC) pCharacter_MC->visible = true;
      pMode = "Active";
      pActivate = true;
    }
  } else if (pActivate && pMode != "PunchedOut" && pMode != "TossedOut") {
    if (pCharacter_MC) pCharacter_MC->visible = false;
    pMode = "Idle";
    pActivate = false;
  }
}

bool NPC::IsRegistered() const {
  const auto& list = gGameObj->pNPC_Registry_List;
  return std::find(list.begin(), list.end(), this) != list.end();
}

// The states are compared as text, which orders correctly while they are single digits. Both
// sequences enter "5" in the step that calls ReleaseMovement, which is why one bound serves both.
bool NPC::HoldsPlayer() const {
  if (pMode == "PunchedOut") return pPunchedOutState < "5";
  if (pMode == "TossedOut") return pTossedOutState < "5";
  return false;
}

bool NPC::IsSavePoint() const {
  return std::find(kSavePointSubtypes.begin(), kSavePointSubtypes.end(), pNPCSubtype) !=
         kSavePointSubtypes.end();
}

bool NPC::Punched() {
  if (!IsRegistered()) {
    hc::debug::trace("world", "punch for guest ", pEntityID, " that has left: ignored");
    return false;
  }
  GameObjClass& game = *gGameObj;
  game.pLock_UserInput = true;
  // Gone from the registry, a puzzle guest does not come back on continue.
  if (pNPCType == "Puzzle") game.pEntity_RegistryList.erase("eid" + std::to_string(pEntityID));
  pMode = "PunchedOut";
  pPunchedOutState = "1";
  return true;
}

bool NPC::Tossed() {
  if (!IsRegistered()) {
    hc::debug::trace("world", "toss for guest ", pEntityID, " that has left: ignored");
    return false;
  }
  GameObjClass& game = *gGameObj;
  game.pLock_UserInput = true;
  if (pNPCType == "Puzzle") game.pEntity_RegistryList.erase("eid" + std::to_string(pEntityID));
  pMode = "TossedOut";
  pTossedOutState = "1";
  return true;
}

// While a story event runs it owns both locks: the ending punches guests
// itself, and a guest freeing the menu there would let a menu action replace
// the ending. The event unlocks at its end.
void NPC::ReleaseMovement() {
  if (!gGameObj->pEventActive) gGameObj->pLock_UserInput = false;
}

void NPC::ReleaseMenu() {
  if (gGameObj->pEventActive) {
    gGameObj->pEventSystemUnlockOptionsMenu = true;
  } else {
    gGameObj->pOptionsMenuLocked = false;
  }
}

// The stamp of state "1" serves both "2" and "3": for a punch at 1000 ms, the hit pose comes on
// the first frame past 1500 and the player stands again on the first past 1800. The fade in "4"
// follows, and a new stamp at its end starts the 1500 ms wait of "5".
void NPC::PunchedOut() {
  GameObjClass& game = *gGameObj;
  ClientCharacter* player = game.pActiveCharacterClassRef;
  const int64_t t = now();

  if (pPunchedOutState == "1") {
    const std::string a = player ? player->pAction : std::string();
    if (a == "wb" || a == "sb")
      pPunchedOutDir = "Back";
    else if (a == "swr" || a == "ssr")
      pPunchedOutDir = "Left";
    else if (a == "swl" || a == "ssl")
      pPunchedOutDir = "Right";
    else
      pPunchedOutDir = "Front";  // "wf", "sf" and every other pose
    if (pShadow_MC) pShadow_MC->alpha = 0;
    if (player) world::FaceThePuncher(*this, *player, pPunchedOutDir);
    pPunchedOutDelay = t;
    pPunchedOutState = "2";
  } else if (pPunchedOutState == "2") {
    if (t - pPunchedOutDelay > 500) {
      pAction = std::string(world::PunchedPose(pPunchedOutDir));
      world::PlayEffect(game, "PowPunchSnd");
      pPunchedOutState = "3";
    }
  } else if (pPunchedOutState == "3") {
    world::PunchedFlight(*this, pPunchedOutDir);
    if (t - pPunchedOutDelay > 800) {
      ReleaseMenu();
      if (player) player->pAction = std::string(world::StandAfterPunch(pPunchedOutDir));
      pPunchedOutDelay = t;
      pPunchedOutState = "4";
    }
  } else if (pPunchedOutState == "4") {
    world::PunchedFlight(*this, pPunchedOutDir);
    // Without a clip this stays 0, so the fade counts as finished and the player is not left
    // locked.
    double alpha = 0;
    if (pCharacter_MC) {
      alpha = pCharacter_MC->alpha - game.Translate_Increment(0.2);
      // Snapping small values to 0 makes the exact comparison below reliable.
      if (alpha <= 0.1) alpha = 0;
      pCharacter_MC->alpha = alpha;
    }
    if (alpha == 0) {
      ReleaseMovement();
      // With a maximum of 300, 250 becomes 350 and is then set to 299, while 200 becomes exactly
      // 300 and stays there.
      game.pZevavavisPatience += 100;
      // Above the maximum it stops one short of it, so the hearts show the
      // regeneration still running.
      if (game.pZevavavisPatience > game.pZevavavisPatienceMax)
        game.pZevavavisPatience = game.pZevavavisPatienceMax - 1;
      pPunchedOutDelay = t;
      game.ShowHousecrashMeter();
      pPunchedOutState = "5";
    }
  } else if (pPunchedOutState == "5") {
    if (t - pPunchedOutDelay > 1500) {
      game.pAchievementObjValues["LastPunchOutNPCType"] = pNPCSubtype;
      game.CheckingAchievements("PunchOuts");
      // Moving on at once makes the check run a single time; repeated each frame, it would count
      // this punch again and again.
      pPunchedOutState = "6";
    }
  } else if (pPunchedOutState == "6") {
    Destroy();
  }
}

// Here the stamp is renewed when the flight starts: a toss at 0 ms flies from the first frame past
// 1000, and its fade begins more than 350 ms later. State "3" leads straight to "5". Unlike a
// punch, a toss adds no patience.
void NPC::TossedOut() {
  GameObjClass& game = *gGameObj;
  ClientCharacter* player = game.pActiveCharacterClassRef;
  const int64_t t = now();

  if (pTossedOutState == "1") {
    if (pShadow_MC) pShadow_MC->alpha = 0;
    pAction = "toss";
    if (player) {
      SetWorldPosition(player->pWorldX, pWorldY, player->pWorldZ + 10);
      player->pAction = "invis";  // the guest's toss frames show him lifting it
    }
    pTossedOutDelay = t;
    pTossedOutState = "2";
  } else if (pTossedOutState == "2") {
    if (t - pTossedOutDelay > 1000) {
      ReleaseMenu();
      if (player) player->pAction = "sf";
      pAction = "pnchedf";
      world::PlayEffect(game, "ZoomawaySnd");
      pTossedOutState = "3";
      pTossedOutDelay = t;
    }
  } else if (pTossedOutState == "3") {
    WorldTranslate(0, -5, 0, false);
    double alpha = 0;
    if (pCharacter_MC) {
      const double grow = game.Translate_Increment(0.2);
      pCharacter_MC->scaleX += grow;
      pCharacter_MC->scaleY += grow;
      // Read even before the fade begins: left at 0, the test below would end the flight on its
      // first frame.
      alpha = pCharacter_MC->alpha;
      if (t - pTossedOutDelay > 350) {
        alpha -= game.Translate_Increment(0.1);
        if (alpha <= 0.1) alpha = 0;
        pCharacter_MC->alpha = alpha;
      }
    }
    if (alpha == 0) {
      ReleaseMovement();
      game.ShowHousecrashMeter();
      pTossedOutDelay = t;
      pTossedOutState = "5";
    }
  } else if (pTossedOutState == "5") {
    if (t - pTossedOutDelay > 1500) {
      game.pAchievementObjValues["LastTossOutNPCType"] = pNPCSubtype;
      game.CheckingAchievements("TossOuts");
      pTossedOutState = "6";
    }
  } else if (pTossedOutState == "6") {
    Destroy();
  }
}

// The guest list decides whether there is anything to do, so a second call changes nothing. The
// save has to come before the meter and the list are changed.
void NPC::Destroy() {
  GameObjClass& game = *gGameObj;
  auto& guests = game.pNPC_Registry_List;
  auto self = std::find(guests.begin(), guests.end(), this);
  if (self == guests.end()) return;  // left already
  if (IsSavePoint()) {
    game.pZevavavisPatience = game.pZevavavisPatienceMax;
    // Still counted and listed: the save sees this guest as present, but its
    // own registry entry went with the punch or toss.
    game.CreateGameSave();
  }
  game.AdjustHousecrashMeter(-1);
  DetachClips();
  // The save may have changed the list: look again.
  self = std::find(guests.begin(), guests.end(), this);
  if (self != guests.end()) guests.erase(self);
  game.RemoveCharacter(this);
  hc::debug::trace("world", "guest ", pEntityID, " ", pNPCSubtype, " left the flat");
}

// The exit step runs before the animation, so a new pose is used in the same frame. After the step
// that calls Destroy, NPCAnimate still runs on this object, which works because it is freed later
// and a missing clip is tolerated. An idle guest is not animated.
void NPC::CheckModes() {
  if (pMode == "Active") {
    NPCAnimate();
    CheckRoom();
  } else if (pMode == "PunchedOut") {
    PunchedOut();
    NPCAnimate();
  } else if (pMode == "TossedOut") {
    TossedOut();
    NPCAnimate();
  } else if (pMode == "Idle") {
    CheckRoom();
  }
}

void NPC::GameUpdate() {
  const std::string& status = gGameObj->gGame_Status;
  if (status == "Frontend") {
    CheckRoom();
  } else if (status == "GameMap") {
    CheckModes();
  }
}

}  // namespace com::housecrash
