// Reading the two story documents: values as text, numbers, comments, and
// the lookups by ID, by StateID and by position.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "com/housecrash/story/StoryValues.h"

namespace {

using com::housecrash::StoryEntitiesXML;
using com::housecrash::StoryEventsXML;
namespace story = com::housecrash::story;

// A text counts as a number when the whole of it is one, apart from white space at its ends:
// "12abc" and "1 2" read as 0, not as 12 or 1. ToInt drops the fraction, so -2.9 gives -2 and not
// -3, and it holds values beyond 32 bits at the nearest limit: 99999999999 gives 2147483647.
TEST(StoryValues, NumbersAreDecimalTextTruncatedTowardZero) {
  struct Case {
    const char* text;
    int32_t asInt;
    double asNumber;
  } cases[] = {
      {"2.9", 2, 2.9},
      {"-2.9", -2, -2.9},
      {"500", 500, 500},
      {"", 0, 0},
      {"abc", 0, 0},
      {"12abc", 0, 0},
      {"0.5", 0, 0.5},
      {"+7", 7, 7},
      {"1e3", 1000, 1000},
      {"99999999999", 2147483647, 99999999999.0},
      {"-99999999999", -2147483647 - 1, -99999999999.0},
      {" 12 ", 12, 12},
      {"\t-3.5\n", -3, -3.5},
      {"1 2", 0, 0},
  };
  // Running both readers over the same rows shows that the limit belongs to ToInt alone, since
  // ToNumber keeps 99999999999 as it is.
  for (const Case& c : cases) {
    EXPECT_EQ(story::ToInt(c.text), c.asInt) << c.text;
    EXPECT_DOUBLE_EQ(story::ToNumber(c.text), c.asNumber) << c.text;
  }
}

// The switch compares exactly, so a capital letter or "1" leaves it off. Story data written as
// "True" therefore reads the same as "false".
TEST(StoryValues, SwitchesTokensAndPositions) {
  EXPECT_TRUE(story::IsTrue("true"));
  for (const char* t : {"True", "TRUE", "1", "", "yes", "false"})
    EXPECT_FALSE(story::IsTrue(t)) << t;

  // A token may hold a space, because the list is cut at commas and nowhere else.
  EXPECT_TRUE(story::HasToken("LOOK AT,SEARCH,USE ITEM", "USE ITEM"));
  EXPECT_TRUE(story::HasToken("PUNCH,TOSS,TALK", "TALK"));
  EXPECT_FALSE(story::HasToken("LOOKAT", "LOOK AT"));  // the misspelt token enables nothing
  EXPECT_FALSE(story::HasToken("USE ITEM", "USE"));    // pieces compare whole
  EXPECT_FALSE(story::HasToken("", "USE"));

  auto xyz = story::SplitThree("200,0,500");
  EXPECT_EQ(xyz[0], "200");
  EXPECT_EQ(xyz[1], "0");
  EXPECT_EQ(xyz[2], "500");
  // A short list still gives three pieces. The missing one is empty text, which ToNumber turns
  // into 0.
  auto two = story::SplitThree("5,6");
  EXPECT_EQ(two[1], "6");
  EXPECT_EQ(two[2], "");
}

// If openers inside a comment were counted as nested, the first comment would run on and swallow
// event 42. The dashes matter too, as strict XML forbids "--" within a comment.
TEST(StoryDocuments, CommentsEndAtTheFirstCloserWhateverTheyHold) {
  // A commented-out block holding further openers and "--", then a label
  // behind a start tag: the elements after both are read.
  auto doc = StoryEventsXML::Parse(R"(

<StoryEvents>
  <!-- old block: <Event> <!-- nested <!-- twice -- and dashes -->
  <Event>  <!-- label -- with dashes -->
    <ID> 42 </ID>
    <Phase><SleepToNextPhase>
      250
    </SleepToNextPhase></Phase>
  </Event>
</StoryEvents>

)");
  // The ID is written " 42 " in the document, so the lookup has to ignore the spaces around it.
  pugi::xml_node e = StoryEventsXML::FindEvent(*doc, 42);
  ASSERT_TRUE(e);
  EXPECT_STREQ(StoryEventsXML::PhaseAt(e, 0).child_value("SleepToNextPhase"), "250");  // trimmed
  // A missing phase or event comes back as a null node, which tests as false and can be asked for
  // children without harm.
  EXPECT_FALSE(StoryEventsXML::PhaseAt(e, 1));
  EXPECT_FALSE(StoryEventsXML::FindEvent(*doc, 43));
}

// pugixml keeps the part of a tree it read before an error, so the check for no first child shows
// that this part is dropped. The document itself still exists and can be searched.
TEST(StoryDocuments, BrokenTextGivesAnEmptyDocument) {
  auto doc = StoryEventsXML::Parse("<StoryEvents><Event>");
  EXPECT_FALSE(doc->first_child());
  EXPECT_FALSE(StoryEventsXML::FindEvent(*doc, 1));
}

// Made to tell lookups apart: ID 7 occurs twice, StateID 10 stands third with StateID 3 behind it,
// and the last entity has four lines to draw from.
constexpr const char* kEntities = R"(
<StoryEntities>
  <StoryEntity><ID>7</ID><Name>First Seven</Name><Type>StaticObject</Type></StoryEntity>
  <StoryEntity><ID>7</ID><Name>Second Seven</Name><Type>StaticObject</Type></StoryEntity>
  <StoryEntity>
    <ID>113</ID><Name>Cindy</Name><Type>NPC</Type>
    <State><StateID>1</StateID><Room>GuestRoom3</Room></State>
    <State><StateID>2</StateID><Room>A</Room></State>
    <State><StateID>10</StateID><Room>Swoon</Room></State>
    <State><StateID>3</StateID><Room>B</Room></State>
  </StoryEntity>
  <StoryEntity>
    <ID>2</ID><Name>Party Dude</Name><Type>NPC</Type>
    <State><StateID>1</StateID>
      <Actions><TALK><TEXT>a</TEXT><TEXT>b</TEXT><TEXT>c</TEXT><TEXT>d</TEXT></TALK></Actions>
    </State>
  </StoryEntity>
</StoryEntities>
)";

