/*
 * Fills the entity registry and the room-object registry from the story-entities document. One
 * walk gives each static object a record under its text key, then files it in the rooms its states
 * name, with a grid where a state can be searched. The same walk adds the sizes of those grids to
 * the achievement values. Both registries use the same key, so an entry in one leads to its
 * partner in the other.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/story/StoryValues.h"
#include "platform/Debug.h"

namespace com::housecrash {

using story::ChildText;
using story::ToInt;

// ID 12 becomes "eid12"; lookups and registration both build the key here.
std::string GameObjClass::EntityKey(int32_t id) {
  return "eid" + std::to_string(id);
}

EntityRegistryEntry* GameObjClass::FindEntityRegistryEntry(int32_t id) {
  auto it = pEntity_RegistryList.find(EntityKey(id));
  return it == pEntity_RegistryList.end() ? nullptr : &it->second;
}

void GameObjClass::InitializeRoomObjects() {
  static const char* const kRooms[] = {"Kitchen",    "HalfBath",      "GameRoom",   "HallwayRoom2",
                                       "MasterBath", "MasterBedroom", "GuestRoom3", "GuestRoom2",
                                       "GuestRoom1", "HallwayRoom1",  "Room1",      "Hallway"};
  // These rooms get an empty map even if no object stands in them, and anything filed there before
  // is dropped.
  for (const char* room : kRooms) pRoomObject_RegistryList[room] = {};
  if (!pStoryEntitiesXML) return;

  int32_t index = -1;
  for (pugi::xml_node entity : StoryEntitiesXML::Root(*pStoryEntitiesXML).children("StoryEntity")) {
    // Counted before the type test, so Index is the place among all StoryEntity elements: a static
    // object after two others gets 2.
    ++index;
    std::string_view type = ChildText(entity, "Type");
    if (type != "StaticObject") continue;
    int32_t id = ToInt(ChildText(entity, "ID"));
    std::string key = EntityKey(id);
    pEntity_RegistryList[key] =
        EntityRegistryEntry{.CurrentState = "1", .Type = std::string(type), .Index = index};
    hc::debug::trace("registry", key, " StaticObject at ", index);

    // A repeated element counts its grid again; within one element only the
    // first searchable state counts.
    bool mayCount = true;
    for (pugi::xml_node state : entity.children("State")) {
      std::string room(ChildText(state, "Room"));
      auto map = pRoomObject_RegistryList.find(room);
      if (map == pRoomObject_RegistryList.end()) {
        map =
            pRoomObject_RegistryList.emplace(room, std::map<std::string, RoomObjectEntry>{}).first;
        hc::debug::trace("registry", "new room map ", room);
      }
      // States of one object in the same room share this entry: the later clip name wins, but an
      // earlier grid stays unless a later state brings its own.
      RoomObjectEntry& entry = map->second[key];
      entry.SceneClipName = ChildText(state, "SceneClipName");
      entry.EntityID = id;

      pugi::xml_node search = state.child("Actions").child("SEARCH");
      if (!search) continue;
      int32_t rows = ToInt(ChildText(search, "ARRAYROW"));
      int32_t cols = ToInt(ChildText(search, "ARRAYCOL"));
      if (mayCount) {
        nlohmann::json& count = pAchievementObjValues["SearchSpaceCount"];
        if (!count.is_number_integer()) count = 0;
        // Widened to 64 bits before multiplying; 4 rows by 5 columns add 20.
        count = count.get<int64_t>() + int64_t{rows} * cols;
        mayCount = false;
      }
      std::vector<int32_t> items;
      for (pugi::xml_node item : search.children("ARRAYITEM"))
        items.push_back(ToInt(item.child_value()));
      entry.SearchArray = GenerateSearchArray(rows, cols, items);
    }
  }
  hc::debug::trace("registry", "SearchSpaceCount ",
                   pAchievementObjValues["SearchSpaceCount"].dump());
}

}  // namespace com::housecrash
