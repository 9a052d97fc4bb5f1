/*
 * Checks line breaking, alignment, the cleaning of line text and measuring, with made-up character
 * widths that can be added up by hand. The lay helper runs one layout and turns the ranges it
 * returns back into strings, so a table row can give the expected texts and widths side by side.
 * The other tests call static functions of TextLayout and need no layout object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextLayout.h"

namespace hc {
namespace {

// Every character 10 px wide, a space 5: breaks fall at known places.
double fixedAdvance(uint32_t cp) {
  return cp == ' ' ? 5 : 10;
}

// The two vectors run in step: widths[i] belongs to texts[i].
struct Laid {
  std::vector<std::string> texts;
  std::vector<double> widths;
};

Laid lay(std::string_view text, const TextBox& box) {
  TextLayout layout;
  Laid out;
  // begin and end are byte offsets into text with end exclusive, so substr needs their difference
  // as its length.
  for (const TextLine& l : layout.layout(text, box, fixedAdvance)) {
    out.texts.emplace_back(text.substr(l.begin, l.end - l.begin));
    out.widths.push_back(l.width);
  }
  return out;
}

TEST(TextLayout, BreaksAtKnownWidths) {
  using Texts = std::vector<std::string>;
  using Widths = std::vector<double>;
  struct Case {
    const char* name;
    std::string text;
    TextBox box;
    Texts texts;
    Widths widths;
  };
  // "ab cd" adds up to 10+10+5+10+10 = 45. At 44.9 the d no longer fits, so the line breaks at the
  // space, which then belongs to neither line and leaves 20 and 20.
  const Case cases[] = {
      {"exactly the box width fits",
       "ab cd",
       {.width = 45, .wordWrap = true, .multiline = true},
       {"ab cd"},
       {45}},
      {"a hair narrower breaks at the space",
       "ab cd",
       {.width = 44.9, .wordWrap = true, .multiline = true},
       {"ab", "cd"},
       {20, 20}},
      {"trailing spaces hang and are not counted",
       "ab   ",
       {.width = 20, .multiline = true},
       {"ab   "},
       {20}},
      {"spaces after a break start no line",
       "ab     cd",
       {.width = 25, .wordWrap = true, .multiline = true},
       {"ab", "cd"},
       {20, 20}},
      {"a leading space is kept",
       " ab",
       {.width = 100, .wordWrap = true, .multiline = true},
       {" ab"},
       {25}},
      {"a word wider than the box",
       "abcde",
       {.width = 20, .wordWrap = true, .multiline = true},
       {"ab", "cd", "e"},
       {20, 20, 10}},
      {"one line ignores the wrap",
       "ab cd ef",
       {.width = 20, .wordWrap = true},
       {"ab cd ef"},
       {70}},
      {"a trailing newline ends with an empty line",
       "ab\n",
       {.width = 100, .multiline = true},
       {"ab", ""},
       {20, 0}},
      {"empty text is one empty line", "", {.width = 100, .multiline = true}, {""}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Laid got = lay(c.text, c.box);
    EXPECT_EQ(got.texts, c.texts);
    // Exact comparison of doubles works here because the widths are sums of small whole numbers.
    EXPECT_EQ(got.widths, c.widths);
  }
}

TEST(TextLayout, AlignsWithinTheBox) {
  EXPECT_EQ(TextLayout::lineX(TextAlign::Left, 100, 40), 0);
  EXPECT_EQ(TextLayout::lineX(TextAlign::Center, 100, 40), 30);
  EXPECT_EQ(TextLayout::lineX(TextAlign::Right, 100, 40), 60);
  // A line wider than its box overhangs both sides evenly when centred.
  EXPECT_EQ(TextLayout::lineX(TextAlign::Center, 100, 140), -20);
}

TEST(TextLayout, DrawableLineTextIsValidUtf8) {
  struct Case {
    const char* name;
    std::string text;
    std::string drawn;
  };
  const Case cases[] = {
      {"plain", "abc", "abc"},
      {"tab and NUL as spaces", std::string("a\tb\0c", 5), "a b c"},
      {"two-byte character kept", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
      {"stray continuation byte", "a\x80z", "a?z"},
      {"truncated sequence", "a\xe2\x82", "a??"},
      {"overlong encoding", "\xc0\xafx", "??x"},
      {"surrogate", "\xed\xa0\x80", "???"},
  };
  // Starts filled and is shared by the cases, so a lineText that appended instead of replacing
  // would fail at once.
  std::string out = "left over";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLine whole{0, c.text.size(), 0};
    TextLayout::lineText(c.text, whole, out);
    EXPECT_EQ(out, c.drawn);
  }
}

TEST(TextLayout, MeasureSumsAdvancesByCharacter) {
  EXPECT_EQ(TextLayout::measure("a b", fixedAdvance), 25);
  // Two bytes but one character, so 10 and not 20.
  EXPECT_EQ(TextLayout::measure("\xc3\xa9", fixedAdvance), 10);
  EXPECT_EQ(TextLayout::measure("", fixedAdvance), 0);
}

}  // namespace
}  // namespace hc
