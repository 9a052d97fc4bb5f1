#include <algorithm>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"
#include "platform/TextField.h"

namespace com::housecrash {

namespace {

// Key in pMouseActions that is read here as a tap and erased once the tap has been used.
const std::string kChatBubbleFlag = "CHATBUBBLE";
constexpr size_t kLabelHideLength = 50;  // characters in the field, name included

// A line with any other voice type starts no sound, so stopVoice must leave the channel alone for
// it.
bool TakesVoice(const std::string& voice) {
  return voice == "Male1" || voice == "Female1" || voice == "Normal1";
}

// One frame of the line at the head of the queue, with the clips it shows in.
struct BubbleFrame {
  GameObjClass& g;
  const ChatBubbleRequest& req;
  hc::MovieClip& bubble;
  hc::TextField& field;
  hc::TextField* label;  // the skip and close hint; may be missing
  int64_t now;
  int32_t last;  // the index of the line's last paragraph
  // The game object's own (private) pieces this line uses.
  std::vector<std::string_view>& paragraphs;  // views into req.Text
  std::weak_ptr<hc::MovieClip>& marker;       // shared with the action menu
  hc::MovieClip* map;                         // where the marker goes

  bool flagSet() const {
    auto it = g.pMouseActions.find(kChatBubbleFlag);
    return it != g.pMouseActions.end() && it->second;
  }
  void startVoice() {
    const std::shared_ptr<hc::Sound>* sound = nullptr;
    if (req.VoiceType == "Male1") {
      const std::shared_ptr<hc::Sound>* male[] = {&g.pMaleChatter1_Snd, &g.pMaleChatter1b_Snd,
                                                  &g.pMaleChatter1c_Snd, &g.pMaleChatter1d_Snd};
      sound = male[g.UIChatBubbleVoicePointer];
    } else if (req.VoiceType == "Female1") {
      const std::shared_ptr<hc::Sound>* female[] = {&g.pFemaleChatter1_Snd, &g.pFemaleChatter1b_Snd,
                                                    &g.pFemaleChatter1c_Snd,
                                                    &g.pFemaleChatter1d_Snd};
      sound = female[g.UIChatBubbleVoicePointer];
    } else if (req.VoiceType == "Normal1") {
      sound = &g.pNormalChatter1_Snd;
    }
    if (!sound) return;
    if (req.VoiceType != "Normal1")
      g.UIChatBubbleVoicePointer = (g.UIChatBubbleVoicePointer + 1) % 4;
    if (*sound) g.pChatChannel1 = (*sound)->play(0, 0, g.pAudioOn ? 1 : 0);
  }
  void stopVoice() {
    if (TakesVoice(req.VoiceType)) g.pChatChannel1.stop();
  }
  void setHeader() {
    field.text.assign(req.EntityName);
    field.text.append(": ");
  }
  // The paragraph just shown is whole: on to the pause before the next one,
  // or to the hold after the last.
  void paragraphDone(int32_t at) {
    if (at == last) {
      g.UIChatBubbleState = "4";
    } else {
      ++g.UIChatBubbleParagraphPointer;
      g.UIChatBubbleState = "2b";
    }
  }
};

// "2": the bubble appears small, with the speaker's name and the marker.
void ShowBubble(BubbleFrame& f) {
  f.bubble.visible = true;
  f.bubble.x = 400;
  f.bubble.y = 50;
  f.bubble.scaleX = f.bubble.scaleY = 0.1;
  f.bubble.gotoAndStop(1);
  f.setHeader();
  if (f.req.HighlightPoint) {
    if (auto marker = f.marker.lock()) {
      marker->visible = true;
      marker->gotoAndStop(4);
      if (hc::MovieClip* map = f.map) map->addChild(marker);
      marker->x = f.req.HighlightPoint->x;
      marker->y = f.req.HighlightPoint->y;
    }
  }
  if (f.label) {
    f.label->visible = true;
    f.label->text = "Tap To Skip";
  }
  f.g.UIChatBubbleParagraphPointer = 0;
  f.g.UIChatBubbleState = "2a";
}

// "2a": grows to full size, then the voice starts.
void GrowBubble(BubbleFrame& f) {
  double scale = std::min(1.0, f.bubble.scaleX + f.g.Translate_Increment(0.15));
  f.bubble.scaleX = f.bubble.scaleY = scale;
  if (scale >= 1) {
    f.startVoice();
    f.g.UIChatBubbleDelay2 = f.now;
    f.g.UIChatBubbleState = "3";
  }
}

// "3": types a character every 30 ms; a press shows the paragraph whole.
void TypeParagraph(BubbleFrame& f) {
  GameObjClass& g = f.g;
  const int32_t at = std::clamp(g.UIChatBubbleParagraphPointer, 0, f.last);
  bool completed = false;
  if (f.now - g.UIChatBubbleDelay > 30) {
    std::string_view paragraph = f.paragraphs[at];
    auto len = static_cast<int32_t>(paragraph.size());
    if (g.UIChatBubbleTextPointer >= 0 && g.UIChatBubbleTextPointer < len)
      f.field.text.push_back(paragraph[g.UIChatBubbleTextPointer]);
    if (f.label && f.field.text.size() > kLabelHideLength) f.label->visible = false;
    if (g.UIChatBubbleTextPointer == len) {
      completed = true;
      f.stopVoice();
      f.paragraphDone(at);
    }
    ++g.UIChatBubbleTextPointer;
    g.UIChatBubbleDelay = f.now;
  }
  if (f.now - g.UIChatBubbleDelay2 > 250 && (g.SpaceBar_Down || f.flagSet())) {
    // A paragraph completed by typing in this frame is not skipped past:
    // the press is used up, and the next one is unseen otherwise. Either way
    // a press on the last one hides Tap To Skip.
    if (at == f.last && f.label) f.label->visible = false;
    if (!completed) {
      f.setHeader();
      f.field.text.append(f.paragraphs[at]);
      f.paragraphDone(at);
      f.stopVoice();
    }
    g.pMouseActions.erase(kChatBubbleFlag);
    g.UIChatBubbleDelay = f.now;
    g.UIChatBubbleDelay2 = f.now;
  }
}

// "2b": the pause before the next paragraph; a press cuts it short.
void PauseBetweenParagraphs(BubbleFrame& f) {
  GameObjClass& g = f.g;
  if (f.now - g.UIChatBubbleDelay > 1500 || f.flagSet()) {
    f.startVoice();
    g.UIChatBubbleTextPointer = 0;
    f.setHeader();
    g.UIChatBubbleDelay = f.now;
    g.UIChatBubbleDelay2 = f.now;
    g.pMouseActions.erase(kChatBubbleFlag);
    g.UIChatBubbleState = "3";
  }
}

// "4": the whole line stands until it closes by itself or is tapped away.
void HoldLine(BubbleFrame& f) {
  GameObjClass& g = f.g;
  if (f.req.AutoClose) {
    if (f.now - g.UIChatBubbleDelay > 3000 || f.flagSet()) {
      g.pMouseActions.erase(kChatBubbleFlag);
      g.UIChatBubbleDelay = f.now;
      g.UIChatBubbleState = "5";
    }
    return;
  }
  if (f.label) {
    f.label->visible = true;
    if (f.label->text != "Tap To Close") f.label->text = "Tap To Close";
  }
  if (f.now - g.UIChatBubbleDelay2 > 250 && (g.Anykey_Down || f.flagSet())) {
    g.pMouseActions.erase(kChatBubbleFlag);
    g.UIChatBubbleDelay = f.now;
    g.UIChatBubbleState = "5";
  }
}

// "5": shrinks away.
void ShrinkBubble(BubbleFrame& f) {
  double scale = std::max(0.1, f.bubble.scaleX - f.g.Translate_Increment(0.15));
  f.bubble.scaleX = f.bubble.scaleY = scale;
  if (scale <= 0.1) {
    f.bubble.visible = false;
    f.g.UIChatBubbleState = "6";
  }
}

// "6": the line is done: what it unlocks is freed and the next one may come.
void FinishLine(BubbleFrame& f) {
  GameObjClass& g = f.g;
  if (auto marker = f.marker.lock()) marker->visible = false;
  if (f.req.UnlockOptionsMenu) g.pOptionsMenuLocked = false;
  if (f.req.UnlockTouchMap) g.pLock_UserInput = false;
  // A tap still pending (made just before a room fade) must not skip the next line.
  g.pMouseActions.erase(kChatBubbleFlag);
  g.UIChatBubbleTextPointer = 0;
  f.paragraphs.clear();  // its views point into the request
  g.UIChatBubbleList.pop_front();
  g.UIChatBubbleState = "1";
  if (g.UIChatBubbleList.empty() && !g.pLock_UserInput) g.ShowAdMob();
}

}  // namespace

// Lines are shown in the order they were added. Appending must not move the front request in
// memory, since views into its text may be in use.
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
        marker = FindClip<hc::MovieClip>(gamemap.get(), "object_highlighter", Lookup::Optional);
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

  BubbleFrame f{*this,
                req,
                *bubble,
                *field,
                label.get(),
                now,
                static_cast<int32_t>(pChatBubbleParagraphs.size()) - 1,
                pChatBubbleParagraphs,
                pChatBubbleClips.highlighter,
                RoomMap()};
  if (state == "2") {
    ShowBubble(f);
  } else if (state == "2a") {
    GrowBubble(f);
  } else if (state == "3") {
    TypeParagraph(f);
  } else if (state == "2b") {
    PauseBetweenParagraphs(f);
  } else if (state == "4") {
    HoldLine(f);
  } else if (state == "5") {
    ShrinkBubble(f);
  } else if (state == "6") {
    FinishLine(f);
  }
}

}  // namespace com::housecrash