// Positions count from 0 across the four entities, so 1 is the second entity with ID 7 and 4 is
// just past the end. A negative position gives a null node as well.
TEST(StoryEntitiesReader, EntityByIdTakesTheFirstMatchAndIndexGoesByPosition) {
  auto doc = StoryEntitiesXML::Parse(kEntities);
  EXPECT_STREQ(StoryEntitiesXML::EntityByID(*doc, 7).child_value("Name"), "First Seven");
  EXPECT_STREQ(StoryEntitiesXML::EntityAt(*doc, 1).child_value("Name"), "Second Seven");
  EXPECT_FALSE(StoryEntitiesXML::EntityByID(*doc, 8));
  EXPECT_FALSE(StoryEntitiesXML::EntityAt(*doc, 4));
  EXPECT_FALSE(StoryEntitiesXML::EntityAt(*doc, -1));
}

TEST(StoryEntitiesReader, StateByIdFindsANumberThatIsNotItsPosition) {
  auto doc = StoryEntitiesXML::Parse(kEntities);
  pugi::xml_node cindy = StoryEntitiesXML::EntityByID(*doc, 113);
  EXPECT_STREQ(StoryEntitiesXML::StateByID(cindy, 10).child_value("Room"), "Swoon");
  EXPECT_STREQ(StoryEntitiesXML::StateByID(cindy, 3).child_value("Room"), "B");
  // By position, "state 3" would be the swoon: why readers with a number use StateByID.
  EXPECT_STREQ(StoryEntitiesXML::StateAt(cindy, 3 - 1).child_value("Room"), "Swoon");
  // There are four states but none numbered 4, so a lookup that fell back to the position would
  // wrongly find one here.
  EXPECT_FALSE(StoryEntitiesXML::StateByID(cindy, 4));
  EXPECT_FALSE(StoryEntitiesXML::StateAt(cindy, 4));
}

TEST(StoryEntitiesReader, RandomLineIsTheIntegerPartOfRandomTimesCount) {
  auto doc = StoryEntitiesXML::Parse(kEntities);
  pugi::xml_node talk =
      StoryEntitiesXML::EntityByID(*doc, 2).child("State").child("Actions").child("TALK");
  struct Case {
    double r;
    const char* line;
  } cases[] = {{0.0, "a"}, {0.2499, "a"}, {0.25, "b"}, {0.74, "c"}, {0.75, "d"}, {0.9999, "d"}};
  for (const Case& c : cases)
    EXPECT_EQ(StoryEntitiesXML::RandomLine(talk, "TEXT", c.r), c.line) << c.r;
  EXPECT_EQ(StoryEntitiesXML::RandomLine(talk, "INFO", 0.5), "");
}

// The name lookup follows the same first-match rule, and an unknown ID gives empty text.
TEST(StoryEntitiesReader, EntityNameForTheInventory) {
  storytest::Story s;
  s.entities(kEntities);
  EXPECT_EQ(s.g().GetEntityNameFromID(7), "First Seven");
  EXPECT_EQ(s.g().GetEntityNameFromID(999), "");
}

TEST(StoryDocuments, TheRealDocumentsReadAsBuilt) {
  storytest::Story s;
  s.realDocuments();
  ASSERT_TRUE(s.g().pRetrievedStoryEventsXML);
  ASSERT_TRUE(s.g().pRetrievedStoryEntitiesXML);
  const pugi::xml_document& entities = *s.g().pStoryEntitiesXML;
  const pugi::xml_document& events = *s.g().pStoryEventsXML;

  // These totals are tied to the story data, so adding or removing an entity or event means
  // changing them here.
  int n = 0;
  for (pugi::xml_node e : StoryEntitiesXML::Root(entities).children("StoryEntity")) n += bool(e);
  EXPECT_EQ(n, 114);
  n = 0;
  for (pugi::xml_node e : events.child("StoryEvents").children("Event")) n += bool(e);
  EXPECT_EQ(n, 81);

  // Cindy's sixth state is numbered 10.
  pugi::xml_node cindy = StoryEntitiesXML::EntityByID(entities, 113);
  // Comparing nodes asks whether both are the same place in the tree, not whether their contents
  // look alike.
  EXPECT_EQ(StoryEntitiesXML::StateByID(cindy, 10), StoryEntitiesXML::StateAt(cindy, 5));
  // Entity 1 offers nothing: "LOOKAT" is not "LOOK AT".
  pugi::xml_node couch = StoryEntitiesXML::StateByID(StoryEntitiesXML::EntityByID(entities, 1), 1);
  for (const char* token : {"LOOK AT", "SEARCH", "USE", "USE ITEM", "TALK", "PUNCH", "TOSS"})
    EXPECT_FALSE(StoryEntitiesXML::HasAction(couch, token)) << token;
  // The opening and its five phases.
  pugi::xml_node opening = StoryEventsXML::FindEvent(events, 100100);
  ASSERT_TRUE(opening);
  EXPECT_TRUE(StoryEventsXML::PhaseAt(opening, 0).child("Chat"));
}

}  // namespace
