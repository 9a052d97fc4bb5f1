#include "com/housecrash/StoryEntitiesXML.h"

#include "content/EmbeddedContent.h"
#include "platform/Debug.h"

namespace com::housecrash {

std::shared_ptr<pugi::xml_document> StoryEntitiesXML::TheStoryEntitiesXML() const {
  auto doc = std::make_shared<pugi::xml_document>();
  auto text = hc::content::storyEntitiesText();
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
  if (!r) hc::debug::trace("story", "entities document: ", r.description(), " at ", r.offset);
  return doc;
}

}  // namespace com::housecrash
