/*
 * Keeps the list of held items and runs the screen that shows it. The screen is a small state
 * machine stepped by repeated calls of Inventory(): "1" shows the panel, "2" fills a page, "3"
 * waits for input, "4" hides the panel and ends. ShowInventory starts it, and turning the page
 * goes from "3" back to "2". The outcome is left in pInventoryItemID and pOptionsMenuState.
 */
#include <algorithm>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "platform/Debug.h"
#include "platform/TextField.h"

namespace com::housecrash {
namespace {

constexpr const char* kChannel = "inventory";
constexpr int32_t kSlots = 7;
// Pointer positions count from 1: 1 to 7 are the slots, then these two. Position p belongs to
// kFields[p - 1], so the order of the names there must match.
constexpr int32_t kMore = 8;
constexpr int32_t kClose = 9;
constexpr int64_t kKeyGuardMs = 250;
constexpr const char* kFields[9] = {"slot_1", "slot_2", "slot_3", "slot_4", "slot_5",
                                    "slot_6", "slot_7", "more",   "close"};
constexpr hc::Color kWhite = hc::Color::hex(0xFFFFFF);
constexpr hc::Color kRed = hc::Color::hex(0xFF0000);
const std::string kSlotFlag = "INVENTORYSLOT";

}  // namespace

// ----- The list ----------------------------------------------------------------------------

void GameObjClass::AddToInventory(int32_t entityID) {
  // An ID without an entity is still added, just without a name. Nothing looks for duplicates: the
  // same ID added twice takes two slots.
  InventoryEntry entry{.ID = entityID};
  pugi::xml_node entity;
  if (pStoryEntitiesXML) entity = StoryEntitiesXML::EntityByID(*pStoryEntitiesXML, entityID);
  if (entity) entry.Name = entity.child_value("Name");
  hc::debug::trace(kChannel, "add ", entityID, entity ? "" : " (no such entity)");
  pInventoryList.push_back(std::move(entry));
}

void GameObjClass::RemoveToInventory(int32_t entityID) {
  // Finds the first entry with the ID, so of two equal ones the later stays.
  auto it = std::find_if(pInventoryList.begin(), pInventoryList.end(),
                         [entityID](const InventoryEntry& e) { return e.ID == entityID; });
  if (it == pInventoryList.end()) {
    hc::debug::trace(kChannel, "remove ", entityID, ": not held");
    return;
  }
  pInventoryList.erase(it);
  hc::debug::trace(kChannel, "remove ", entityID);
}

// For an unknown ID pugixml reads the name of an empty node as an empty text, the same result as
// when there is no document.
std::string GameObjClass::GetEntityNameFromID(int32_t entityID) const {
  if (!pStoryEntitiesXML) return {};
  return StoryEntitiesXML::EntityByID(*pStoryEntitiesXML, entityID).child_value("Name");
}

// ----- The screen --------------------------------------------------------------------------

void GameObjClass::InitInventoryButtons() {
  auto panel = FindClip<hc::DisplayObjectContainer>(MainObj, "inventory", Lookup::Required);
  if (!panel) return;
  for (const char* name : kFields) {
    auto field = FindClip(panel.get(), name, Lookup::Required);
    if (!field) continue;
    // The listeners hold this, so the game object has to outlive the fields they are attached to.
    for (auto type : {hc::PointerEventType::Over, hc::PointerEventType::Down})
      field->addEventListener(type, "GeneralButtonBehavior",
                              [this](const hc::PointerEvent& e) { GeneralButtonBehavior(e); });
  }
}

void GameObjClass::ShowInventory() {
  // Only sets the starting state; the panel itself appears at the next call of Inventory().
  pInventorySlotPointer = 1;
  pInventoryPage = 1;
  pInventoryState = "1";
  HideAdMob();
}

hc::DisplayObject* GameObjClass::InventoryPanel() {
  // The kept panel is good only while it is still a child of MainObj. Otherwise the panel and its
  // nine fields are looked up together, so no field is left pointing into an old panel.
  InventoryClips& k = pInventoryClips;
  if (auto panel = k.panel.lock(); panel && panel->parent() == MainObj) return panel.get();
  auto panel = FindClip(MainObj, "inventory", Lookup::Optional);
  k.panel = panel;
  const auto* container = panel ? panel->asContainer() : nullptr;
  for (int i = 0; i < 9; ++i)
    k.fields[i] = FindClip<hc::TextField>(container, kFields[i], Lookup::Optional);
  return panel.get();
}

int32_t GameObjClass::InventoryPageCount() const {
  auto n = static_cast<int32_t>(pInventoryList.size());
  // Rounds up: 14 items give 20 / 7 = 2 pages, 15 give 21 / 7 = 3. An empty list gives 0.
  return (n + kSlots - 1) / kSlots;
}

void GameObjClass::DrawInventoryPage() {
  InventoryPanel();
  // Pages count from 1, so page 2 starts at item 7, and its fourth slot shows item 10, counted
  // from 0.
  const auto first = static_cast<size_t>(kSlots) * static_cast<size_t>(pInventoryPage - 1);
  for (int32_t i = 0; i < kSlots; ++i) {
    auto field = pInventoryClips.fields[i].lock();
    if (!field) continue;
    size_t n = first + static_cast<size_t>(i);
    if (n >= pInventoryList.size()) {
      field->text = "Empty Slot";
    } else {
      // The story never adds an ID without an entity; should one come, the
      // slot must still not pass for an empty one.
      const InventoryEntry& entry = pInventoryList[n];
      field->text = entry.Name ? *entry.Name : "Item " + std::to_string(entry.ID);
    }
  }
  const bool paged = pInventoryList.size() > static_cast<size_t>(kSlots);
  if (auto more = pInventoryClips.fields[kMore - 1].lock()) more->visible = paged;
  // With several pages the pointer starts on "more", so pressing Enter again keeps turning pages.
  pInventorySlotPointer = paged ? kMore : 1;
  // Drops a click left from before, which would otherwise act on the newly drawn page.
  pMouseActions.erase(kSlotFlag);
}

void GameObjClass::Inventory() {
  // A reference, so it changes along with pInventoryState. Each branch returns after setting the
  // next state; without that, the following test would match at once and run two steps in one
  // call.
  const std::string& state = pInventoryState;
  if (state.empty()) return;

  if (state == "1") {
    if (hc::DisplayObject* panel = InventoryPanel()) panel->visible = true;
    pInventoryItemID = 0;
    pInventoryState = "2";
    return;
  }

  if (state == "2") {
    DrawInventoryPage();
    pInventoryState = "3";
    return;
  }

  if (state == "3") {
    pLock_UserInput = true;
    InventoryPanel();
    for (int i = 0; i < 9; ++i)
      if (auto field = pInventoryClips.fields[i].lock())
        field->style.color = i + 1 == pInventorySlotPointer ? kRed : kWhite;

    const int64_t now = platform_->clock.nowMs();
    // One guard for arrows and for choosing: after either, input is ignored until more than 250 ms
    // have passed. The colours are set before this point, so the pointer is painted even while
    // waiting.
    if (!(now - pInventoryDelay > kKeyGuardMs)) return;

    const bool paged = pInventoryList.size() > static_cast<size_t>(kSlots);
    if (arrowUp) {
      --pInventorySlotPointer;
      // "more" is hidden with a single page and has to be stepped over: up from 9 lands on 7, and
      // down from 7 lands on 9.
      if (!paged && pInventorySlotPointer == kMore) pInventorySlotPointer = kSlots;
      pInventoryDelay = now;
    }
    if (arrowDown) {
      ++pInventorySlotPointer;
      if (!paged && pInventorySlotPointer == kMore) pInventorySlotPointer = kClose;
      pInventoryDelay = now;
    }
    // Wraps at both ends: up from 1 goes to 9, down from 9 goes to 1.
    if (pInventorySlotPointer == 0) pInventorySlotPointer = kClose;
    if (pInventorySlotPointer == kClose + 1) pInventorySlotPointer = 1;

    auto flag = pMouseActions.find(kSlotFlag);
    const bool pressed = flag != pMouseActions.end() && flag->second;
    if (!(EnterKeydown || SpaceBar_Down || pressed)) return;

    if (pInventorySlotPointer >= 1 && pInventorySlotPointer <= kSlots) {
      size_t n = static_cast<size_t>(kSlots) * static_cast<size_t>(pInventoryPage - 1) +
                 static_cast<size_t>(pInventorySlotPointer - 1);
      // An empty slot can be chosen too. It gives item 0 and leaves the screen by the same way as
      // a real item.
      pInventoryItemID = n < pInventoryList.size() ? pInventoryList[n].ID : 0;
      hc::debug::trace(kChannel, "chose slot ", pInventorySlotPointer, ": ", pInventoryItemID);
      pOptionsMenuState = "UseItem";
      pInventoryState = "4";
    } else if (pInventorySlotPointer == kMore) {
      ++pInventoryPage;
      // Past the last page it starts over at the first. State "2" then redraws the slots.
      if (pInventoryPage > InventoryPageCount()) pInventoryPage = 1;
      pInventoryState = "2";
    } else if (pInventorySlotPointer == kClose) {
      hc::debug::trace(kChannel, "closed");
      pOptionsMenuState = "5";
      pInventoryState = "4";
    }
    // Used up here, so one click makes one choice.
    pMouseActions.erase(kSlotFlag);
    pInventoryDelay = now;
    return;
  }

  if (state == "4") {
    if (hc::DisplayObject* panel = InventoryPanel()) panel->visible = false;
    // The chosen item's event has just locked movement in its first phase.
    if (pEventPhaseAction.empty() && pSearchGridState.empty()) pLock_UserInput = false;
    // The banner returns only when no chat bubble is open.
    if (UIChatBubbleList.empty()) {
      hc::debug::trace(kChannel, "banner back");
      ShowAdMob();
    }
    // With the state empty, later calls return at once until ShowInventory sets it again.
    pInventoryState.clear();
  }
}

}  // namespace com::housecrash
