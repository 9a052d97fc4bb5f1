/*
 * Runs the timed on-screen notices: two counters, a message box, an achievement pop-up and a
 * saved-progress text. The call that shows a notice fills its clip, stamps the clock and raises an
 * active flag; the matching step method, meant to be called repeatedly, waits out the hold time,
 * fades the clip and clears the flag. A missing clip does not block this cycle, it just ends the
 * notice. AdjustApartmentMeter also raises the patience that the menu and the hints check.
 */
#include <cmath>
#include <string>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {

namespace {

constexpr int64_t kMeterHoldMs = 3000;
constexpr int64_t kMessageHoldMs = 3000;
constexpr int64_t kAchievementHoldMs = 4000;
constexpr int64_t kProgressSavedHoldMs = 4000;
constexpr int32_t kCleanCountForAll = 47;

// Hides the field at once and fades clip and field together; true once gone.
bool FadeNotice(hc::DisplayObject& clip, hc::TextField* text, double step) {
  if (text) text->visible = false;
  clip.alpha -= step;
  if (text) text->alpha -= step;
  if (clip.alpha > 0) return false;
  // The last step can overshoot: from 0.03 a step of 0.05 gives -0.02, so the alpha is set back to
  // exactly 0.
  clip.alpha = 0;
  if (text) text->alpha = 0;
  clip.visible = false;
  return true;
}

// Undoes what a fade left behind, finished or broken off: an alpha below 1 and an invisible field.
void ShowNotice(hc::DisplayObject& clip, hc::TextField* text) {
  clip.alpha = 1;
  if (text) {
    text->alpha = 1;
    text->visible = true;
  }
  clip.visible = true;
}

}  // namespace

// Rounds down, so 100 is not shown early: 46 gives 97.87 and reads 97, 47 reads 100. There is no
// upper cap, and 48 reads 102.
int32_t GameObjClass::CleanPercent(int32_t count) {
  return static_cast<int32_t>(std::floor(100.0 * count / kCleanCountForAll));
}

// Creates the sound on first use and keeps it in the caller's slot. With audio off it is still
// started, but with 0 in place of 0.5.
void GameObjClass::PlayNoticeSound(std::shared_ptr<hc::Sound>& sound, std::string_view name) {
  if (!sound) sound = platform_->library.createSound(name);
  if (sound) sound->play(0, 0, pAudioOn ? 0.5 : 0);
}

// ----- Guest-count and clean meters ---------------------------------------------------

void GameObjClass::AdjustHousecrashMeter(int increment) {
  pHousecrashCount += increment;
  if (hc::TextField* text = pNoticeClips.housecrash.field(MainObj, "housecrash_header"))
    text->text = std::to_string(pHousecrashCount);
}

void GameObjClass::ShowHousecrashMeter() {
  if (!pHCMMeterOn) return;
  if (hc::MovieClip* header = pNoticeClips.housecrash.get(MainObj, "housecrash_header"))
    ShowNotice(*header, pNoticeClips.housecrash.field(MainObj, "housecrash_header"));
  // A new stamp restarts the hold, so a call during the fade brings the header back in full for
  // another three seconds.
  pHCMDelay = platform_->clock.nowMs();
  pShowHCMActive = true;
}

void GameObjClass::AdjustApartmentMeter(int32_t increment) {
  pApartmentCleanCount += increment;
  if (hc::TextField* text = pNoticeClips.apartment.field(MainObj, "apartment_header"))
    text->text = std::to_string(CleanPercent(pApartmentCleanCount)) + "% Clean";
  CheckingAchievements("Cleaning");
  if (pZevavavisPatience < pZevavavisPatienceMax) {
    // With a maximum of 300, a patience of 250 becomes 350 and is cut to 300.
    pZevavavisPatience += 100;
    if (pZevavavisPatience > pZevavavisPatienceMax) pZevavavisPatience = pZevavavisPatienceMax;
  }
  // Only landing on the count raises the maximum; a jump over it does not.
  if (pApartmentCleanCount == 2 || pApartmentCleanCount == 15 || pApartmentCleanCount == 35) {
    // The maximum must grow first, because the refill copies it: from a maximum of 300 both end at
    // 400.
    pZevavavisPatienceMax += 100;
    pZevavavisPatience = pZevavavisPatienceMax;
    InitalizeMessageStatusBox("Zevavavi's Patience Improved", 3);
  }
}

void GameObjClass::ShowApartmentMeter() {
  if (!pACMMeterOn) return;
  if (hc::MovieClip* header = pNoticeClips.apartment.get(MainObj, "apartment_header"))
    ShowNotice(*header, pNoticeClips.apartment.field(MainObj, "apartment_header"));
  pACMDelay = platform_->clock.nowMs();
  pShowACMActive = true;
}

// Shared step of both counters. The flag comes in by reference, so the end of the fade clears the
// caller's own member. Stamped at 10000, the header stands untouched up to 13000 and loses alpha
// on each call after that.
void GameObjClass::MeterStep(KeptTextClip& kept, std::string_view name, bool on, bool& active,
                             int64_t stamp) {
  hc::MovieClip* header = kept.get(MainObj, name);
  if (!on || !active) {
    if (header) header->visible = false;
    return;
  }
  if (platform_->clock.nowMs() - stamp <= kMeterHoldMs) return;
  if (!header) {
    active = false;
    return;
  }
  if (FadeNotice(*header, kept.field(MainObj, name), Translate_Increment(0.05))) active = false;
}

