#pragma once
// Number text that reads and writes the same on every player, whatever its
// C++ library offers for floating-point <charconv>.
#include <optional>
#include <string>
#include <string_view>

namespace hc {

// Parses the whole of `text` as a decimal number: an optional '-', digits
// with an optional point (".5" and "5." too), an optional exponent
// ("e-3", "E+12"). Nothing else: no '+', spaces, hexadecimal, "inf" or "nan".
// The result is the double nearest the decimal value; nullopt for text that
// is not such a number or whose value is too large for a double.
std::optional<double> parseDecimal(std::string_view text);

// Appends the shortest text that parses back to exactly `v`, in the form
// std::to_chars(first, last, v) writes: fixed or scientific, whichever is
// shorter (fixed on a tie), e.g. "0.1", "-2", "1e+22", "1.5e-07", "inf", "nan".
void appendShortest(std::string& out, double v);
std::string formatShortest(double v);

}  // namespace hc
