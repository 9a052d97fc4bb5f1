#include <algorithm>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"
#include "platform/TextField.h"

namespace com::housecrash {

namespace {

const std::string kChatBubbleFlag = "CHATBUBBLE";
constexpr size_t kLabelHideLength = 50;  // characters in the field, name included

bool TakesVoice(const std::string& voice) {
  return voice == "Male1" || voice == "Female1" || voice == "Normal1";
}

}  // namespace

void GameObjClass::InitiateUIChatBubble(std::string EntityName, std::string Text,
                                        std::optional<hc::Point> HighlightPoint,
                                        std::string VoiceType, bool AutoClose,
                                        bool UnlockOptionsMenu, bool UnlockTouchMap) {
  UIChatBubbleList.push_back(ChatBubbleRequest{.EntityName = std::move(EntityName),
                                               .Text = std::move(Text),
                                               .HighlightPoint = HighlightPoint,
                                               .VoiceType = std::move(VoiceType),
                                               .AutoClose = AutoClose,
                                               .UnlockOptionsMenu = UnlockOptionsMenu,
                                               .UnlockTouchMap = UnlockTouchMap});
}

bool GameObjClass::ChatBubbleShowsText() const {
  return UIChatBubbleState == "2b" || UIChatBubbleState == "3" || UIChatBubbleState == "4";
}

void GameObjClass::UIChatBubble() {
  const std::string& state = UIChatBubbleState;
  if (state == "1") {
    if (UIChatBubbleList.empty()) return;
    HideAdMob();
    UIChatBubbleState = "2";
    return;
  }
  if (UIChatBubbleList.empty()) {  // only a forced state can get here
    UIChatBubbleState = "1";
    return;
  }

  const ChatBubbleRequest& req = UIChatBubbleList.front();
  const int64_t now = platform_->clock.nowMs();

  // The clips are looked up when a line is set up and kept for its frames;
  // the marker is kept even after it moves into the room map.
  if (state == "2" || pChatBubbleClips.bubble.expired()) {
    pChatBubbleClips.bubble = FindClip<hc::MovieClip>(MainObj, "ui_chat_bubble", Lookup::Optional);
    if (auto bubble = pChatBubbleClips.bubble.lock()) {
      pChatBubbleClips.text =
          FindClip<hc::TextField>(bubble.get(), "ui_chat_bubble_text", Lookup::Optional);
      pChatBubbleClips.skip =
          FindClip<hc::TextField>(bubble.get(), "ui_chat_skip_text", Lookup::Optional);
    }
    if (pChatBubbleClips.highlighter.expired()) {
      // Shared with the action menu: either may have moved it into the room map.
      auto marker = FindClip<hc::MovieClip>(MainObj, "object_highlighter", Lookup::Optional);
      if (!marker && gamemap)
        marker = FindClip<hc::MovieClip>(gamemap, "object_highlighter", Lookup::Optional);
      pChatBubbleClips.highlighter = marker;
    }
  }
  auto bubble = pChatBubbleClips.bubble.lock();
  auto field = pChatBubbleClips.text.lock();
  auto label = pChatBubbleClips.skip.lock();
  if (!bubble || !field) {
    hc::debug::trace("chat", "no ui_chat_bubble on the main timeline");
    return;
  }

  auto flagSet = [this] {
    auto it = pMouseActions.find(kChatBubbleFlag);
    return it != pMouseActions.end() && it->second;
  };
  auto startVoice = [this, &req] {
    const std::shared_ptr<hc::Sound>* sound = nullptr;
    if (req.VoiceType == "Male1") {
      const std::shared_ptr<hc::Sound>* male[] = {&pMaleChatter1_Snd, &pMaleChatter1b_Snd,
                                                  &pMaleChatter1c_Snd, &pMaleChatter1d_Snd};
      sound = male[UIChatBubbleVoicePointer];
    } else if (req.VoiceType == "Female1") {
      const std::shared_ptr<hc::Sound>* female[] = {&pFemaleChatter1_Snd, &pFemaleChatter1b_Snd,
                                                    &pFemaleChatter1c_Snd, &pFemaleChatter1d_Snd};
      sound = female[UIChatBubbleVoicePointer];
    } else if (req.VoiceType == "Normal1") {
      sound = &pNormalChatter1_Snd;
    }
    if (!sound) return;
    if (req.VoiceType != "Normal1") UIChatBubbleVoicePointer = (UIChatBubbleVoicePointer + 1) % 4;
    if (*sound) pChatChannel1 = (*sound)->play(0, 0, pAudioOn ? 1 : 0);
  };
  auto stopVoice = [this, &req] {
    if (TakesVoice(req.VoiceType)) pChatChannel1.stop();
  };
  auto setHeader = [&] {
    field->text.assign(req.EntityName);
    field->text.append(": ");
  };
  // Paragraph views are made once a line; the field gets room for the longest.
  if (state == "2" || pChatBubbleParagraphs.empty()) {
    pChatBubbleParagraphs.clear();
    std::string_view text = req.Text;
    size_t longest = 0;
    for (size_t start = 0;;) {
      size_t caret = text.find('^', start);
      std::string_view p =
          text.substr(start, caret == std::string_view::npos ? caret : caret - start);
      pChatBubbleParagraphs.push_back(p);
      longest = std::max(longest, p.size());
      if (caret == std::string_view::npos) break;
      start = caret + 1;
    }
    field->text.reserve(req.EntityName.size() + 2 + longest);
  }
  const int32_t last = static_cast<int32_t>(pChatBubbleParagraphs.size()) - 1;

  if (state == "2") {
    bubble->visible = true;
    bubble->x = 400;
    bubble->y = 50;
    bubble->scaleX = bubble->scaleY = 0.1;
    bubble->gotoAndStop(1);
    setHeader();
    if (req.HighlightPoint) {
      if (auto marker = pChatBubbleClips.highlighter.lock()) {
        marker->visible = true;
        marker->gotoAndStop(4);
        if (hc::MovieClip* map = RoomMap()) map->addChild(marker);
        marker->x = req.HighlightPoint->x;
        marker->y = req.HighlightPoint->y;
      }
    }
    if (label) {
      label->visible = true;
      label->text = "Tap To Skip";
    }
    UIChatBubbleParagraphPointer = 0;
    UIChatBubbleState = "2a";
  } else if (state == "2a") {
    double scale = std::min(1.0, bubble->scaleX + Translate_Increment(0.15));
    bubble->scaleX = bubble->scaleY = scale;
    if (scale >= 1) {
      startVoice();
      UIChatBubbleDelay2 = now;
      UIChatBubbleState = "3";
    }
  } else if (state == "3") {
    const int32_t at = std::clamp(UIChatBubbleParagraphPointer, 0, last);
    bool completed = false;
    if (now - UIChatBubbleDelay > 30) {
      std::string_view paragraph = pChatBubbleParagraphs[at];
      auto len = static_cast<int32_t>(paragraph.size());
      if (UIChatBubbleTextPointer >= 0 && UIChatBubbleTextPointer < len)
        field->text.push_back(paragraph[UIChatBubbleTextPointer]);
      if (label && field->text.size() > kLabelHideLength) label->visible = false;
      if (UIChatBubbleTextPointer == len) {
        completed = true;
        stopVoice();
        if (at == last) {
          UIChatBubbleState = "4";
        } else {
          ++UIChatBubbleParagraphPointer;
          UIChatBubbleState = "2b";
        }
      }
      ++UIChatBubbleTextPointer;
      UIChatBubbleDelay = now;
    }
    if (now - UIChatBubbleDelay2 > 250 && (SpaceBar_Down || flagSet())) {
      // A paragraph completed by typing in this frame is not skipped past:
      // the press is used up, and the next one is unseen otherwise.
      if (!completed) {
        setHeader();
        field->text.append(pChatBubbleParagraphs[at]);
        if (at == last) {
          if (label) label->visible = false;
          UIChatBubbleState = "4";
        } else {
          ++UIChatBubbleParagraphPointer;
          UIChatBubbleState = "2b";
        }
        stopVoice();
      } else if (at == last && label) {
        label->visible = false;
      }
      pMouseActions.erase(kChatBubbleFlag);
      UIChatBubbleDelay = now;
      UIChatBubbleDelay2 = now;
    }
  } else if (state == "2b") {
    if (now - UIChatBubbleDelay > 1500 || flagSet()) {
      startVoice();
      UIChatBubbleTextPointer = 0;
      setHeader();
      UIChatBubbleDelay = now;
      UIChatBubbleDelay2 = now;
      pMouseActions.erase(kChatBubbleFlag);
      UIChatBubbleState = "3";
    }
  } else if (state == "4") {
    if (req.AutoClose) {
      if (now - UIChatBubbleDelay > 3000 || flagSet()) {
        pMouseActions.erase(kChatBubbleFlag);
        UIChatBubbleDelay = now;
        UIChatBubbleState = "5";
      }
    } else {
      if (label) {
        label->visible = true;
        if (label->text != "Tap To Close") label->text = "Tap To Close";
      }
      if (now - UIChatBubbleDelay2 > 250 && (Anykey_Down || flagSet())) {
        pMouseActions.erase(kChatBubbleFlag);
        UIChatBubbleDelay = now;
        UIChatBubbleState = "5";
      }
    }
  } else if (state == "5") {
    double scale = std::max(0.1, bubble->scaleX - Translate_Increment(0.15));
    bubble->scaleX = bubble->scaleY = scale;
    if (scale <= 0.1) {
      bubble->visible = false;
      UIChatBubbleState = "6";
    }
  } else if (state == "6") {
    if (auto marker = pChatBubbleClips.highlighter.lock()) marker->visible = false;
    if (req.UnlockOptionsMenu) pOptionsMenuLocked = false;
    if (req.UnlockTouchMap) pLock_UserInput = false;
    // A tap still pending (made just before a room fade) must not skip the next line.
    pMouseActions.erase(kChatBubbleFlag);
    UIChatBubbleTextPointer = 0;
    pChatBubbleParagraphs.clear();  // its views point into the request
    UIChatBubbleList.pop_front();
    UIChatBubbleState = "1";
    if (UIChatBubbleList.empty() && !pLock_UserInput) ShowAdMob();
  }
}

}  // namespace com::housecrash
