#pragma once
// The story-events document (root "StoryEvents"), built into the program.
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace com::housecrash {

class StoryEventsXML {
 public:
  StoryEventsXML();

  // The parsed document, parsed afresh on every call. The text is the
  // program's own, so it always parses; a broken build of it yields an empty
  // document and a trace line.
  std::shared_ptr<pugi::xml_document> TheStoryEventsXML() const;

  // Any story-events text, read the same way (tests use small documents).
  static std::shared_ptr<pugi::xml_document> Parse(std::string_view text);

  // The first `Event` whose `ID`, read as an integer, is `eventID`; null when
  // none is. A linear scan in document order.
  static pugi::xml_node FindEvent(const pugi::xml_document& doc, int32_t eventID);
  // The `Phase` at 0-based `position` of an event; null past the last.
  static pugi::xml_node PhaseAt(pugi::xml_node event, int32_t position);
};

}  // namespace com::housecrash
