/*
 * Turns the text of a story document into a pugixml tree, and single values into numbers or
 * comma-separated pieces. Bad input gives a neutral result, an empty document or 0, with a trace
 * on the "story" channel, so callers have no error to handle. SplitThree returns views into the
 * caller's text, which must outlive them.
 */
#include "com/housecrash/story/StoryValues.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Debug.h"
#include "platform/NumberText.h"

namespace com::housecrash::story {

std::shared_ptr<pugi::xml_document> ParseStoryText(std::string_view text, std::string_view what) {
  auto doc = std::make_shared<pugi::xml_document>();
  // parse_default leaves comments out of the tree; trimming is ours to ask for.
  pugi::xml_parse_result r =
      doc->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!r) {
    hc::debug::trace("story", what, " document: ", r.description(), " at ", r.offset);
    // A failed parse can leave the nodes read before the error in the tree; the reset drops them,
    // so no half document is used.
    doc->reset();
  }
  return doc;
}

double ToNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Blank text returns before the trace, because an absent element is normal input.
  if (text.empty()) return 0;
  if (text.front() == '+') text.remove_prefix(1);  // one '+' is allowed
  std::optional<double> value = hc::parseDecimal(text);
  if (!value) {
    // Rather 0 than a character put nowhere or a state that cannot exist.
    hc::debug::trace("story", "not a number: '", text, "'");
    return 0;
  }
  return *value;
}

int32_t ToInt(std::string_view text) {
  double v = std::trunc(ToNumber(text));
  // The limits are checked before the cast, since casting a double outside the int32_t range is
  // undefined. "3000000000" gives 2147483647.
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

std::array<std::string_view, 3> SplitThree(std::string_view text) {
  std::array<std::string_view, 3> out{};
  size_t start = 0;
  // After a final comma start equals text.size(), which substr still accepts. "1,2" gives "1", "2"
  // and ""; "1,2,3,4" gives "1", "2" and "3".
  for (size_t i = 0; i < out.size() && start <= text.size(); ++i) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      out[i] = text.substr(start);
      break;
    }
    out[i] = text.substr(start, comma - start);
    start = comma + 1;
  }
  return out;
}

bool HasToken(std::string_view list, std::string_view token) {
  size_t start = 0;
  // The "<=" lets an empty last piece count: "a," holds the pieces "a" and "".
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string_view piece = list.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (piece == token) return true;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return false;
}

}  // namespace com::housecrash::story
