/*
 * Finds entities, states and text lines in the parsed story document. A reader gets the document
 * from TheStoryEntitiesXML, picks an entity and then a state, by number or by position, and can
 * pass the nodes on to RandomLine or HasAction. Nodes and returned lines point into the document,
 * so the shared pointer must be kept while they are in use.
 */
#include "com/housecrash/StoryEntitiesXML.h"

#include <cmath>

#include "com/housecrash/story/StoryValues.h"
#include "content/EmbeddedContent.h"
#include "platform/Debug.h"

namespace com::housecrash {

StoryEntitiesXML::StoryEntitiesXML() {
  hc::debug::trace("story", "StoryEntitiesXML");
}

std::shared_ptr<pugi::xml_document> StoryEntitiesXML::TheStoryEntitiesXML() const {
  return Parse(hc::content::storyEntitiesText());
}

std::shared_ptr<pugi::xml_document> StoryEntitiesXML::Parse(std::string_view text) {
  return story::ParseStoryText(text, "entities");
}

// A missing root is a null node with no children, so the loop is skipped and the result is null
// too.
pugi::xml_node StoryEntitiesXML::EntityByID(const pugi::xml_document& doc, int32_t id) {
  for (pugi::xml_node e : Root(doc).children("StoryEntity"))
    if (story::ToInt(story::ChildText(e, "ID")) == id) return e;
  return {};
}

pugi::xml_node StoryEntitiesXML::EntityAt(const pugi::xml_document& doc, int32_t index) {
  if (index < 0) return {};
  int32_t i = 0;
  for (pugi::xml_node e : Root(doc).children("StoryEntity"))
    if (i++ == index) return e;
  return {};
}

pugi::xml_node StoryEntitiesXML::StateByID(pugi::xml_node entity, int32_t stateID) {
  for (pugi::xml_node s : entity.children("State"))
    if (story::ToInt(story::ChildText(s, "StateID")) == stateID) return s;
  return {};
}

pugi::xml_node StoryEntitiesXML::StateAt(pugi::xml_node entity, int32_t position) {
  if (position < 0) return {};
  int32_t i = 0;
  // The old value of i is compared: position 0 takes the first `State`, and position 3 among three
  // states finds nothing.
  for (pugi::xml_node s : entity.children("State"))
    if (i++ == position) return s;
  return {};
}

std::string_view StoryEntitiesXML::RandomLine(pugi::xml_node parent, const char* name,
                                              double random01) {
  int32_t n = 0;
  for (pugi::xml_node l : parent.children(name)) {
    (void)l;
    ++n;
  }
  if (n == 0) return {};
  // With n = 4, 0.6 gives floor(2.4) = 2, the third line.
  auto index = static_cast<int32_t>(std::floor(random01 * n));
  if (index >= n) index = n - 1;  // a source that ever gave 1.0
  if (index < 0) index = 0;
  int32_t i = 0;
  for (pugi::xml_node l : parent.children(name))
    if (i++ == index) return l.child_value();
  return {};
}

bool StoryEntitiesXML::HasAction(pugi::xml_node state, std::string_view token) {
  return story::HasToken(story::ChildText(state, "AvailableActions"), token);
}

}  // namespace com::housecrash
