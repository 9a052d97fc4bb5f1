// Any bytes as either story document, then the lookups the game makes in
// them: entities by ID and position, their states, lines and actions, the
// hint lines, and events with their phases.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/StoryEventsXML.h"
#include "com/housecrash/story/StoryValues.h"

using com::housecrash::StoryEntitiesXML;
using com::housecrash::StoryEventsXML;
namespace story = com::housecrash::story;

namespace {

// Volatile accesses have to be carried out, so each lookup added to it must really be computed.
volatile double sink;  // keeps the lookups from being optimised away

// The nodes are handles into the parsed document, so doc has to live until the loops end.
void Entities(std::string_view text) {
  auto doc = StoryEntitiesXML::Parse(text);
  int32_t index = 0;
  for (pugi::xml_node e : StoryEntitiesXML::Root(*doc).children("StoryEntity")) {
    const int32_t id = story::ToInt(story::ChildText(e, "ID"));
    // A null node's offset_debug is -1, so a lookup that finds nothing needs no test here. With
    // duplicate IDs the node found may differ from e.
    sink = sink + StoryEntitiesXML::EntityByID(*doc, id).offset_debug();
    // Counts in step with the loop, so each position asked for exists.
    sink = sink + StoryEntitiesXML::EntityAt(*doc, index++).offset_debug();
    int32_t position = 0;
    for (pugi::xml_node s : e.children("State")) {
      const int32_t stateID = story::ToInt(story::ChildText(s, "StateID"));
      sink = sink + StoryEntitiesXML::StateByID(e, stateID).offset_debug();
      sink = sink + StoryEntitiesXML::StateAt(e, position++).offset_debug();
      for (const char* action : {"LOOKAT", "TALK", "SEARCH", "PUNCH", "TOSS", "USE ITEM"})
        sink = sink + StoryEntitiesXML::HasAction(s, action);
      // A fixed 0.999 in place of a random roll keeps an input repeatable; the puzzle lines below
      // use 0, the other end.
      sink = sink + StoryEntitiesXML::RandomLine(s, "TEXT", 0.999).size();
      // If Actions or SEARCH is missing, pugixml gives a null node, whose children form an empty
      // range.
      pugi::xml_node search = s.child("Actions").child("SEARCH");
      sink = sink + story::ToInt(story::ChildText(search, "ARRAYROW")) +
             story::ToInt(story::ChildText(search, "ARRAYCOL"));
      for (pugi::xml_node item : search.children("ARRAYITEM"))
        sink = sink + story::ToInt(item.child_value());
    }
    for (pugi::xml_node puzzle : e.children("Puzzle"))
      sink = sink + StoryEntitiesXML::RandomLine(puzzle, "TEXT", 0).size();
  }
}

void Events(std::string_view text) {
  auto doc = StoryEventsXML::Parse(text);
  for (pugi::xml_node e : doc->child("StoryEvents").children("Event")) {
    const int32_t id = story::ToInt(story::ChildText(e, "ID"));
    pugi::xml_node found = StoryEventsXML::FindEvent(*doc, id);
    // Has no upper bound of its own: it ends when PhaseAt returns a null node past the last phase,
    // or at once when the event has none.
    for (int32_t i = 0;; ++i) {
      pugi::xml_node phase = StoryEventsXML::PhaseAt(found, i);
      if (!phase) break;
      for (pugi::xml_node part : phase.children())
        sink = sink + story::ToNumber(part.child_value()) + std::string_view(part.name()).size();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes have no terminating zero, so the length must travel with them. Both readers get the
  // same text, whichever document it resembles.
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Entities(text);
  Events(text);
  return 0;
}
