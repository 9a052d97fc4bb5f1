#include "com/housecrash/StoryEventsXML.h"

#include "content/EmbeddedContent.h"
#include "platform/Debug.h"

namespace com::housecrash {

std::shared_ptr<pugi::xml_document> StoryEventsXML::TheStoryEventsXML() const {
  auto doc = std::make_shared<pugi::xml_document>();
  auto text = hc::content::storyEventsText();
  pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
  if (!r) hc::debug::trace("story", "events document: ", r.description(), " at ", r.offset);
  return doc;
}

}  // namespace com::housecrash
