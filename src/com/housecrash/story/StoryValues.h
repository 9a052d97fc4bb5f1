#pragma once
// How the two story documents read: every value is text, trimmed; an absent
// element reads as empty text, and as 0 where a number is wanted.
#include <array>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace com::housecrash::story {

// Parses a story document: comments are skipped (whatever they hold up to the
// first "-->", "--" and "<!--" included), whitespace-only text is dropped and
// every value is trimmed. A text that does not parse gives an empty document
// and a line on the "story" channel.
std::shared_ptr<pugi::xml_document> ParseStoryText(std::string_view text, std::string_view what);

// The text of the first child called `name`; empty when there is none. The
// view lives as long as the document.
inline std::string_view ChildText(pugi::xml_node node, const char* name) {
  return node.child_value(name);
}
inline bool HasChild(pugi::xml_node node, const char* name) {
  return bool(node.child(name));
}

// Decimal text as a number (values of the documents and the saves, world
// coordinates). Surrounding blanks are ignored; empty text, or text that is
// not wholly a number, reads as 0.
double ToNumber(std::string_view text);
// The same truncated toward zero ("2.9" is 2, "-2.9" is -2) and held to the
// signed 32-bit range.
int32_t ToInt(std::string_view text);
// A switch: true only for the exact text "true".
inline bool IsTrue(std::string_view text) {
  return text == "true";
}

// The first three pieces of a text split at every ","; missing pieces are empty.
std::array<std::string_view, 3> SplitThree(std::string_view text);
// Is `token` one of the pieces of `list` split at every ","? Pieces compare whole.
bool HasToken(std::string_view list, std::string_view token);

}  // namespace com::housecrash::story
