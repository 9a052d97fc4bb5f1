// The story-entities document as the program carries it.
#include <gtest/gtest.h>

#include <string>

#include "StoryChecks.h"
#include "content/EmbeddedContent.h"

using story_check::checkEntities;

namespace {

// Gives each caller its own copy, so an edit made for one case cannot reach another.
std::string entities() {
  return std::string(hc::content::storyEntitiesText());
}

// Replaces the first occurrence of `from` (which must exist) by `to`.
std::string broken(std::string text, const std::string& from, const std::string& to) {
  // find returns npos when the anchor is gone, and replace would throw on that position. The check
  // below therefore reports the anchor by name and then skips the edit.
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture anchor not found: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The baseline for the fault table: if the unedited document already broke a rule, a row expecting
// that rule would pass without its edit having done anything.
TEST(StoryEntities, TheBuiltDocumentPassesEveryRule) {
  auto report = checkEntities(hc::content::storyEntitiesText());
  EXPECT_TRUE(report.errors.empty()) << report.text();
  for (const auto& w : report.warnings)
    std::cout << "[warning] " << w.rule << ": " << w.message << "\n";
}

// from has to occur in the document, and to may be empty, which deletes the anchor. Rewording the
// story text can therefore require a new anchor here.
struct Fault {
  const char* what;
  const char* from;
  const char* to;
  const char* rule;
};

// Each row breaks the real document in one place; the named rule must fire.
class StoryEntitiesFault : public ::testing::TestWithParam<Fault> {};

// has looks at errors only, so a rule that merely warns does not satisfy a row. The edit happens
// inside the test body, which makes a lost anchor a failure of that one case.
TEST_P(StoryEntitiesFault, IsReported) {
  const auto& f = GetParam();
  auto report = checkEntities(broken(entities(), f.from, f.to));
  EXPECT_TRUE(report.has(f.rule)) << f.what << "\n" << report.text();
}

// Many rows leave well-formed XML, so the parser alone would not object. toInt reads "0200" as
// 200, which means the padding can be seen only in the text. Splitting "LOOK AT, SEARCH" at the
// comma leaves " SEARCH" with its blank, a token that offers("SEARCH") does not find. The last row
// shrinks a grid of 4 by 3, 12 cells, to 3 by 3, 9 cells. Cases are numbered by their place in the
// list, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoryEntitiesFault,
    ::testing::Values(
        Fault{"unclosed element", "</StoryEntities>", "", "F1"},
        Fault{"attribute", "<StoryEntity>", "<StoryEntity kind=\"x\">", "F2"},
        Fault{"entity reference", "Old Couch", "Old &amp; Couch", "F2"},
        Fault{"misspelled element", "<EventID>500000</EventID>", "<EventId>500000</EventId>", "F4"},
        Fault{"padded number", "<ID>200</ID>", "<ID>0200</ID>", "F6"},
        Fault{"blank in a position", "<Position>400,0,390</Position>",
              "<Position>400, 0, 390</Position>", "F7"},
        Fault{"token with a blank", "<AvailableActions>LOOK AT,SEARCH</AvailableActions>",
              "<AvailableActions>LOOK AT, SEARCH</AvailableActions>", "S6"},
        Fault{"entity dropped", "<ID>533</ID>\n    <Name>", "<ID>534</ID>\n    <Name>", "E3"},
        Fault{"name too short", "<Name>Sofa</Name>", "<Name>So</Name>", "E6"},
        Fault{"fixed guest name", "<Name>Zack</Name>", "<Name>Zach</Name>", "E6"},
        Fault{"wrong subtype", "<NPCSubType>Puzzle15</NPCSubType>",
              "<NPCSubType>Puzzle16</NPCSubType>", "E7"},
        Fault{"state out of series", "<StateID>2</StateID>", "<StateID>3</StateID>", "S1"},
        Fault{"object in the Hallway", "<Room>Kitchen</Room>", "<Room>Hallway</Room>", "S3"},
        Fault{"clip named like a teleport", "<SceneClipName>room1_couch2</SceneClipName>",
              "<SceneClipName>room1_teleport01</SceneClipName>", "S4"},
        Fault{"unknown guest pose", "<NPCAnimation>stsl</NPCAnimation>",
              "<NPCAnimation>wave</NPCAnimation>", "S5"},
        Fault{"USE without its content", "<EventID>200100</EventID>", "", "S8"},
        Fault{"grid too wide", "<ARRAYCOL>7</ARRAYCOL>", "<ARRAYCOL>4</ARRAYCOL>", "A2"},
        Fault{"Text and Event together", "<Event>400001</Event>",
              "<Event>400001</Event><Text>x</Text>", "A5"},
        Fault{"event outside the series", "<Event>400017</Event>", "<Event>400018</Event>", "A7"},
        Fault{"extra throw-out state",
              "<AvailableActions>PUNCH,TOSS,TALK</AvailableActions>\n      <Actions>\n        "
              "<TALK>\n          <TEXT>Dude!",
              "<AvailableActions>PUNCH,TALK</AvailableActions>\n      <Actions>\n        <TALK>\n  "
              "        <TEXT>Dude!",
              "R-generic"},
        Fault{"finale item moved", "<Event>300000</Event>", "<Event>201302</Event>", "R-214"},
        Fault{"door without its unlock", "<Event>500003</Event>", "<Event>500004</Event>",
              "R-door"},
        Fault{"grid size count", "<ARRAYROW>4</ARRAYROW>\n          <ARRAYCOL>3",
              "<ARRAYROW>3</ARRAYROW>\n          <ARRAYCOL>3", "C5"}));

}  // namespace
