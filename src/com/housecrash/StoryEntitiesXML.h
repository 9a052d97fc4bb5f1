#pragma once
// The story-entities document (root "StoryEntities"), built into the program.
#include <memory>

#include <pugixml.hpp>

namespace com::housecrash {

class StoryEntitiesXML {
 public:
  // The parsed document; see StoryEventsXML for the failure rule.
  std::shared_ptr<pugi::xml_document> TheStoryEntitiesXML() const;
};

}  // namespace com::housecrash
