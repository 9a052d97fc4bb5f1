/*
 * Turns coordinate text into a number, giving 0 for blank text as well as for text that does not
 * parse; only the second case leaves a trace line.
 */
#include "com/housecrash/world/WorldTypes.h"

#include "platform/Debug.h"
#include "platform/NumberText.h"

namespace com::housecrash::world {

double WorldNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return 0;
  // One leading plus is dropped before parsing, so " +12.5 " gives 12.5.
  if (text.front() == '+') text.remove_prefix(1);
  std::optional<double> value = hc::parseDecimal(text);
  if (!value) {
    hc::debug::trace("world", "not a coordinate: '", text, "'");
    return 0;
  }
  return *value;
}

}  // namespace com::housecrash::world
