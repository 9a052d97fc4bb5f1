// Achievements: the checks by type, the playthrough's counters, the record
// "HousecrashAchievements" across runs and the title's list.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ProgressFixture.h"

namespace {

using progresstest::GameObjClass;
using progresstest::Progress;

// Walks the table, so the result is in table order and not in the order of unlocking. Expected
// lists compared with it directly must be written in table order.
std::vector<std::string> Unlocked(GameObjClass& g) {
  std::vector<std::string> out;
  for (const auto& info : GameObjClass::AchievementTable())
    if (g.IsAchievementUnlocked(info.key)) out.emplace_back(info.key);
  return out;
}

// The unlocked keys as the record's text holds them (read back by a new run).
std::vector<std::string> StoredAfterRestart(Progress& p) {
  // Loading is an explicit call after the restart. p.g() is asked for again each time, so the
  // answer comes from the new run and not from a reference taken before it.
  p.start();
  p.g().LoadGameAchievements();
  return Unlocked(p.g());
}

// Reads the text field whether or not the pop-up is showing, so it tells the last title written
// there.
std::string PopUpText(Progress& p) {
  return p.textOf("achievement_icon")->text;
}

// Reading played() also empties it, so a second call counts only the sounds made since the first.
// Tests call played() on its own to drop earlier sounds.
int Sounds(Progress& p, const char* name) {
  int n = 0;
  for (const std::string& s : p.played()) n += s == name;
  return n;
}

// Runs the same script for both counters: 19 calls stay short, the 20th unlocks, and the 21st
// leaves the counter at 20 because the achievement is already held.
TEST(Achievements, TheTwentiethOutUnlocksItsCounterAchievementAndCountingStops) {
  struct Case {
    const char* check;
    const char* lastKey;
    const char* counter;
    const char* achievement;
  };
  for (const Case& c :
       {Case{"TossOuts", "LastTossOutNPCType", "TossCount", "BossOfToss"},
        Case{"PunchOuts", "LastPunchOutNPCType", "FistofFuryCount", "FistofFury"}}) {
    SCOPED_TRACE(c.check);
    Progress p;
    auto& g = p.g();
    for (int i = 1; i <= 19; ++i) {
      g.pAchievementObjValues[c.lastKey] = "Generic01";
      g.CheckingAchievements(c.check);
    }
    EXPECT_EQ(g.pAchievementObjValues[c.counter], 19);
    // Either kind of out gives FirstStrike, so it is already there at 19; the counter's own
    // achievement is not.
    EXPECT_EQ(Unlocked(g), std::vector<std::string>{"FirstStrike"});
    g.CheckingAchievements(c.check);
    EXPECT_TRUE(g.IsAchievementUnlocked(c.achievement));
    g.CheckingAchievements(c.check);
    EXPECT_EQ(g.pAchievementObjValues[c.counter], 20);

    // Next playthrough: the counter starts over, the achievement stays.
    g.pAchievementObjValues = nlohmann::json::object();
    // With the achievement kept, counting is skipped altogether and the key is not even created.
    // The check uses contains() because operator[] on a JSON object would insert the missing key.
    g.CheckingAchievements(c.check);
    EXPECT_FALSE(g.pAchievementObjValues.contains(c.counter));
  }
}

// The count lives in pAchievementObjValues, which a new game replaces: 19 and 1 end as 1, not as
// 20. No guest type is set here, and the outs are counted all the same.
TEST(Achievements, NineteenOutsAndOneInTheNextPlaythroughUnlockNothing) {
  Progress p;
  auto& g = p.g();
  for (int i = 0; i < 19; ++i) g.CheckingAchievements("TossOuts");
  g.pAchievementObjValues = nlohmann::json::object();  // a new game
  g.CheckingAchievements("TossOuts");
  EXPECT_FALSE(g.IsAchievementUnlocked("BossOfToss"));
  EXPECT_EQ(g.pAchievementObjValues["TossCount"], 1);
}

TEST(Achievements, PunchingOutThePuzzle14GuestUnlocksTwoAndMarksAPunchedGirl) {
  Progress p;
  auto& g = p.g();
  // Drops the sounds made so far, so the count of two below belongs to this punch alone.
  p.played();
  g.pAchievementObjValues["LastPunchOutNPCType"] = "Puzzle14";
  g.CheckingAchievements("PunchOuts");
  EXPECT_EQ(Unlocked(g), (std::vector<std::string>{"FirstStrike", "HighMaintenance"}));
  EXPECT_EQ(g.pAchievementObjValues["PunchedGirl"], true);
  // Two achievements share one pop-up, so the title and medal left on it are those of the second,
  // while the sound is asked for twice.
  EXPECT_EQ(PopUpText(p), "High Maintenance");
  EXPECT_EQ(p.at("achievement_icon")->getChild<hc::MovieClip>("medal_icon")->currentFrame(), 2);
  EXPECT_EQ(Sounds(p, "NewAchievementSnd"), 2);
  EXPECT_EQ(StoredAfterRestart(p), (std::vector<std::string>{"FirstStrike", "HighMaintenance"}));
}

TEST(Achievements, OnlyAPunchedGirlSpoilsTheLadiesMan) {
  struct Case {
    const char* check;
    const char* lastKey;
    const char* subtype;
    bool punchedGirl;
  };
  // The first row is a toss-out and the second a punch at Generic01. Neither writes PunchedGirl,
  // so LadiesMan still unlocks; the other three punches write it and block the unlock.
  for (const Case& c : {Case{"TossOuts", "LastTossOutNPCType", "Generic03", false},
                        Case{"PunchOuts", "LastPunchOutNPCType", "Generic01", false},
                        Case{"PunchOuts", "LastPunchOutNPCType", "Generic04", true},
                        Case{"PunchOuts", "LastPunchOutNPCType", "Puzzle05", true},
                        Case{"PunchOuts", "LastPunchOutNPCType", "Puzzle07", true}}) {
    SCOPED_TRACE(testing::Message() << c.check << " " << c.subtype);
    Progress p;
    auto& g = p.g();
    g.pAchievementObjValues[c.lastKey] = c.subtype;
    g.CheckingAchievements(c.check);
    // Tests for the key's presence, so a stored false would fail the rows that expect no mark.
    EXPECT_EQ(g.pAchievementObjValues.contains("PunchedGirl"), c.punchedGirl);
    g.CheckingAchievements("LadiesMan");
    EXPECT_EQ(g.IsAchievementUnlocked("LadiesMan"), !c.punchedGirl);
  }
}

TEST(Achievements, ThresholdChecks) {
  struct Case {
    const char* what;
    // Prepares the state the check will read. It runs on a fresh game for each row, so no row
    // depends on the one before.
    std::function<void(GameObjClass&)> set;
    const char* check;
    std::vector<std::string> unlocked;
  };
  using V = std::vector<std::string>;
  // Rows sit on both sides of a limit where there is one. The arcade score must exceed 20000, not
  // just reach it. Of 244 cells, 239 are 97.95% and fail, while 240 are 98.36% and pass; with
  // either number missing nothing unlocks. Clean counts unlock each limit they have reached, so 24
  // gives three achievements and 47 gives five. Codes without an achievement unlock nothing.
  const Case cases[] = {
      {"arcade 20000", [](GameObjClass& g) { g.pMiniGameTopScore = 20000; }, "ArcadeGrandMaster",
       V{}},
      {"arcade 20001", [](GameObjClass& g) { g.pMiniGameTopScore = 20001; }, "ArcadeGrandMaster",
       V{"ArcadeGrandMaster"}},
      {"239 of 244 cells",
       [](GameObjClass& g) {
         g.pAchievementObjValues["SearchSpaceCount"] = 244;
         g.pAchievementObjValues["SearchSpaceOpened"] = 239;
       },
       "SearchProgress", V{}},
      {"240 of 244 cells",
       [](GameObjClass& g) {
         g.pAchievementObjValues["SearchSpaceCount"] = 244;
         g.pAchievementObjValues["SearchSpaceOpened"] = 240;
       },
       "SearchProgress", V{"DusttoDawn"}},
      {"no cell opened", [](GameObjClass& g) { g.pAchievementObjValues["SearchSpaceCount"] = 244; },
       "SearchProgress", V{}},
      {"no cells counted",
       [](GameObjClass& g) { g.pAchievementObjValues["SearchSpaceOpened"] = 240; },
       "SearchProgress", V{}},
      {"clean count 11", [](GameObjClass& g) { g.pApartmentCleanCount = 11; }, "Cleaning",
       V{"MamaICanClean"}},
      {"clean count 24 at once", [](GameObjClass& g) { g.pApartmentCleanCount = 24; }, "Cleaning",
       V{"MamaICanClean", "SmallWasteManagement", "MrClean"}},
      {"clean count 47", [](GameObjClass& g) { g.pApartmentCleanCount = 47; }, "Cleaning",
       V{"MamaICanClean", "SmallWasteManagement", "MrClean", "NeatFreak", "OCDCleaningKing"}},
      {"story code", [](GameObjClass&) {}, "KitchenNightmares", V{"KitchenNightmares"}},
      {"unknown code", [](GameObjClass&) {}, "SocialDeNetworking", V{}},
      {"empty code", [](GameObjClass&) {}, "", V{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progress p;
    c.set(p.g());
    p.g().CheckingAchievements(c.check);
    // Compares the whole list, so an extra unlock fails the row as well as a missing one.
    EXPECT_EQ(Unlocked(p.g()), c.unlocked);
  }
}

TEST(Achievements, SeveralThresholdsInOneCallUnlockLowestFirst) {
  Progress p;
  auto& g = p.g();
  p.played();
  // One jump from 0 to 24 crosses three limits. Three sounds show three unlocks, and the title
  // left on the pop-up is the highest one's, which shows that it came last.
  g.AdjustApartmentMeter(24);
  EXPECT_EQ(Sounds(p, "NewAchievementSnd"), 3);
  EXPECT_EQ(PopUpText(p), "Mr. Clean");
}

TEST(Achievements, AnUnlockedOneShowsNothingAgain) {
  Progress p;
  auto& g = p.g();
  g.CheckingAchievements("ToCatchaPredator");
  p.played();
  // Plants another title and clears the active flag, so that a repeated pop-up would betray itself
  // by changing either.
  p.textOf("achievement_icon")->text = "Nerve of a Perv";
  g.pAchievementActive = false;
  g.CheckingAchievements("ToCatchaPredator");
  EXPECT_TRUE(p.played().empty());
  EXPECT_FALSE(g.pAchievementActive);
  EXPECT_EQ(PopUpText(p), "Nerve of a Perv");
  // The planted text is only a label: the achievement of that name stays locked.
  EXPECT_FALSE(g.IsAchievementUnlocked("NerveofaPerv"));
}

TEST(AchievementRecord, AllTwentyTwoKeysComeBackInTheNextRun) {
  Progress p;
  for (const auto& info : GameObjClass::AchievementTable()) p.g().UnlockAchievement(info.key);
  // Record files are written in the background, so the test waits for the writer before opening
  // the file.
  p.headless->recordFiles.waitIdle();
  std::ifstream file(p.dir.path / "HousecrashAchievements.json");
  std::stringstream text;
  text << file.rdbuf();
  // With exceptions off, a broken text gives a discarded value instead of a throw. The is_object
  // check then fails and prints the text.
  nlohmann::json stored = nlohmann::json::parse(text.str(), nullptr, false);
  ASSERT_TRUE(stored.is_object()) << text.str();
  ASSERT_TRUE(stored["pAchievementObjList"].is_object());
  EXPECT_EQ(stored["pAchievementObjList"].size(), 22u);
  for (const auto& info : GameObjClass::AchievementTable())
    EXPECT_EQ(stored["pAchievementObjList"][std::string(info.key)], true) << info.key;

  EXPECT_EQ(StoredAfterRestart(p).size(), 22u);
}

// A record that cannot be used must neither stop the load nor spoil the next save. Only a literal
// true counts as unlocked: false and the number 1 in the same map are both passed over.
TEST(AchievementRecord, UnusableRecordsReadAsNothingUnlocked) {
  struct Case {
    const char* what;
    const char* text;  // null: no record
    std::vector<std::string> unlocked;
  };
  for (const Case& c :
       {Case{"no record", nullptr, {}}, Case{"not JSON", "{\"pAchievementObjList\": {tru", {}},
        Case{"not an object", "[1, 2]", {}}, Case{"no list", R"({"other": 1})", {}},
        Case{"list not a map", R"({"pAchievementObjList": "TopGun"})", {}},
        Case{"a value not true", R"({"pAchievementObjList": {"TopGun": false, "MrClean": 1}})", {}},
        Case{"good",
             R"({"pAchievementObjList": {"TopGun": true, "LadiesMan": true}})",
             {"TopGun", "LadiesMan"}}}) {
    SCOPED_TRACE(c.what);
    Progress p;
    // The row without text stores nothing, so the load meets a missing record.
    if (c.text) p.storeRecord("HousecrashAchievements", c.text);
    EXPECT_EQ(StoredAfterRestart(p), c.unlocked);
    // A later unlock writes a record that reads back whole.
    p.g().UnlockAchievement("FirstStrike");
    std::vector<std::string> expected = {"FirstStrike"};
    for (const auto& k : c.unlocked) expected.push_back(k);
    std::vector<std::string> back = StoredAfterRestart(p);
    // Both sides are sorted because the expected list is built with FirstStrike in front, while
    // the one read back follows the table.
    std::sort(back.begin(), back.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(back, expected);
  }
}

TEST(AchievementList, MarksTheUnlockedBoxesAndClearingEmptiesEverything) {
  Progress p;
  p.main().gotoAndStop("TitleScreen");
  auto& g = p.g();
  auto* list = p.at("achievement_list");
  ASSERT_TRUE(list);
  auto box = [&](int n) { return list->getChild<hc::MovieClip>("box" + std::to_string(n)); };
  auto* ladies = list->getChild<hc::TextField>("ladiesman");
  const std::string before = ladies->text;

  g.pAchievementObjList = {{"FirstStrike", true}, {"TopGun", true}, {"DusttoDawn", true}};
  // The list must also reset boxes that are not unlocked: box 2 has to return to frame 1 below.
  box(2)->gotoAndStop(2);  // left marked by an earlier look
  g.ShowMyUnlockedAchievements();
  // The three keys set above mark boxes 1, 9 and 20. The conditional applies to the whole chain of
  // comparisons, so those three expect frame 2 and the rest frame 1.
  for (int n = 1; n <= 22; ++n)
    EXPECT_EQ(box(n)->currentFrame(), n == 1 || n == 9 || n == 20 ? 2 : 1) << n;
  // The description of LadiesMan changes only once it is unlocked, so it still reads as it did
  // before.
  EXPECT_EQ(ladies->text, before);

  g.UnlockAchievement("LadiesMan");
  g.pAchievementObjValues["TossCount"] = 5;
  g.ShowMyUnlockedAchievements();
  EXPECT_EQ(box(22)->currentFrame(), 2);
  EXPECT_EQ(ladies->text, "(Made it to Final Scene without Punching a Girl)");

  g.ClearGameAchievements();
  g.ShowMyUnlockedAchievements();
  for (int n = 1; n <= 22; ++n) EXPECT_EQ(box(n)->currentFrame(), 1) << n;
  // Clearing resets the boxes but not this text: the revealed description stays until something
  // else writes it.
  EXPECT_EQ(ladies->text, "(Made it to Final Scene without Punching a Girl)");
  EXPECT_TRUE(g.pAchievementObjValues.empty());
  // The deletion goes through the same background writer, so the file's absence can be checked
  // only after waiting.
  p.headless->recordFiles.waitIdle();
  EXPECT_FALSE(std::filesystem::exists(p.dir.path / "HousecrashAchievements.json"));
  EXPECT_TRUE(StoredAfterRestart(p).empty());
}

}  // namespace
