#pragma once
// The story documents read into plain records, the way the game's readers see
// them (first match by ID, states by StateID), for the checks and the playthrough.
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace story_check {

struct UseItemEntry {
  int id = 0;
  std::optional<std::string> text;
  std::optional<int> event;
};

struct Grid {
  int rows = 0, cols = 0;
  std::vector<int> items;
};

struct EntityState {
  int sid = 0;
  std::string room, clip, pos, anim;
  bool hasTokens = false;  // AvailableActions present
  std::vector<std::string> tokens;
  bool hasActions = false;
  bool hasLookAt = false;
  std::vector<std::string> lookAt;
  std::optional<Grid> search;
  bool hasTalk = false;
  std::optional<int> talkEvent;
  std::vector<std::string> talkTexts;
  bool hasUse = false;
  std::optional<std::string> useText;
  std::optional<int> useEvent;
  bool hasUseItem = false;
  std::vector<UseItemEntry> useItems;
  bool offers(const std::string& token) const;
};

struct Entity {
  int position = 0;
  int id = 0;
  std::string name, type, npcType, subType;
  std::vector<EntityState> states;
  std::vector<std::vector<std::string>> hints;  // Girlfriend: TEXT lines per Puzzle
  const EntityState* state(int sid) const;
};

struct Story {
  std::vector<Entity> entities;        // document order, duplicates kept
  const Entity* entity(int id) const;  // first match
};

// Parses with the game's reader settings; nullopt when the text does not parse.
std::optional<Story> readEntities(std::string_view text, std::string* error = nullptr);

int toInt(const std::string& s);  // decimal text, truncated like the game's readers
bool isCanonicalId(const std::string& s);
std::vector<std::string> split(const std::string& s, char sep);

struct EventsDoc {
  pugi::xml_document doc;
  std::map<int, pugi::xml_node> byId;  // first Event with each ID
  std::vector<int> order;              // IDs in document order
};
std::unique_ptr<EventsDoc> readEvents(std::string_view text, std::string* error = nullptr);

// The event ids the game starts outside the story-entities document.
const std::set<int>& programStartedEvents();

}  // namespace story_check
