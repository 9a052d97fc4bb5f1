#include "platform/NumberText.h"

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hc {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the text is a number in the grammar parseDecimal takes.
bool wellFormed(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// strtod rounds correctly on every C library we build with (glibc, musl);
// only its decimal point follows the locale, so the text is given that one.
double parseChecked(std::string_view s) {
  char point = '.';
  if (const std::lconv* lc = std::localeconv(); lc && lc->decimal_point && lc->decimal_point[0])
    point = lc->decimal_point[0];
  std::array<char, 64> small;
  std::string large;
  char* buf = small.data();
  if (s.size() >= small.size()) {
    large.resize(s.size());
    buf = large.data();
  }
  for (size_t i = 0; i < s.size(); ++i) buf[i] = s[i] == '.' ? point : s[i];
  buf[s.size()] = '\0';
  return std::strtod(buf, nullptr);
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
  if (!wellFormed(text)) return std::nullopt;
  double v = parseChecked(text);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

void appendShortest(std::string& out, double v) {
  if (std::isnan(v)) {
    out += std::signbit(v) ? "-nan" : "nan";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-inf" : "inf";
    return;
  }
  if (std::signbit(v)) out += '-';
  v = std::fabs(v);
  if (v == 0) {
    out += '0';
    return;
  }

  // The fewest significant digits that read back as v (17 always do).
  char sci[40];
  for (int precision = 0; precision < 17; ++precision) {
    std::snprintf(sci, sizeof sci, "%.*e", precision, v);
    if (parseChecked(sci) == v) break;
  }
  // sci is "d[.ddd]e±XX", its point in the locale's form.
  std::string digits;
  int exp10 = 0;
  for (const char* p = sci; *p; ++p) {
    if (isDigit(*p)) {
      digits += *p;
    } else if (*p == 'e') {
      exp10 = std::atoi(p + 1);
      break;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  auto n = static_cast<int>(digits.size());

  // Scientific: d[.ddd]e±XX with at least two exponent digits.
  int expDigits = std::abs(exp10) >= 100 ? 3 : 2;
  int sciLength = n + (n > 1 ? 1 : 0) + 2 + expDigits;
  // Fixed: the digits with the point moved, padded with zeros.
  int fixedLength =
      exp10 >= 0 ? std::max(n, exp10 + 1) + (n > exp10 + 1 ? 1 : 0) : 2 - exp10 - 1 + n;

  if (sciLength < fixedLength) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "e%c%0*d", exp10 < 0 ? '-' : '+', expDigits, std::abs(exp10));
    out += e;
  } else if (exp10 < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exp10 - 1), '0');
    out += digits;
  } else if (n <= exp10 + 1) {
    // A whole number wider than its shortest digits: the fixed form writes
    // its exact value, as printf's %f does.
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", v);
    out += whole;
  } else {
    out.append(digits, 0, static_cast<size_t>(exp10 + 1));
    out += '.';
    out.append(digits, static_cast<size_t>(exp10 + 1));
  }
}

std::string formatShortest(double v) {
  std::string out;
  appendShortest(out, v);
  return out;
}

}  // namespace hc
