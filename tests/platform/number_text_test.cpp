/*
 * Checks the conversion between doubles and text in both directions. Two tables of fixed cases
 * cover parseDecimal, which yields an empty optional for text it refuses, and formatShortest. A
 * seeded random run then sends finite values through formatShortest and back through parseDecimal,
 * expecting an equal double. Where the library has floating-point to_chars, its output serves as a
 * second reference for the text.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/NumberText.h"

namespace hc {
namespace {

TEST(NumberText, ParsesDecimalsAndRefusesEverythingElse) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0", 0.0},
      {"-0", -0.0},
      {"42", 42.0},
      {"-3.25", -3.25},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"2.5e-3", 0.0025},
      {"0.1", 0.1},
      {"00012", 12.0},
      // Nearest double, not a digit-by-digit approximation.
      {"0.30000000000000004", 0.30000000000000004},
      {"9007199254740993", 9007199254740992.0},  // halfway: rounds to even
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"4.9e-324", 4.9e-324},
      {"1e-400", 0.0},  // below the smallest subnormal
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1e309", std::nullopt},  // too large
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1..2", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1,5", std::nullopt},
      {"12abc", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<double> got = parseDecimal(c.text);
    // Stops at a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(got.has_value(), c.value.has_value());
    if (!got) continue;
    EXPECT_EQ(*got, *c.value);
    // -0.0 == 0.0 holds, so the value check alone would let "-0" come back as plain zero.
    EXPECT_EQ(std::signbit(*got), std::signbit(*c.value));
  }
}

TEST(NumberText, ParsesOnlyTheGivenViewNotWhatFollowsIt) {
  const char text[] = "12345";
  // The view ends after "12" although digits follow in the array, so a parser that runs on to the
  // terminator would give 12345.
  EXPECT_EQ(parseDecimal(std::string_view(text, 2)), 12.0);
  // 203 characters, and the last digit adds only 1e-201, far below what a double near 1 can hold,
  // so the result is exactly 1.0.
  std::string longText = "1." + std::string(200, '0') + "1";
  EXPECT_EQ(parseDecimal(longText), 1.0);
}

TEST(NumberText, FormatsTheShortestTextInToCharsForm) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-2.0, "-2"},
      {0.1, "0.1"},
      {123.456, "123.456"},
      {0.30000000000000004, "0.30000000000000004"},
      {100.0, "100"},
      {1e6, "1e+06"},  // shorter than 1000000
      {123456.0, "123456"},
      {1e-5, "1e-05"},
      {0.001, "0.001"},  // as long as 1e-03: a tie goes to fixed
      {0.0001, "1e-04"},
      {1.5e-7, "1.5e-07"},
      {1e22, "1e+22"},
      {1e100, "1e+100"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {9007199254740993.0, "9007199254740992"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatShortest(c.value), c.text);
  }
  // Appending has to leave the text already in the string alone.
  std::string out = "x=";
  appendShortest(out, 2.5);
  EXPECT_EQ(out, "x=2.5");
}

// Every finite double comes back exactly, and the text is what the standard
// library writes where it has floating-point to_chars.
TEST(NumberText, RoundTripsAndMatchesToChars) {
  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937_64 bits(19);
  std::uniform_real_distribution<double> coordinate(-2000, 2000);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    uint64_t b = bits();
    double v;
    // Copies 64 random bits into a double, which reaches huge, tiny and subnormal values that a
    // uniform range would hardly ever give.
    std::memcpy(&v, &b, sizeof v);
    // NaN and the infinities stay out: parseDecimal refuses their text, and NaN would not equal
    // itself.
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(coordinate(bits));
    values.push_back(std::round(coordinate(bits) * 100) / 100);
  }
  for (double v : values) {
    std::string text = formatShortest(v);
    std::optional<double> back = parseDecimal(text);
    ASSERT_TRUE(back) << text;
    ASSERT_EQ(*back, v) << text;
#if defined(__cpp_lib_to_chars)
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    ASSERT_EQ(text, std::string(buf, end));
#endif
  }
}

}  // namespace
}  // namespace hc
