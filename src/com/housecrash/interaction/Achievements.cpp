/*
 * Decides when an achievement unlocks and keeps the result in a local record. Callers put their
 * facts into pAchievementObjValues or the game's own fields first, then name a check;
 * CheckingAchievements tests the condition and UnlockAchievement marks the entry and shows it
 * once. The unlocked list is what gets saved and loaded here, while the counters in
 * pAchievementObjValues are not part of that record.
 */
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/interaction/AchievementChecks.h"
#include "platform/Debug.h"
#include "platform/TextField.h"

namespace com::housecrash {

namespace {

constexpr const char* kChannel = "achievements";
constexpr const char* kRecordName = "HousecrashAchievements";
constexpr const char* kRecordKey = "pAchievementObjList";
constexpr int32_t kCountToUnlock = 20;
// With 60 cells, 56 opened are enough.
constexpr int32_t kUnopenedCellsAllowed = 4;
constexpr int32_t kArcadeGrandMasterScore = 20000;

// Consulted for punches alone: tossing one of these guests does not spoil "LadiesMan".
constexpr std::string_view kGirlSubtypes[] = {"Generic03", "Generic04", "Puzzle03",
                                              "Puzzle05",  "Puzzle07",  "Puzzle14"};

// Named in a story phase. Each unlocks the achievement of its name as it
// stands, except "LadiesMan", which has a condition of its own.
constexpr std::string_view kStoryChecks[] = {
    "ItsGameTime",  "TopGun",           "NoRighttoPrivacy", "KitchenNightmares", "FinalFrontier",
    "NerveofaPerv", "ToCatchaPredator", "BurgerDebtRepaid", "PartysOver",        "LadiesMan"};

bool IsGirl(std::string_view subtype) {
  for (std::string_view girl : kGirlSubtypes)
    if (girl == subtype) return true;
  return false;
}

// A counter read as a whole number; absent or not a number counts as 0.
int64_t Counter(const nlohmann::json& values, const char* key) {
  auto it = values.find(key);
  if (it == values.end() || !it->is_number()) return 0;
  // A fractional number is cut, so 3.7 counts as 3.
  return it->get<int64_t>();
}

// The type is tested before get_ref, which throws on a value that is not a string; an absent key
// is simply no match.
bool TextIs(const nlohmann::json& values, const char* key, std::string_view expected) {
  auto it = values.find(key);
  return it != values.end() && it->is_string() && it->get_ref<const std::string&>() == expected;
}

}  // namespace

bool interaction::IsStoryAchievementCheck(std::string_view code) {
  for (std::string_view story : kStoryChecks)
    if (story == code) return true;
  return false;
}

// The row order is tied to the screen: row 1 belongs to "box1" and row 22 to "box22", so a moved
// row lights another box. The keys are also the names in the stored record, and renaming one makes
// an earlier unlock unreadable.
const std::array<GameObjClass::AchievementInfo, 22>& GameObjClass::AchievementTable() {
  static const std::array<AchievementInfo, 22> kTable = {{
      {"FirstStrike", "First Strike", 1},
      {"ItsGameTime", "It's Game Time", 2},
      {"NerveofaPerv", "Nerve of a Perv", 2},
      {"SocialDeNetworking", "Social De-Networking", 1},
      {"ToCatchaPredator", "To Catch a Predator", 2},
      {"NoRighttoPrivacy", "No Right to Privacy", 2},
      {"KitchenNightmares", "Kitchen Nightmares", 2},
      {"HighMaintenance", "High Maintenance", 2},
      {"TopGun", "Top Gun", 1},
      {"ArcadeGrandMaster", "Arcade Grand Master", 3},
      {"BurgerDebtRepaid", "Burger Debt Repaid", 2},
      {"FistofFury", "Fist of Fury", 2},
      {"BossOfToss", "Boss of Toss", 2},
      {"MamaICanClean", "Mama, I can Clean!", 1},
      {"SmallWasteManagement", "Small Waste Management", 1},
      {"MrClean", "Mr. Clean", 2},
      {"NeatFreak", "Neat Freak", 2},
      {"OCDCleaningKing", "OCD Cleaning King", 3},
      {"FinalFrontier", "Final Frontier", 3},
      {"DusttoDawn", "Dust to Dawn", 1},
      {"PartysOver", "Party's Over", 3},
      {"LadiesMan", "Ladies Man", 3},
  }};
  return kTable;
}

// Only a stored boolean true counts; a number or text under the key reads as locked.
bool GameObjClass::IsAchievementUnlocked(std::string_view key) const {
  auto it = pAchievementObjList.find(key);
  return it != pAchievementObjList.end() && it->is_boolean() && it->get<bool>();
}

// A key without a row in the table falls through the loop and marks nothing.
void GameObjClass::UnlockAchievement(std::string_view key) {
  if (IsAchievementUnlocked(key)) return;
  for (const AchievementInfo& info : AchievementTable()) {
    if (info.key != key) continue;
    // Marked first, so the record the pop-up writes already holds it.
    pAchievementObjList[std::string(key)] = true;
    hc::debug::trace(kChannel, "unlocked ", key);
    ShowAchievement(std::string(info.title), info.medal);
    return;
  }
}

void GameObjClass::CheckingAchievements(const std::string& checkType) {
  nlohmann::json& values = pAchievementObjValues;
  // Writing by key into a JSON value that is neither an object nor null throws, so anything else
  // is replaced first.
  if (!values.is_object()) values = nlohmann::json::object();

  if (checkType == "TossOuts" || checkType == "PunchOuts") {
    const bool toss = checkType == "TossOuts";
    const char* countKey = toss ? "TossCount" : "FistofFuryCount";
    const char* countAchievement = toss ? "BossOfToss" : "FistofFury";
    const char* lastKey = toss ? "LastTossOutNPCType" : "LastPunchOutNPCType";
    // Either kind of exit earns this one, and repeats are stopped inside UnlockAchievement.
    UnlockAchievement("FirstStrike");
    // Counting stops once it is unlocked, in any playthrough.
    if (!IsAchievementUnlocked(countAchievement)) {
      const int64_t count = Counter(values, countKey) + 1;
      values[countKey] = count;
      // The counter grows by one per call, so it meets 20 exactly: a stored 19 becomes 20 and
      // unlocks.
      if (count == kCountToUnlock) UnlockAchievement(countAchievement);
    }
    if (TextIs(values, lastKey, "Puzzle01")) UnlockAchievement("SocialDeNetworking");
    if (TextIs(values, lastKey, "Puzzle14")) UnlockAchievement("HighMaintenance");
    // The mark is made as the punch is reported, because the later "LadiesMan" check has no other
    // trace of who was punched.
    if (!toss && !IsAchievementUnlocked("LadiesMan")) {
      auto last = values.find(lastKey);
      if (last != values.end() && last->is_string() && IsGirl(last->get_ref<const std::string&>()))
        values["PunchedGirl"] = true;
    }
    return;
  }

  if (checkType == "Cleaning") {
    // The thresholds are independent tests, not a chain: a first check at 80 percent unlocks the
    // four up to 75 in one call.
    const int32_t percent = CleanPercent(pApartmentCleanCount);
    if (percent >= 2) UnlockAchievement("MamaICanClean");
    if (percent >= 25) UnlockAchievement("SmallWasteManagement");
    if (percent >= 50) UnlockAchievement("MrClean");
    if (percent >= 75) UnlockAchievement("NeatFreak");
    if (percent >= 100) UnlockAchievement("OCDCleaningKing");
    return;
  }

  if (checkType == "SearchProgress") {
    auto opened = values.find("SearchSpaceOpened");
    auto cells = values.find("SearchSpaceCount");
    // Both counts must be present and numeric, otherwise the check ends without a result.
    if (opened == values.end() || cells == values.end() || !opened->is_number() ||
        !cells->is_number())
      return;
    if (opened->get<int64_t>() >= cells->get<int64_t>() - kUnopenedCellsAllowed)
      UnlockAchievement("DusttoDawn");
    return;
  }

  if (checkType == "ArcadeGrandMaster") {
    // The score must exceed the limit: 20000 is not enough, 20001 is.
    if (pMiniGameTopScore > kArcadeGrandMasterScore) UnlockAchievement("ArcadeGrandMaster");
    return;
  }

  if (checkType == "LadiesMan") {
    // The presence of the key decides, not its value, so storing false would block the unlock as
    // well.
    if (!values.contains("PunchedGirl")) UnlockAchievement("LadiesMan");
    return;
  }

  // "LadiesMan" was answered above.
  if (interaction::IsStoryAchievementCheck(checkType)) {
    // The check name doubles as the achievement key, so a new story check needs a table row
    // besides its entry in kStoryChecks.
    UnlockAchievement(checkType);
    return;
  }
  hc::debug::trace(kChannel, "unknown check ", checkType);
}

// All boxes go back to frame 1 before the unlocked ones are set to frame 2, so a box lit earlier
// does not stay lit after the list was cleared.
void GameObjClass::ShowMyUnlockedAchievements() {
  auto list = FindClip<hc::MovieClip>(MainObj, "achievement_list", Lookup::Required);
  if (!list) return;
  // The boxes stand at child positions 1 to 22, in the table's order.
  for (int i = 1; i <= 22; ++i)
    if (auto* box = dynamic_cast<hc::MovieClip*>(list->getChildAt(i))) box->gotoAndStop(1);
  int box = 0;
  for (const AchievementInfo& info : AchievementTable()) {
    // Counted before the test so that locked rows advance the number too.
    ++box;
    if (!IsAchievementUnlocked(info.key)) continue;
    if (auto clip =
            FindClip<hc::MovieClip>(list.get(), "box" + std::to_string(box), Lookup::Required))
      clip->gotoAndStop(2);
  }
  if (IsAchievementUnlocked("LadiesMan"))
    if (auto text = FindClip<hc::TextField>(list.get(), "ladiesman", Lookup::Required))
      text->text = "(Made it to Final Scene without Punching a Girl)";
}

void GameObjClass::SaveGameAchievements() {
  hc::SharedRecord& record = platform_->records.getLocal(kRecordName);
  record.data[kRecordKey] = pAchievementObjList;
  // A refused write keeps the unlock in memory; the next write carries it.
  if (!record.flush()) hc::debug::trace(kChannel, "the record was not stored");
}

void GameObjClass::LoadGameAchievements() {
  hc::SharedRecord& record = platform_->records.getLocal(kRecordName);
  // An empty record leaves the list in memory as it is, whereas a record without a usable list
  // empties it.
  if (record.data.empty()) return;
  auto stored = record.data.find(kRecordKey);
  // Data without a usable list reads as nothing unlocked.
  if (stored == record.data.end() || !stored->is_object()) {
    hc::debug::trace(kChannel, "no list in the record");
    pAchievementObjList = nlohmann::json::object();
    return;
  }
  // Replaces the list without merging, so unlocks held only in memory are lost.
  pAchievementObjList = *stored;
}

// Resets the counters and the "PunchedGirl" mark along with the unlocks, so counting starts again
// from 0 and "LadiesMan" is open once more.
void GameObjClass::ClearGameAchievements() {
  platform_->records.getLocal(kRecordName).clear();
  pAchievementObjList = nlohmann::json::object();
  pAchievementObjValues = nlohmann::json::object();
}

}  // namespace com::housecrash
