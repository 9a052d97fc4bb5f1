#pragma once
// The story-events document (root "StoryEvents"), built into the program.
#include <memory>

#include <pugixml.hpp>

namespace com::housecrash {

class StoryEventsXML {
 public:
  // The parsed document. The text is the program's own, so it always parses;
  // a broken build of it yields an empty document and a trace line.
  std::shared_ptr<pugi::xml_document> TheStoryEventsXML() const;
};

}  // namespace com::housecrash
