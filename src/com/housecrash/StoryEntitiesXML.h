#pragma once
// The story-entities document (root "StoryEntities"), built into the program,
// and the ways its readers find what they need. Lookups are linear scans in
// document order, as the document is small and read once per action.
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string_view>

namespace com::housecrash {

class StoryEntitiesXML {
 public:
  StoryEntitiesXML();

  // The parsed document; see StoryEventsXML for the failure rule.
  std::shared_ptr<pugi::xml_document> TheStoryEntitiesXML() const;
  static std::shared_ptr<pugi::xml_document> Parse(std::string_view text);

  // The root `StoryEntities`; null for an empty document.
  static pugi::xml_node Root(const pugi::xml_document& doc) { return doc.child("StoryEntities"); }

  // The first `StoryEntity` whose `ID` is `id` as a number; null when none is.
  static pugi::xml_node EntityByID(const pugi::xml_document& doc, int32_t id);
  // The `StoryEntity` at 0-based `index` (the registry's Index); null past the end.
  static pugi::xml_node EntityAt(const pugi::xml_document& doc, int32_t index);
  // The first `State` whose `StateID` is `stateID` as a number; null when none is.
  static pugi::xml_node StateByID(pugi::xml_node entity, int32_t stateID);
  // The `State` at 0-based `position`. It agrees with StateByID(position + 1)
  // for every state but one (entity 113 numbers its sixth state 10), so
  // readers that know a state number go by StateByID.
  static pugi::xml_node StateAt(pugi::xml_node entity, int32_t position);

  // One of the `name` children of `parent` drawn with `random01` in [0, 1):
  // index floor(random01 * n). Empty text when there are none.
  static std::string_view RandomLine(pugi::xml_node parent, const char* name, double random01);
  // Is `token` ("LOOK AT", "USE ITEM", ...) enabled by the state's `AvailableActions`?
  static bool HasAction(pugi::xml_node state, std::string_view token);
};

}  // namespace com::housecrash
