/*
 * Finds an event in the parsed story document by its ID, and then a phase within it by position. A
 * failed lookup yields a null node, which PhaseAt accepts and answers with null.
 */
#include "com/housecrash/StoryEventsXML.h"

#include "com/housecrash/story/StoryValues.h"
#include "content/EmbeddedContent.h"
#include "platform/Debug.h"

namespace com::housecrash {

StoryEventsXML::StoryEventsXML() {
  hc::debug::trace("story", "StoryEventsXML");
}

std::shared_ptr<pugi::xml_document> StoryEventsXML::TheStoryEventsXML() const {
  return Parse(hc::content::storyEventsText());
}

std::shared_ptr<pugi::xml_document> StoryEventsXML::Parse(std::string_view text) {
  return story::ParseStoryText(text, "events");
}

pugi::xml_node StoryEventsXML::FindEvent(const pugi::xml_document& doc, int32_t eventID) {
  for (pugi::xml_node e : doc.child("StoryEvents").children("Event"))
    if (story::ToInt(story::ChildText(e, "ID")) == eventID) return e;
  return {};
}

// Only `Phase` children are counted, from 0, so other elements between them do not shift the
// result.
pugi::xml_node StoryEventsXML::PhaseAt(pugi::xml_node event, int32_t position) {
  if (position < 0) return {};
  int32_t i = 0;
  for (pugi::xml_node p : event.children("Phase"))
    if (i++ == position) return p;
  return {};
}

}  // namespace com::housecrash
