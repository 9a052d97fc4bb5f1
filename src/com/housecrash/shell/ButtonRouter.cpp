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

int InventoryPointer(std::string_view name) {
  if (name.size() == 6 && name.starts_with("slot_") && name[5] >= '1' && name[5] <= '7')
    return name[5] - '0';
  if (name == "more") return 8;
  if (name == "close") return 9;
  return 0;
}

bool InInventory(const hc::DisplayObject& clip) {
  return clip.parent() && clip.parent()->name == "inventory";
}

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

}  // namespace

std::string GameObjClass::SiteLink() {
  return std::string("https://") + HC_SITE_HOST + "/?ref=hcrmobile";
}

std::string GameObjClass::WalkthroughLink() const {
  return std::string("https://") + HC_SITE_HOST +
         "/housecrash_walkthrough.html?c=" + PercentEncode(pChatterburgPromoCode);
}

void GameObjClass::InitOptionsMenuButtons() {
  auto* menu = MainObj->getChild<hc::DisplayObjectContainer>("options_menu_bg");
  if (!menu) return;
  for (const auto& key : kMenuKeys) {
    hc::DisplayObject* clip = menu->getChildByName(key.clip);
    if (!clip) continue;
    if (auto* mc = dynamic_cast<hc::MovieClip*>(clip)) mc->gotoAndStop(1);
    clip->addEventListener(PointerEventType::Down, "GeneralButtonBehavior",
                           [this](const hc::PointerEvent& e) { GeneralButtonBehavior(e); });
  }
}

void GameObjClass::GeneralButtonBehavior(const hc::PointerEvent& event) {
  hc::DisplayObject* clip = event.currentTarget;
  if (!clip) return;
  const std::string& name = clip->name;
  Main* main = MainObj;
  auto at = [main](std::string_view n) { return main->getChildByName(n); };

  switch (event.type) {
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
      if (InInventory(*clip) && (pInventoryState == "2" || pInventoryState == "3"))
        if (int pointer = InventoryPointer(name)) pInventorySlotPointer = pointer;
      return;

    case PointerEventType::Click:
      if (name == "clear_save_data" && pContinueEnabled) {
        ClearGameSave();
        pContinueEnabled = false;
        hc::DisplayObject* cont = at("continue_button");
        SetAlpha(cont, 0.4);
        SetHandCursor(cont, false);
        SetAlpha(clip, 0.4);
        SetHandCursor(clip, false);
        clip->removeEventListener(PointerEventType::Click, "GeneralButtonBehavior");
      }
      return;

    case PointerEventType::Down:
      break;
  }

  // ----- Presses -----
  if (name == "dpadleft") {
    arrowLeft = true;
  } else if (name == "dpadright") {
    arrowRight = true;
  } else if (name == "dpadup") {
    arrowUp = true;
  } else if (name == "dpaddown") {
    arrowDown = true;
  } else if (name == "play_button") {
    for (const char* n : {"play_button", "free_mmo_button", "credit_text", "free_mmo_button_A",
                          "free_mmo_button_B", "free_mmo_button_proxy"})
      Show(at(n), false);
    for (const char* n : {"newgame_button", "continue_button", "achievement_button"})
      Show(at(n), true);
    SetAlpha(at("newgame_button"), 1);
    SetAlpha(at("achievement_button"), 1);
    // Enabled looks follow whether Continue acts, not merely whether a save
    // was found: after Clear save data both stay dimmed.
    for (const char* n : {"continue_button", "clear_save_data"}) {
      SetAlpha(at(n), pContinueEnabled ? 1 : 0.4);
      SetHandCursor(at(n), pContinueEnabled);
    }
  } else if (name == "newgame_button") {
    SetAlpha(at("title_screen_loading"), 1);
    pFrontend_Status = "preBoardSetup-1";
  } else if (name == "continue_button") {
    if (!pContinueEnabled) return;
    SetAlpha(at("title_screen_loading"), 1);
    LoadGameSave();
    pContinueGame = true;
    pFrontend_Status = "preBoardSetup-1";
  } else if (name == "achievement_button") {
    for (const char* n :
         {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
      Show(at(n), false);
    if (hc::DisplayObject* list = at("achievement_list")) {
      list->visible = true;
      list->alpha = 1;
    }
    ShowMyUnlockedAchievements();
    pFrontend_Status = "achievement_list";
  } else if (name == "achievement_back_button") {
    for (const char* n :
         {"newgame_button", "continue_button", "achievement_button", "clear_save_data"})
      Show(at(n), true);
    if (hc::DisplayObject* list = at("achievement_list")) {
      list->visible = false;
      list->alpha = 0;
    }
  } else if (name == "clear_achievements") {
    ClearGameAchievements();
    ShowMyUnlockedAchievements();
  } else if (name == "free_mmo_button_A") {
    platform_->services.openUrl(WalkthroughLink());
    stopTouchMovement(false);
  } else if (name == "chatterburg_logo" || name == "chatterburg_ending_logo") {
    platform_->services.openUrl(SiteLink());
    stopTouchMovement(false);
  } else if (name == "audio_icon") {
    pAudioOn = !pAudioOn;
    if (pAudioOn)
      AudioOn();
    else
      AudioOff();
    stopTouchMovement(false);
  } else if (name == "quityes") {
    platform_->services.exit();
  } else if (name == "quitno") {
    Show(at("quit_popup"), false);
  } else if (name == "ui_chat_bubble" || name == "ui_chat_bubble_text" ||
             name == "ui_chat_skip_text") {
    if (ChatBubbleShowsText()) {
      pMouseActions["CHATBUBBLE"] = true;
      stopTouchMovement();
    }
  } else if (name == "hint_button") {
    if (pZevavavisHelpState == "1") pMouseActions["HINT"] = true;
  } else if (name == "SearchGridBox") {
    std::string key = name;
    AppendNumber(key, clip->x);
    AppendNumber(key, clip->y);
    auto cell = pSearchMCObjList.find(key);
    if (cell == pSearchMCObjList.end()) {
      hc::debug::trace("buttons", "no cell for ", key);
      return;
    }
    if (pSearchGridState == "2") {
      pSearchIconPos = cell->second;
      pMouseActions["SEARCHGRIDBOX"] = true;
    } else {
      pSearchIconPosQueue = cell->second;
    }
  } else if (name == "SearchGridExit") {
    if (pSearchGridState == "2") {
      pSearchIconPos.reset();
      pMouseActions["SEARCHGRIDEXIT"] = true;
    } else {
      pSearchIconPosQueue.reset();
    }
  } else if (name == "search_icon") {
    // The icon covers the selection: a press on it confirms what it marks.
    if (pSearchGridState == "2")
      pMouseActions[pSearchIconPos ? "SEARCHGRIDBOX" : "SEARCHGRIDEXIT"] = true;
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