void GameObjClass::HousecrashMeter() {
  MeterStep(pNoticeClips.housecrash, "housecrash_header", pHCMMeterOn, pShowHCMActive, pHCMDelay);
}

void GameObjClass::ApartmentMeter() {
  MeterStep(pNoticeClips.apartment, "apartment_header", pACMMeterOn, pShowACMActive, pACMDelay);
}

// ----- Message box --------------------------------------------------------------------

void GameObjClass::InitalizeMessageStatusBox(const std::string& theText, int32_t type) {
  // The type picks both the frame of the box and the sound: 1 and 3 share one, 2 has its own,
  // others are silent. There is no queue, so a new text replaces the one showing and restarts its
  // hold.
  hc::MovieClip* box = pNoticeClips.message.get(MainObj, "message_status_box");
  hc::TextField* text = pNoticeClips.message.field(MainObj, "message_status_box");
  if (text) text->text = theText;
  if (box) box->gotoAndStop(type);
  if (type == 1 || type == 3) PlayNoticeSound(pNewItem1_Snd, "NewItem1Snd");
  if (type == 2) PlayNoticeSound(pNewItem2_Snd, "NewItem2Snd");
  if (box) {
    ShowNotice(*box, text);
    MainObj->setChildIndex(box, MainObj->numChildren() - 1);
  }
  // Set even without a box; MessageStatusBox then clears the flag once the hold is over.
  pMessageStatusBoxDelay = platform_->clock.nowMs();
  pMessageStatusBoxActive = true;
}

void GameObjClass::MessageStatusBox() {
  hc::MovieClip* box = pNoticeClips.message.get(MainObj, "message_status_box");
  if (!pMessageStatusBoxActive) {
    if (box) box->visible = false;
    return;
  }
  if (platform_->clock.nowMs() - pMessageStatusBoxDelay <= kMessageHoldMs) return;
  if (!box || FadeNotice(*box, pNoticeClips.message.field(MainObj, "message_status_box"),
                         Translate_Increment(0.05)))
    pMessageStatusBoxActive = false;
}

// Skips the rest of a fade: a notice past its hold vanishes at once, one still within it stays.
// The alpha may be left part way, which ShowNotice resets at the next showing.
void GameObjClass::EndFadingNotices() {
  const int64_t now = platform_->clock.nowMs();
  if (pMessageStatusBoxActive && now - pMessageStatusBoxDelay > kMessageHoldMs) {
    pMessageStatusBoxActive = false;
    if (hc::MovieClip* box = pNoticeClips.message.get(MainObj, "message_status_box"))
      box->visible = false;
  }
  if (pAchievementActive && now - pAchievementDelay > kAchievementHoldMs) {
    pAchievementActive = false;
    if (hc::MovieClip* icon = pNoticeClips.achievement.get(MainObj, "achievement_icon"))
      icon->visible = false;
  }
}

// ----- Achievement pop-up -------------------------------------------------------------

void GameObjClass::ShowAchievement(const std::string& theText, int32_t Type) {
  hc::MovieClip* icon = pNoticeClips.achievement.get(MainObj, "achievement_icon");
  hc::TextField* text = pNoticeClips.achievement.field(MainObj, "achievement_icon");
  if (icon) {
    if (auto medal = FindClip<hc::MovieClip>(icon, "medal_icon", Lookup::Required))
      medal->gotoAndStop(Type);
    // Starts as a narrow strip that Achievement widens step by step up to 1.
    icon->scaleX = 0.1;
  }
  if (text) text->text = theText;
  if (icon) ShowNotice(*icon, text);
  pAchievementDelay = platform_->clock.nowMs();
  pAchievementActive = true;
  PlayNoticeSound(pNewAchievement_Snd, "NewAchievementSnd");
  SaveGameAchievements();
}

void GameObjClass::Achievement() {
  hc::MovieClip* icon = pNoticeClips.achievement.get(MainObj, "achievement_icon");
  if (!pAchievementActive) {
    if (icon) icon->visible = false;
    return;
  }
  if (!icon) {
    pAchievementActive = false;
    return;
  }
  const double widen = Translate_Increment(0.1);
  if (platform_->clock.nowMs() - pAchievementDelay <= kAchievementHoldMs) {
    icon->scaleX += widen;
    if (icon->scaleX > 1) icon->scaleX = 1;
    return;
  }
  icon->scaleX -= widen;
  // Kept above 0, since a negative scale would mirror the icon.
  if (icon->scaleX < 0.01) icon->scaleX = 0.01;
  if (FadeNotice(*icon, pNoticeClips.achievement.field(MainObj, "achievement_icon"),
                 Translate_Increment(0.05)))
    pAchievementActive = false;
}

// ----- Progress saved -----------------------------------------------------------------

void GameObjClass::ShowProgressSavedText() {
  if (auto* notice = KeptClip(pNoticeClips.progress_saved, MainObj, "progress_saved")) {
    notice->alpha = 1;
    notice->visible = true;
  }
  pProgressSavedTextActive = true;
  pProgressSavedTextDelay = platform_->clock.nowMs();
}

void GameObjClass::ProgressSavedText() {
  auto* notice = KeptClip(pNoticeClips.progress_saved, MainObj, "progress_saved");
  if (!pProgressSavedTextActive) {
    if (notice) notice->visible = false;
    return;
  }
  if (platform_->clock.nowMs() - pProgressSavedTextDelay <= kProgressSavedHoldMs) return;
  // This notice has no text field of its own, hence the null.
  if (!notice || FadeNotice(*notice, nullptr, Translate_Increment(0.05)))
    pProgressSavedTextActive = false;
}

}  // namespace com::housecrash
