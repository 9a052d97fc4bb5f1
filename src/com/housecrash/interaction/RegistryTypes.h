#pragma once
// The records of the room-object registry and the search grids they hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hc {
class MovieClip;
}

namespace com::housecrash {

// One box of a search grid.
struct SearchArrayCell {
  std::string Status = "Unknown";   // "Unknown", "NothingHere", "ItemFound"
  std::optional<int32_t> Item;      // the hidden item's entity ID; none: "None"
  std::weak_ptr<hc::MovieClip> MC;  // the box while the grid is open; never saved
};

// Rows top first, each a list of cells left first; all rows the same length.
using SearchArray = std::vector<std::vector<SearchArrayCell>>;

// A static object the action menu can offer in a room.
struct RoomObjectEntry {
  std::string SceneClipName;  // a direct child of gamemap; empty: never offered
  int32_t EntityID = 0;
  // The one grid of a searchable object for the whole game; the open grid
  // works on these very cells. Null for objects that are never searched.
  std::shared_ptr<::com::housecrash::SearchArray> SearchArray;
};

}  // namespace com::housecrash
