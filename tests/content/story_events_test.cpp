// The story-events document as the program carries it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StoryChecks.h"
#include "content/EmbeddedContent.h"

using story_check::checkEvents;

namespace {

// The embedded text is a view; the copy gives broken and the comment test a string they can cut
// and change.
std::string events() {
  return std::string(hc::content::storyEventsText());
}

// Takes text by value, so the edit works on the function's own copy. When from occurs several
// times, only the first place changes, and a longer anchor is needed to reach a later one.
std::string broken(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture anchor not found: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Prints the full error list on failure, one error a line, so a single run shows everything that
// has to be put right.
TEST(StoryEvents, TheBuiltDocumentPassesEveryRule) {
  auto report = checkEvents(hc::content::storyEventsText());
  EXPECT_TRUE(report.errors.empty()) << report.text();
  for (const auto& w : report.warnings)
    std::cout << "[warning] " << w.rule << ": " << w.message << "\n";
}

// First proves that the document still contains such a comment, then checks the document with and
// without it. If the reader looked for a matching closer for each opener, it would run past the
// real end and swallow what follows.
TEST(StoryEvents, ACommentWithNestedOpenersEndsAtTheFirstCloser) {
  // The document keeps one such comment so the reader's handling stays tested.
  auto text = events();
  auto open = text.find("<!-- Retired");
  // Has to stop the test here: the offsets below are computed from open and mean nothing if the
  // comment was not found.
  ASSERT_NE(open, std::string::npos);
  auto close = text.find("-->", open);
  // Skips the four characters of the outer opener. With open at 100 and close at 150 this takes 46
  // characters from 104 on, so the opener searched for below can only be a nested one.
  auto inner = text.substr(open + 4, close - open - 4);
  EXPECT_GE(std::count(inner.begin(), inner.end(), '<'), 2);
  EXPECT_NE(inner.find("<!--"), std::string::npos);
  // The event after it is still read.
  EXPECT_TRUE(checkEvents(text).errors.empty());
  // The 3 is the length of the closer, so the comment goes as a whole and no stray "-->" stays
  // behind as text.
  auto cut = text.substr(0, open) + text.substr(close + 3);
  EXPECT_EQ(checkEvents(cut).errors.size(), 0u);
}

struct Fault {
  const char* what;
  const char* from;
  const char* to;
  const char* rule;
};

// Adds nothing to the gtest base class; its name ties the test body to the table of rows below.
class StoryEventsFault : public ::testing::TestWithParam<Fault> {};

// The message leads with the row's description, since the generated case name carries only an
// index, and then lists the errors that did fire.
TEST_P(StoryEventsFault, IsReported) {
  const auto& f = GetParam();
  auto report = checkEvents(broken(events(), f.from, f.to));
  EXPECT_TRUE(report.has(f.rule)) << f.what << "\n" << report.text();
}

// Adjacent string literals are joined, so an anchor broken over several source lines is still one
// string. The "menu left locked" anchor runs on into the next event's comment because its opening
// lines alone could match an earlier phase. The "duplicate id" row turns ID 2 into a second 1; a
// lookup by ID would then find just the first of the two. In "door clip moved in one axis" PosX
// stays and PosY goes, leaving half a move. V-chat has two rows because a missing marker and an
// overlong paragraph are separate ways to break it.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoryEventsFault,
    ::testing::Values(
        Fault{"non-ASCII byte", "Testing, testing.", "Testing\xc3\xa9", "T1"},
        Fault{"declaration", "<StoryEvents>", "<?xml version=\"1.0\"?><StoryEvents>", "T2"},
        Fault{"attribute", "<Event>", "<Event n=\"1\">", "T3"},
        Fault{"entity reference", "Testing, testing.", "Testing &amp; testing.", "T4"},
        Fault{"text after the root", "</StoryEvents>", "</StoryEvents>\nstray", "T5"},
        Fault{"unclosed comment", "<!-- ==== tests ==== -->", "<!-- ==== tests ====", "T9"},
        Fault{"element outside an event", "<StoryEvents>", "<StoryEvents><Phase/>", "S1"},
        Fault{"duplicate id", "<ID>2</ID>", "<ID>1</ID>", "S4"},
        Fault{"misspelled phase element", "<LockMovement>true</LockMovement>",
              "<LockMovment>true</LockMovment>", "S5"},
        Fault{"repeated element", "<LockMovement>true</LockMovement>",
              "<LockMovement>true</LockMovement><LockMovement>true</LockMovement>", "S6"},
        Fault{"chat without a marker", "<Highlight>Ruro</Highlight>", "", "V-chat"},
        Fault{"paragraph too long", "Testing, testing. Is this thing on?",
              "Testing, testing, testing, testing, testing, testing, testing, testing, testing, "
              "testing, testing.",
              "V-chat"},
        Fault{"unknown sound", "<PlaySound>StopBGMusic</PlaySound>",
              "<PlaySound>StopMusic</PlaySound>", "V-sound"},
        Fault{"unknown room", "<NextRoom>HallwayRoom2</NextRoom>", "<NextRoom>Hall</NextRoom>",
              "V-room"},
        Fault{"puzzle 12 solved", "<SolvedPuzzle>1</SolvedPuzzle>",
              "<SolvedPuzzle>12</SolvedPuzzle>", "V-solved"},
        Fault{"clean-up of two", "<AdjustApartmentMeter>1</AdjustApartmentMeter>",
              "<AdjustApartmentMeter>2</AdjustApartmentMeter>", "V-adjust"},
        Fault{"both waits", "<GotoNextPhaseAfterChat>1</GotoNextPhaseAfterChat>",
              "<GotoNextPhaseAfterChat>1</GotoNextPhaseAfterChat><SleepToNextPhase>0</"
              "SleepToNextPhase>",
              "P1"},
        Fault{"menu left locked",
              "<UnlockOptionsMenu>true</UnlockOptionsMenu>\n      "
              "<SleepToNextPhase>0</SleepToNextPhase>\n    </Phase>\n  </Event>\n  <Event>  <!-- "
              "intro at our front door -->",
              "<SleepToNextPhase>0</SleepToNextPhase>\n    </Phase>\n  </Event>\n  <Event>  <!-- "
              "intro at our front door -->",
              "E4"},
        Fault{"achievement moved", "<CheckAchievement>NerveofaPerv</CheckAchievement>",
              "<CheckAchievement>TopGun</CheckAchievement>", "E9"},
        Fault{"Zevavavi left waiting", "<Lock>0</Lock>", "<Lock>1</Lock>", "G6"},
        Fault{"tip spoken by Ruro", "<Name>Zevavavi</Name>\n        <Text>Walk up",
              "<Name>Ruro</Name>\n        <Text>Walk up", "H2"},
        Fault{"door clip moved in one axis",
              "<Name>room1_kitchendoor</Name>\n        <PosX>-1000</PosX>\n        "
              "<PosY>-1000</PosY>",
              "<Name>room1_kitchendoor</Name>\n        <PosX>-1000</PosX>", "H6"},
        Fault{"ending pause too short", "<SleepToNextPhase>6000</SleepToNextPhase>",
              "<SleepToNextPhase>100</SleepToNextPhase>", "H7"},
        Fault{"census: the one 1250 ms pause", "<SleepToNextPhase>1250</SleepToNextPhase>",
              "<SleepToNextPhase>1000</SleepToNextPhase>", "CEN"}));

}  // namespace
