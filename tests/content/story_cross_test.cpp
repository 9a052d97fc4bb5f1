// The two story documents together: links, the roster, and a playthrough.
#include <gtest/gtest.h>

#include <string>

#include "StoryChecks.h"
#include "content/EmbeddedContent.h"

using namespace story_check;

namespace {

std::string entities() {
  return std::string(hc::content::storyEntitiesText());
}
std::string events() {
  return std::string(hc::content::storyEventsText());
}

// Changes only the first occurrence. A missing anchor is a non-fatal failure: the text comes back
// unchanged and the test runs on, already marked as failed.
std::string broken(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture anchor not found: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Only errors fail the test; warnings are printed so that they show up in the log of a passing
// run.
TEST(StoryDocuments, AgreeWithEachOther) {
  auto report = checkCross(hc::content::storyEntitiesText(), hc::content::storyEventsText());
  EXPECT_TRUE(report.errors.empty()) << report.text();
  for (const auto& w : report.warnings)
    std::cout << "[warning] " << w.rule << ": " << w.message << "\n";
}

// One break and the rule expected to notice it. inEvents picks the document to edit, and from must
// match it character for character, line breaks and indentation included.
struct Fault {
  const char* what;
  bool inEvents;
  const char* from;
  const char* to;
  const char* rule;
};

class StoryCrossFault : public ::testing::TestWithParam<Fault> {};

// Other rules may fire as well; the test asks only that the named one is among the errors.
TEST_P(StoryCrossFault, IsReported) {
  const auto& f = GetParam();
  // Just one of the two documents is edited, so the disagreement reported comes from that single
  // change.
  auto ent = f.inEvents ? entities() : broken(entities(), f.from, f.to);
  auto evs = f.inEvents ? broken(events(), f.from, f.to) : events();
  auto report = checkCross(ent, evs);
  EXPECT_TRUE(report.has(f.rule)) << f.what << "\n" << report.text();
}

// Anchors that span two lines tie a state change to its entity: the "guest never freed" row sends
// 100 to state 1 where the document sends it to 2, and leaves other entities' changes to state 2
// alone. A rule may have several rows, as X3 does.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoryCrossFault,
    ::testing::Values(
        Fault{"named event missing", false, "<EventID>200100</EventID>",
              "<EventID>200199</EventID>", "X1"},
        Fault{"state that does not exist", true,
              "<EntityID>209</EntityID>\n        <ChangeStateTo>2</ChangeStateTo>",
              "<EntityID>209</EntityID>\n        <ChangeStateTo>4</ChangeStateTo>", "X3"},
        Fault{"a generic template moved", true, "<EntityID>209</EntityID>",
              "<EntityID>2</EntityID>", "X3"},
        Fault{"an item that is not an item", true, "<RemoveInventoryItem>500</RemoveInventoryItem>",
              "<RemoveInventoryItem>400</RemoveInventoryItem>", "X4"},
        Fault{"guest never freed", true,
              "<EntityID>100</EntityID>\n        <ChangeStateTo>2</ChangeStateTo>",
              "<EntityID>100</EntityID>\n        <ChangeStateTo>1</ChangeStateTo>", "X6"},
        Fault{"event-only state left behind", true,
              "<EntityID>103</EntityID>\n        <ChangeStateTo>2</ChangeStateTo>",
              "<EntityID>103</EntityID>\n        <ChangeStateTo>3</ChangeStateTo>", "X7"},
        Fault{"punch in the wrong room", true, "<PunchNPC>118</PunchNPC>",
              "<PunchNPC>116</PunchNPC>", "X8"},
        Fault{"guest at the Room1 arrival", false, "<Position>720,0,520</Position>",
              "<Position>521,0,560</Position>", "G3"}));

// Each problem met on the way becomes a failure of its own, and the expectations below still run,
// so one broken link shows its full effect.
TEST(StoryPlaythrough, TheGameCanBeFinishedWithEverythingDone) {
  auto p = play(hc::content::storyEntitiesText(), hc::content::storyEventsText());
  for (const auto& problem : p.problems) ADD_FAILURE() << problem;
  EXPECT_TRUE(p.reachedEnding);
  EXPECT_EQ(p.roomsVisited.size(), 11u) << "every room but the Hallway holds something to do";
  EXPECT_EQ(p.guestsOut.size(), 14u) << "every puzzle guest 100-113 can be thrown out";
  EXPECT_EQ(p.solvedPuzzles, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // All real grid cells, for Dust to Dawn (the count allows four unopened).
  EXPECT_EQ(p.cellsOpened, 240);
  // A lower bound, unlike the exact cell count above: additional clean-ups in the documents do not
  // break this test.
  EXPECT_GE(p.cleanUps, 47) << "the cleaning achievements need 47 clean-ups";
  for (const char* a : {"KitchenNightmares", "ItsGameTime", "NoRighttoPrivacy", "FinalFrontier",
                        "NerveofaPerv", "TopGun", "BurgerDebtRepaid", "PartysOver", "LadiesMan"})
    EXPECT_TRUE(p.achievements.count(a)) << a;
}

TEST(StoryPlaythrough, AMissingKeyItemStopsBeforeTheEnding) {
  // The Love Potion hidden nowhere: the ending can no longer start.
  auto ent = broken(entities(), "<ARRAYITEM>523</ARRAYITEM>", "");
  // Only the first 523 was removed, so this relies on the item lying in one grid; a second hiding
  // place would let the player find it after all. The result owns its strings, so it can outlive
  // the temporary events text.
  auto p = play(ent, events());
  EXPECT_FALSE(p.reachedEnding);
}

}  // namespace
