/*
 * Drives the action menu that opens when the player comes near a guest or an object. OptionsMenu
 * is a state machine stepped by repeated calls: "1" looks for something in reach, "2" builds the
 * keys, "3" slides the panel in, "4" waits for a press, "5" slides it out and returns to "1".
 * BuildOptionsMenu stores the entity's story nodes, and CarryOutMenuAction and UseChosenItem read
 * them later, so the build must come first. Using an item leaves this path through
 * "WaitforUsedItem" and comes back through "UseItem". pOptionsMenuLocked keeps the menu shut while
 * something else has the scene.
 */
#include <algorithm>
#include <cmath>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/interaction/MenuKeys.h"
#include "com/housecrash/story/StoryValues.h"
#include "platform/Debug.h"
#include "platform/TextField.h"

namespace com::housecrash {
namespace {

using story::ChildText;
using story::HasChild;
using story::ToInt;

constexpr const char* kChannel = "menu";
constexpr double kGuestReach = 75;   // px, strictly less opens
constexpr double kObjectReach = 50;  // px, strictly less opens
// Wider than kObjectReach on purpose of the states: an object opens the menu below 50 and loses it
// above 75, so small steps around 50 do not make the panel open and close in turn.
constexpr double kStayReach = 75;    // px from the chosen point, more closes
constexpr double kOpenY = 411;
constexpr double kClosedY = 490;
// Alpha of a key that is shown but not offered in the current state.
constexpr double kDimmed = 0.25;

using interaction::kMenuKeys;
using interaction::MenuKey;

// Indexes into kMenuKeys, so reordering that table changes which keys appear here. Objects get
// look at, search, use and use item; guests get punch, toss, talk and the shared use item at 3.
constexpr int kObjectKeys[] = {0, 1, 2, 3};
constexpr int kGuestKeys[] = {4, 5, 6, 3};

// Exact, case-sensitive match; an unknown token gives null, which both callers skip.
const MenuKey* KeyOfToken(std::string_view token) {
  for (const MenuKey& k : kMenuKeys)
    if (token == k.token) return &k;
  return nullptr;
}

double Distance(const hc::DisplayObject& a, hc::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

hc::Point PositionOf(const hc::DisplayObject& clip) {
  return {clip.x, clip.y};
}

// Accepts two-digit numbers 01 to 16 and the three lettered forms of 17: "Puzzle07" passes,
// "Puzzle7" and "Puzzle17" do not. The length test must come before s[6] and s[7] are read.
bool IsPuzzleSubType(std::string_view s) {
  if (s == "Puzzle17a" || s == "Puzzle17b" || s == "Puzzle17c") return true;
  if (s.size() != 8 || !s.starts_with("Puzzle")) return false;
  if (s[6] < '0' || s[6] > '9' || s[7] < '0' || s[7] > '9') return false;
  int n = (s[6] - '0') * 10 + (s[7] - '0');
  return n >= 1 && n <= 16;
}

bool IsGenericSubType(std::string_view s) {
  return s == "Generic01" || s == "Generic02" || s == "Generic03" || s == "Generic04";
}

// Whoever holds the player when the panel is down frees him: an open grid, a
// running event, a hint until its line closes, the chosen guest's exit
// sequence until the guest has faded.
bool MovementHeldElsewhere(const GameObjClass& g) {
  if (!g.pSearchGridState.empty() || !g.pEventPhaseAction.empty()) return true;
  if (g.pZevavavisHelpState != "1") return true;
  std::shared_ptr<NPC> guest = g.pOptionsNPCObj.lock();
  return guest && guest->HoldsPlayer();
}

}  // namespace

// ----- Clips -------------------------------------------------------------------------------

hc::MovieClip* GameObjClass::OptionsMenuPanel() {
  OptionsMenuClips& k = pOptionsMenuClips;
  // The kept panel counts only while it still sits on the main timeline. Otherwise it is looked up
  // again together with its name field and keys, which belong to that one panel.
  if (auto panel = k.panel.lock(); panel && panel->parent() == MainObj) return panel.get();
  auto panel = FindClip<hc::MovieClip>(MainObj, "options_menu_bg", Lookup::Optional);
  k.panel = panel;
  if (!panel) return nullptr;
  k.name = FindClip<hc::TextField>(panel.get(), "options_entity_name", Lookup::Optional);
  for (int i = 0; i < 7; ++i)
    k.keys[i] = FindClip<hc::DisplayObject>(panel.get(), kMenuKeys[i].clip, Lookup::Optional);
  return panel.get();
}

hc::MovieClip* GameObjClass::OptionsMenuHighlighter() {
  OptionsMenuClips& k = pOptionsMenuClips;
  // Unlike the panel, the marker is kept without a parent check, because it moves between the main
  // timeline and the room map.
  if (auto marker = k.highlighter.lock()) return marker.get();
  // The marker is shared with the chat bubble, and once either moved it into
  // the room map it is no longer found on the main timeline.
  auto marker = pChatBubbleClips.highlighter.lock();
  if (!marker) marker = FindClip<hc::MovieClip>(MainObj, "object_highlighter", Lookup::Optional);
  if (!marker && gamemap)
    marker = FindClip<hc::MovieClip>(gamemap.get(), "object_highlighter", Lookup::Optional);
  k.highlighter = marker;
  if (marker && pChatBubbleClips.highlighter.expired()) pChatBubbleClips.highlighter = marker;
  return marker.get();
}

hc::DisplayObject* GameObjClass::OptionsMenuLogo() {
  OptionsMenuClips& k = pOptionsMenuClips;
  return KeptClip(k.logo, MainObj, "chatterburg_logo");
}

// Found among the direct children of the room map only; kept by name while it
// stays there, looked up again once it left.
hc::DisplayObject* GameObjClass::OptionsMenuObjectClip(const std::string& name) {
  if (name.empty() || !gamemap) return nullptr;
  // The kept clips belong to one room map, so another map empties the list before any name is
  // looked up.
  if (gamemap != pOptionsObjectClipsMap) {
    pOptionsObjectClips.clear();
    pOptionsObjectClipsMap = gamemap.get();
  }
  auto it = pOptionsObjectClips.find(name);
  if (it != pOptionsObjectClips.end()) {
    if (auto clip = it->second.lock(); clip && clip->parent() == gamemap && clip->name == name)
      return clip.get();
  }
  // The story names the clips; a room without the one named offers nothing.
  auto found = FindClip(gamemap.get(), name, Lookup::Optional);
  if (found) pOptionsObjectClips[name] = found;
  return found.get();
}

void GameObjClass::HideOptionsMenuHighlighter() {
  if (hc::MovieClip* marker = OptionsMenuHighlighter()) marker->visible = false;
}

void GameObjClass::QueueMenuLine(std::string speaker, std::string_view text,
                                 std::optional<hc::Point> at, const char* voice) {
  InitiateUIChatBubble(std::move(speaker), std::string(text), at, voice, false, true, true);
}

// ----- The component -----------------------------------------------------------------------

void GameObjClass::OptionsMenu() {
  // A reference, so it changes with each write to pOptionsMenuState. Every branch that moves to
  // another state returns before a later test could see the new value, which keeps it to one state
  // per call.
  const std::string& state = pOptionsMenuState;
  hc::DisplayObject* player = pActiveCharacterClassRef && pActiveCharacterClassRef->pCharacter_MC
                                  ? pActiveCharacterClassRef->pCharacter_MC.get()
                                  : nullptr;

  if (state == "1") {
    if (pOptionsMenuLocked || !player) return;
    // Guests come before objects, and the first one in reach wins, not the nearest. The guest's
    // position is copied here, so the reach test in state "4" measures from where the guest stood
    // when chosen.
    for (NPC* guest : pNPC_Registry_List) {
      if (guest->pRoom != pActiveLevel || guest->pMode != "Active" || !guest->pCharacter_MC)
        continue;
      if (Distance(*player, PositionOf(*guest->pCharacter_MC)) < kGuestReach) {
        pOptionsEntityID = guest->pEntityID;
        pOptionsNPCPoint = PositionOf(*guest->pCharacter_MC);
        pOptionsNPCObj = std::static_pointer_cast<NPC>(guest->weak_from_this().lock());
        hc::debug::trace(kChannel, "guest ", pOptionsEntityID, " in reach");
        pOptionsMenuState = "2";
        return;
      }
    }
    auto room = pRoomObject_RegistryList.find(pActiveLevel);
    if (room == pRoomObject_RegistryList.end()) return;
    for (const auto& [key, entry] : room->second) {
      hc::DisplayObject* clip = OptionsMenuObjectClip(entry.SceneClipName);
      if (!clip) continue;
      if (Distance(*player, PositionOf(*clip)) < kObjectReach) {
        pOptionsEntityID = entry.EntityID;
        pOptionsNPCPoint = PositionOf(*clip);
        // An object's menu must never reach the guest chosen before it.
        pOptionsNPCObj.reset();
        hc::debug::trace(kChannel, "object ", pOptionsEntityID, " in reach");
        pOptionsMenuState = "2";
        return;
      }
    }
    return;
  }

  if (state == "2") {
    // Building gets a call of its own, so the keys are set before state "3" makes the panel
    // visible.
    BuildOptionsMenu();
    pOptionsMenuState = "3";
    return;
  }

  if (state == "3" || state == "5") {
    // Taken once, since the state is rewritten further down. The logo fades against the panel: out
    // while it opens, back in while it closes.
    const bool in = state == "3";
    if (hc::DisplayObject* logo = OptionsMenuLogo()) {
      double a = logo->alpha + (in ? -1 : 1) * Translate_Increment(0.1, 50);
      logo->alpha = std::clamp(a, 0.0, 1.0);
    }
    hc::MovieClip* panel = OptionsMenuPanel();
    double y = kOpenY;
    if (panel) {
      panel->visible = true;
      // Clamping makes the last position exact, and the equality tests below depend on that. With
      // a step of 8 the panel goes from 490 to 418 in nine calls, and the tenth stops at 411
      // instead of 410.
      y = in ? std::max(kOpenY, panel->y - Translate_Increment(8, 50))
             : std::min(kClosedY, panel->y + Translate_Increment(8, 50));
      panel->y = y;
    }
    if (in) {
      // Without a panel there is nothing to slide, so opening and closing both finish in one call.
      if (!panel || y == kOpenY) pOptionsMenuState = "4";
      return;
    }
    if (panel && y != kClosedY) return;
    // Gives back what the open menu took: patience grows again, and the player may move unless
    // someone else still holds him. pOptionsMenuLocked is not touched, so a lock set by an action
    // outlives the panel and state "1" opens nothing until it is cleared.
    pZevavavisPatienceIncrease = true;
    if (!MovementHeldElsewhere(*this)) pLock_UserInput = false;
    if (panel) panel->visible = false;
    pOptionsMenuState = "1";
    return;
  }

  if (state == "4") {
    pZevavavisPatienceIncrease = false;
    // A tip, a hint or an event took the menu while it stood open: it must not
    // start anything over theirs, and a press made meanwhile is dropped.
    if (pOptionsMenuLocked) {
      for (const MenuKey& k : kMenuKeys) pMouseActions.erase(k.flag);
      HideOptionsMenuHighlighter();
      pOptionsMenuState = "5";
      return;
    }
    for (const std::string& token : pOptionsMenuActionsList) {
      const MenuKey* key = KeyOfToken(token);
      if (!key) continue;
      auto flag = pMouseActions.find(key->flag);
      if (flag == pMouseActions.end() || !flag->second) continue;
      CarryOutMenuAction(token);
      // Erased by name after the action, not through the iterator, as the action may have changed
      // the map meanwhile. Without this the same press would count again on a later call.
      pMouseActions.erase(key->flag);
    }
    // Exactly 75 px still keeps the menu open; only more closes it.
    if (player && Distance(*player, pOptionsNPCPoint) > kStayReach) {
      HideOptionsMenuHighlighter();
      pOptionsMenuState = "5";
    }
    return;
  }

  if (state == "UseItem") {
    UseChosenItem();
    // The player still stands in reach, so without the lock state "1" would open the same menu
    // again as soon as the panel is down.
    pOptionsMenuLocked = true;
    pOptionsMenuState = "5";
    return;
  }
  // "WaitforUsedItem": the inventory writes the next state.
}

// Prepares panel, marker and action list for pOptionsEntityID. Everything from the previous entity
// is cleared first, so an early return leaves an empty list and state "4" then has nothing to
// carry out. An entity without a registry record is treated as being in state 0.
void GameObjClass::BuildOptionsMenu() {
  const EntityRegistryEntry* record = FindEntityRegistryEntry(pOptionsEntityID);
  const int32_t current = record ? ToInt(record->CurrentState) : 0;

  OptionsMenuPanel();  // looks the keys up
  for (auto& weak : pOptionsMenuClips.keys) {
    if (auto key = weak.lock()) {
      key->visible = false;
      key->alpha = kDimmed;
    }
  }
  pOptionsMenuActionsList.clear();
  pOptionsEntityXML = {};
  pOptionsStateXML = {};
  // pugixml nodes are plain handles into their document, so the document is kept beside the nodes
  // stored below.
  pOptionsXMLDocument = pStoryEntitiesXML;
  if (!pStoryEntitiesXML) return;

  // The first entity with the ID that has the state; without one, the first
  // with the ID still names the panel and shows its keys, all dimmed.
  pugi::xml_node entity, stateNode;
  for (pugi::xml_node e : StoryEntitiesXML::Root(*pStoryEntitiesXML).children("StoryEntity")) {
    if (ToInt(ChildText(e, "ID")) != pOptionsEntityID) continue;
    if (!entity) entity = e;
    // If two entities share the ID and just the second has the current state, the second one
    // replaces the first here.
    if (pugi::xml_node s = StoryEntitiesXML::StateByID(e, current)) {
      entity = e;
      stateNode = s;
      break;
    }
  }
  if (!entity) {
    hc::debug::trace(kChannel, "no entity ", pOptionsEntityID);
    return;
  }
  if (!stateNode)
    hc::debug::trace(kChannel, "entity ", pOptionsEntityID, " has no state ", current);

  pOptionsEntityXML = entity;
  if (auto name = pOptionsMenuClips.name.lock()) name->text = ChildText(entity, "Name");

  std::string_view type = ChildText(entity, "Type");
  hc::MovieClip* marker = OptionsMenuHighlighter();
  auto showKeys = [this](const int(&keys)[4]) {
    for (int i : keys)
      if (auto key = pOptionsMenuClips.keys[i].lock()) key->visible = true;
  };
  // 0 means no marker: a guest whose subtype is neither puzzle nor generic still gets its keys but
  // is not highlighted.
  int frame = 0;
  if (type == "NPC") {
    std::string_view sub = ChildText(entity, "NPCSubType");
    if (IsPuzzleSubType(sub))
      frame = 1;
    else if (IsGenericSubType(sub))
      frame = 2;
    showKeys(kGuestKeys);
  } else if (type == "StaticObject") {
    frame = 3;
    showKeys(kObjectKeys);
  }
  if (marker && frame) {
    marker->gotoAndStop(frame);
    marker->visible = true;
    // The chosen object clips are direct children of the room map, so the marker has to be a child
    // of it too for the same x and y to land on the same spot.
    if (gamemap) gamemap->addChild(marker->shared_from_this());
    marker->x = pOptionsNPCPoint.x;
    marker->y = pOptionsNPCPoint.y;
  }

  if (!stateNode) return;
  pOptionsStateXML = stateNode;
  std::string_view list = ChildText(stateNode, "AvailableActions");
  // Splits at commas and trims nothing: "USE,TALK" offers two keys, while in "USE, TALK" the
  // second token starts with a space and matches none. A trailing comma adds no empty token.
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view token = list.substr(0, comma);
    pOptionsMenuActionsList.emplace_back(token);
    if (const MenuKey* k = KeyOfToken(token)) {
      // The pointer difference is the key's index, as the clips are stored in table order. A
      // listed key is made visible even if it is not among the four of the entity's type.
      if (auto key = pOptionsMenuClips.keys[k - kMenuKeys].lock()) {
        key->visible = true;
        key->alpha = 1;
      }
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
}

// Carries out one offered token and picks the next state. A missing state or action node is
// harmless to read, since pugixml returns empty nodes and empty text for it.
void GameObjClass::CarryOutMenuAction(std::string_view token) {
  hc::debug::trace(kChannel, token, " on ", pOptionsEntityID);
  pugi::xml_node actions = pOptionsStateXML.child("Actions");
  auto playerPoint = [this]() -> std::optional<hc::Point> {
    if (pActiveCharacterClassRef && pActiveCharacterClassRef->pCharacter_MC)
      return PositionOf(*pActiveCharacterClassRef->pCharacter_MC);
    return std::nullopt;
  };

  if (token == "USE ITEM") {
    ShowInventory();
    // The menu neither closes nor locks here; it idles until the inventory answers.
    pOptionsMenuState = "WaitforUsedItem";
    return;
  }

  if (token == "PUNCH" || token == "TOSS") {
    HideOptionsMenuHighlighter();
    pOptionsMenuState = "5";
    // Only a guest that takes the punch or toss frees the menu later (its
    // exit sequence does); one that has left meanwhile must not lock it.
    std::shared_ptr<NPC> guest = pOptionsNPCObj.lock();
    bool taken = false;
    if (token == "PUNCH") {
      // Locked before the guest is asked. If no guest takes the punch, the closing panel frees the
      // player again, provided nothing else holds him.
      pLock_UserInput = true;
      taken = guest && guest->Punched();
    } else {
      taken = guest && guest->Tossed();
    }
    if (taken)
      pOptionsMenuLocked = true;
    else
      hc::debug::trace(kChannel, token, ": the guest is gone");
    return;
  }

  if (token == "TALK") {
    pugi::xml_node talk = actions.child("TALK");
    // An event takes precedence over spoken lines; without one, a random TEXT is said at the
    // guest's place under the entity's own name.
    if (HasChild(talk, "Event")) {
      InitiateEvent(ToInt(ChildText(talk, "Event")));
    } else {
      double r = platform_->random.next();
      QueueMenuLine(std::string(ChildText(pOptionsEntityXML, "Name")),
                    StoryEntitiesXML::RandomLine(talk, "TEXT", r), pOptionsNPCPoint, "None");
    }
  } else if (token == "LOOK AT") {
    double r = platform_->random.next();
    QueueMenuLine("Ruro", StoryEntitiesXML::RandomLine(actions.child("LOOKAT"), "INFO", r),
                  playerPoint(), "None");
  } else if (token == "SEARCH") {
    // Searching needs at least one full heart, that is 100, but this branch takes none away. The
    // grid stays null if the room or the entity has no entry, and is handed on like that.
    if (pZevavavisPatience >= 100) {
      std::shared_ptr<SearchArray> grid;
      if (auto room = pRoomObject_RegistryList.find(pActiveLevel);
          room != pRoomObject_RegistryList.end())
        if (auto entry = room->second.find(EntityKey(pOptionsEntityID));
            entry != room->second.end())
          grid = entry->second.SearchArray;
      InitiateSearchGrid(grid);
    } else {
      std::optional<hc::Point> at;
      if (pRunningMateClassRef && pRunningMateClassRef->pCharacter_MC)
        at = PositionOf(*pRunningMateClassRef->pCharacter_MC);
      QueueMenuLine("Zevavavi", "I told you already! Come back to this later!", at, "None");
    }
  } else if (token == "USE") {
    pugi::xml_node use = actions.child("USE");
    // Here the order is reversed from TALK: a text is said first choice, and the event starts only
    // without one.
    if (HasChild(use, "TEXT"))
      QueueMenuLine("Ruro", ChildText(use, "TEXT"), playerPoint(), "Male1");
    else
      InitiateEvent(ToInt(ChildText(use, "EventID")));
  } else {
    return;
  }
  pOptionsMenuLocked = true;
  pOptionsMenuState = "5";
}

// Answers the item picked in the inventory with the first matching entry that has a Text or an
// Event, Text being tried first. A matching entry with neither is passed over, and if none is left
// the refusal line is said.
void GameObjClass::UseChosenItem() {
  std::optional<hc::Point> at;
  if (pActiveCharacterClassRef && pActiveCharacterClassRef->pCharacter_MC)
    at = PositionOf(*pActiveCharacterClassRef->pCharacter_MC);
  for (pugi::xml_node item :
       pOptionsStateXML.child("Actions").child("USEITEM").children("Entity")) {
    if (ToInt(ChildText(item, "ID")) != pInventoryItemID) continue;
    if (HasChild(item, "Text")) {
      hc::debug::trace(kChannel, "item ", pInventoryItemID, " says its line");
      QueueMenuLine("Ruro", ChildText(item, "Text"), at, "Male1");
      return;
    }
    if (HasChild(item, "Event")) {
      hc::debug::trace(kChannel, "item ", pInventoryItemID, " starts its event");
      InitiateEvent(ToInt(ChildText(item, "Event")));
      return;
    }
  }
  hc::debug::trace(kChannel, "item ", pInventoryItemID, " does nothing here");
  QueueMenuLine("Ruro", "Nope, that's not gonna work.", at, "None");
}

}  // namespace com::housecrash
