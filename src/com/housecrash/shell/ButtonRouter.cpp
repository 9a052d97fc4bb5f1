/*
 * Turns pointer events on named clips into game actions. GeneralButtonBehavior sorts an event by
 * its type; a press is then looked up by instance name in kPresses, after that among the inventory
 * slots, and last among the menu keys. Some handlers act at once, on the title page for example,
 * while others leave a flag in pMouseActions for the state code that runs later. Search-grid
 * presses also set the selection or its queue, depending on the grid's state. A clip's name is
 * therefore part of its behaviour, and renaming one cuts it off from its handler.
 */
#include <cctype>
#include <string_view>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/interaction/MenuKeys.h"
#include "platform/Debug.h"
#include "platform/NumberText.h"

namespace com::housecrash {
namespace {

using hc::PointerEventType;

using interaction::kMenuKeys;

// A null clip, or one that is not a container, is passed over, so callers can hand in the result
// of a lookup unchecked.
void SetHandCursor(hc::DisplayObject* clip, bool on) {
  if (auto* c = clip ? clip->asContainer() : nullptr) {
    c->buttonMode = on;
    c->useHandCursor = on;
  }
}

void Show(hc::DisplayObject* clip, bool visible) {
  if (clip) clip->visible = visible;
}

void SetAlpha(hc::DisplayObject* clip, double alpha) {
  if (clip) clip->alpha = alpha;
}

// A number as the box table writes it: whole numbers without a point.
void AppendNumber(std::string& out, double v) {
  hc::appendShortest(out, v);
}

// "slot_1" to "slot_7" give 1 to 7, "more" 8 and "close" 9. 0 means no inventory button, and
// callers use it as false.
int InventoryPointer(std::string_view name) {
  if (name.size() == 6 && name.starts_with("slot_") && name[5] >= '1' && name[5] <= '7')
    return name[5] - '0';
  if (name == "more") return 8;
  if (name == "close") return 9;
  return 0;
}

// Names such as "more" and "close" are too general to go by alone, so the parent must be the
// inventory as well.
bool InInventory(const hc::DisplayObject& clip) {
  return clip.parent() && clip.parent()->name == "inventory";
}

// Works byte by byte: a space becomes %20, and a character of several UTF-8 bytes becomes one
// group per byte. The unsigned type keeps bytes above 127 from turning into negative indexes.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// A clip of the page the pressed button stands on.
hc::DisplayObject* At(GameObjClass& g, std::string_view name) {
  // A bare pointer that does not keep the clip alive: use it at once and do not store it. It can
  // be null, which Show, SetAlpha and SetHandCursor accept.
  return FindClip(g.MainObj, name, Lookup::Required).get();
}

// ----- Presses, by the instance name of the routed clip -----

void PressPlay(GameObjClass& g, hc::DisplayObject&) {
  // The title page holds both sets of buttons from the start; the first set is hidden here and the
  // second shown in its place.
  for (const char* n : {"play_button", "free_mmo_button", "credit_text", "free_mmo_button_A",
                        "free_mmo_button_B", "free_mmo_button_proxy"})
    Show(At(g, n), false);
  for (const char* n : {"newgame_button", "continue_button", "achievement_button"})
    Show(At(g, n), true);
  SetAlpha(At(g, "newgame_button"), 1);
  SetAlpha(At(g, "achievement_button"), 1);
  // Enabled looks follow whether Continue acts, not merely whether a save
  // was found: after Clear save data both stay dimmed.
  for (const char* n : {"continue_button", "clear_save_data"}) {
    SetAlpha(At(g, n), g.pContinueEnabled ? 1 : 0.4);
    SetHandCursor(At(g, n), g.pContinueEnabled);
  }
}

// The loading sign goes up before the status that starts the board setup. pContinueGame is not
// touched here; PressContinue is the handler that sets it.
void PressNewGame(GameObjClass& g, hc::DisplayObject&) {
  SetAlpha(At(g, "title_screen_loading"), 1);
  g.pFrontend_Status = "preBoardSetup-1";
}

void PressContinue(GameObjClass& g, hc::DisplayObject&) {
  // The dimmed button still receives presses, so the flag has to be tested here as well as shown
  // in the button's look.
  if (!g.pContinueEnabled) return;
  SetAlpha(At(g, "title_screen_loading"), 1);
  // The save is loaded before the status changes, so the setup that follows starts with the saved
  // values in place.
  g.LoadGameSave();
  g.pContinueGame = true;
  g.pFrontend_Status = "preBoardSetup-1";
}

void PressAchievements(GameObjClass& g, hc::DisplayObject&) {
  for (const char* n :
       {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
    Show(At(g, n), false);
  // Visibility and alpha are both set, since either one alone could leave the list unseen; the
  // back button undoes both.
  if (hc::DisplayObject* list = At(g, "achievement_list")) {
    list->visible = true;
    list->alpha = 1;
  }
  g.ShowMyUnlockedAchievements();
  g.pFrontend_Status = "achievement_list";
}

void PressAchievementsBack(GameObjClass& g, hc::DisplayObject&) {
  for (const char* n :
       {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
    Show(At(g, n), true);
  if (hc::DisplayObject* list = At(g, "achievement_list")) {
    list->visible = false;
    list->alpha = 0;
  }
}

void PressClearAchievements(GameObjClass& g, hc::DisplayObject&) {
  g.ClearGameAchievements();
  // Drawn again so that the open list shows the cleared state at once.
  g.ShowMyUnlockedAchievements();
}

void PressWalkthroughLink(GameObjClass& g, hc::DisplayObject&) {
  g.platform().services.openUrl(g.WalkthroughLink());
  g.stopTouchMovement(false);
}

void PressSiteLink(GameObjClass& g, hc::DisplayObject&) {
  g.platform().services.openUrl(GameObjClass::SiteLink());
  g.stopTouchMovement(false);
}

void PressAudio(GameObjClass& g, hc::DisplayObject&) {
  // The flag is switched first, and the call after it follows the new value.
  g.pAudioOn = !g.pAudioOn;
  if (g.pAudioOn)
    g.AudioOn();
  else
    g.AudioOff();
  g.stopTouchMovement(false);
}

void PressQuitYes(GameObjClass& g, hc::DisplayObject&) {
  g.platform().services.exit();
}

void PressQuitNo(GameObjClass& g, hc::DisplayObject&) {
  Show(At(g, "quit_popup"), false);
}

void PressChatBubble(GameObjClass& g, hc::DisplayObject&) {
  // A press on the bubble, its text or the skip text counts only while text is shown; otherwise it
  // leaves no flag behind to close a later line.
  if (g.ChatBubbleShowsText()) {
    g.pMouseActions["CHATBUBBLE"] = true;
    g.stopTouchMovement();
  }
}

void PressHint(GameObjClass& g, hc::DisplayObject&) {
  // In other help states the press is dropped, not kept for later.
  if (g.pZevavavisHelpState == "1") g.pMouseActions["HINT"] = true;
}

void PressSearchBox(GameObjClass& g, hc::DisplayObject& clip) {
  // Must give the very text OpenGrid stored: the name, then x, then y, as in "SearchGridBox13065".
  // Moving a box inside its group after that would make it impossible to find.
  std::string key = clip.name;
  AppendNumber(key, clip.x);
  AppendNumber(key, clip.y);
  auto cell = g.pSearchMCObjList.find(key);
  if (cell == g.pSearchMCObjList.end()) {
    hc::debug::trace("buttons", "no cell for ", key);
    return;
  }
  // While a choice is possible, the press selects the box and confirms it in one go. In other
  // states it just sets where the icon goes next, without opening anything, because RevealCell
  // still needs the current position.
  if (g.pSearchGridState == "2") {
    g.pSearchIconPos = cell->second;
    g.pMouseActions["SEARCHGRIDBOX"] = true;
  } else {
    g.pSearchIconPosQueue = cell->second;
  }
}

void PressSearchExit(GameObjClass& g, hc::DisplayObject&) {
  if (g.pSearchGridState == "2") {
    // No position stands for the exit; in the queue it has the same meaning, so the icon moves to
    // the exit once the current step is over.
    g.pSearchIconPos.reset();
    g.pMouseActions["SEARCHGRIDEXIT"] = true;
  } else {
    g.pSearchIconPosQueue.reset();
  }
}

// The icon covers the selection: a press on it confirms what it marks.
void PressSearchIcon(GameObjClass& g, hc::DisplayObject&) {
  if (g.pSearchGridState == "2")
    g.pMouseActions[g.pSearchIconPos ? "SEARCHGRIDBOX" : "SEARCHGRIDEXIT"] = true;
}

using PressHandler = void (*)(GameObjClass& g, hc::DisplayObject& clip);

// Menu keys and inventory slots are found by their own rules after these.
constexpr std::pair<std::string_view, PressHandler> kPresses[] = {
    {"dpadleft", [](GameObjClass& g, hc::DisplayObject&) { g.arrowLeft = true; }},
    {"dpadright", [](GameObjClass& g, hc::DisplayObject&) { g.arrowRight = true; }},
    {"dpadup", [](GameObjClass& g, hc::DisplayObject&) { g.arrowUp = true; }},
    {"dpaddown", [](GameObjClass& g, hc::DisplayObject&) { g.arrowDown = true; }},
    {"play_button", PressPlay},
    {"newgame_button", PressNewGame},
    {"continue_button", PressContinue},
    {"achievement_button", PressAchievements},
    {"achievement_back_button", PressAchievementsBack},
    {"clear_achievements", PressClearAchievements},
    {"free_mmo_button_A", PressWalkthroughLink},
    {"chatterburg_logo", PressSiteLink},
    {"chatterburg_ending_logo", PressSiteLink},
    {"audio_icon", PressAudio},
    {"quityes", PressQuitYes},
    {"quitno", PressQuitNo},
    {"ui_chat_bubble", PressChatBubble},
    {"ui_chat_bubble_text", PressChatBubble},
    {"ui_chat_skip_text", PressChatBubble},
    {"hint_button", PressHint},
    {"SearchGridBox", PressSearchBox},
    {"SearchGridExit", PressSearchExit},
    {"search_icon", PressSearchIcon},
};

// Names are compared whole and the first match wins. Null sends the caller on to the inventory and
// menu rules.
PressHandler FindPress(std::string_view name) {
  for (const auto& [clip, press] : kPresses)
    if (clip == name) return press;
  return nullptr;
}

}  // namespace

std::string GameObjClass::SiteLink() {
  return std::string("https://") + HC_SITE_HOST + "/?ref=hcrmobile";
}

std::string GameObjClass::WalkthroughLink() const {
  // The promo code is encoded because it may hold characters such as "&" or "#" that would
  // otherwise cut the query short.
  return std::string("https://") + HC_SITE_HOST +
         "/housecrash_walkthrough.html?c=" + PercentEncode(pChatterburgPromoCode);
}

void GameObjClass::InitOptionsMenuButtons() {
  auto menu = FindClip<hc::DisplayObjectContainer>(MainObj, "options_menu_bg", Lookup::Required);
  if (!menu) return;
  for (const auto& key : kMenuKeys) {
    auto clip = FindClip(menu.get(), key.clip, Lookup::Required);
    // A key missing from the menu is skipped, and the rest are still connected.
    if (!clip) continue;
    if (auto* mc = dynamic_cast<hc::MovieClip*>(clip.get())) mc->gotoAndStop(1);
    clip->addEventListener(PointerEventType::Down, "GeneralButtonBehavior",
                           [this](const hc::PointerEvent& e) { GeneralButtonBehavior(e); });
  }
}

void GameObjClass::GeneralButtonBehavior(const hc::PointerEvent& event) {
  // The clip the listener was put on, not a child inside it that was hit; the names in the table
  // belong to the listening clips.
  hc::DisplayObject* clip = event.currentTarget;
  if (!clip) return;
  const std::string& name = clip->name;
  switch (event.type) {
    // Sliding off an arrow releases it just as lifting does; without that, the direction would
    // stay held after the pointer had left.
    case PointerEventType::Up:
    case PointerEventType::Out:
      if (name == "dpadleft")
        arrowLeft = false;
      else if (name == "dpadright")
        arrowRight = false;
      else if (name == "dpadup")
        arrowUp = false;
      else if (name == "dpaddown")
        arrowDown = false;
      return;

    case PointerEventType::Over:
      // Hovering moves the inventory pointer in states "2" and "3", while a press counts in "3"
      // alone. The press itself passes on no slot number, just the flag.
      if (InInventory(*clip) && (pInventoryState == "2" || pInventoryState == "3"))
        if (int pointer = InventoryPointer(name)) pInventorySlotPointer = pointer;
      return;

    case PointerEventType::Click:
      // Clearing the save waits for a full click, not the first touch. It then turns Continue off
      // and dims both buttons.
      if (name == "clear_save_data" && pContinueEnabled) {
        ClearGameSave();
        pContinueEnabled = false;
        hc::DisplayObject* cont = At(*this, "continue_button");
        SetAlpha(cont, 0.4);
        SetHandCursor(cont, false);
        SetAlpha(clip, 0.4);
        SetHandCursor(clip, false);
        // One clearing is enough: the listener goes, and pContinueEnabled is false by now in any
        // case.
        clip->removeEventListener(PointerEventType::Click, "GeneralButtonBehavior");
      }
      return;

    case PointerEventType::Down:
      break;
  }

  // The table comes first, so a name listed there never reaches the inventory or menu rules.
  if (PressHandler press = FindPress(name)) {
    press(*this, *clip);
  } else if (InInventory(*clip) && InventoryPointer(name)) {
    if (pInventoryState == "3") pMouseActions["INVENTORYSLOT"] = true;
  } else {
    for (const auto& key : kMenuKeys) {
      if (name != key.clip) continue;
      if (clip->alpha != 1) return;  // dimmed: the press is dropped
      pMouseActions[key.flag] = true;
      if (auto* mc = dynamic_cast<hc::MovieClip*>(clip)) mc->gotoAndStop(1);
      stopTouchMovement();
      return;
    }
  }
}

}  // namespace com::housecrash
