/*
 * Turns the game's progress into one JSON record and back. Saving copies the game's fields into a
 * fresh object and flushes it. Loading goes the other way in two passes through a SaveSnapshot of
 * optional fields: first the kind and shape of each value, then its range against the
 * story-entities document. The game's fields change only after both passes succeed, and the check
 * for whether a save exists runs the same two passes. Positions and looks of saved clips are put
 * on the stage by a separate step, which needs the loaded list and the clips to be there.
 */
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/interaction/SaveRecord.h"
#include "com/housecrash/story/StoryValues.h"
#include "platform/Debug.h"

namespace com::housecrash {

using nlohmann::json;

namespace save {
namespace {

constexpr const char* kChannel = "save";

// Takes whole JSON numbers only: 3.0 and "3" are refused. On failure out keeps its old value.
bool ReadInt(const json& in, int64_t& out) {
  if (!in.is_number_integer()) return false;
  // The JSON library keeps large positive numbers as unsigned. Without this test
  // 9223372036854775808 would come out of the signed read as a negative number.
  if (in.is_number_unsigned() && in.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
    return false;
  out = in.get<int64_t>();
  return true;
}

bool ReadInt(const json& in, int32_t& out) {
  // Reading through the 64-bit overload lets the range be tested before narrowing: 2147483648 is
  // refused here and does not wrap to a negative number.
  int64_t wide = 0;
  if (!ReadInt(in, wide) || wide < std::numeric_limits<int32_t>::min() ||
      wide > std::numeric_limits<int32_t>::max())
    return false;
  out = static_cast<int32_t>(wide);
  return true;
}

// Whole numbers pass too, so 250 reads as 250.0. The value is written before the finite test, so
// out counts only when the result is true.
bool ReadReal(const json& in, double& out) {
  if (!in.is_number()) return false;
  out = in.get<double>();
  return std::isfinite(out);
}

bool ReadText(const json& in, std::string& out) {
  if (!in.is_string()) return false;
  out = in.get<std::string>();
  return true;
}

// Reads an array item by item with the given reader. One bad item fails the whole list and leaves
// the items before it in out, so a caller must drop out on failure. An empty array gives an empty
// list.
template <class T, class Read>
bool ReadList(const json& in, std::vector<T>& out, Read read) {
  if (!in.is_array()) return false;
  out.clear();
  out.reserve(in.size());
  for (const json& item : in) {
    // A new value for each item, so an optional field set by one item cannot carry over to the
    // next.
    T value{};
    if (!read(item, value)) return false;
    out.push_back(std::move(value));
  }
  return true;
}

// Checks each member but keeps the object as JSON. CheckRanges leans on this test when it takes
// Delay as a 64-bit number without asking its kind again.
bool ReadTutorial(const json& in, json& out) {
  if (!in.is_object()) return false;
  for (const auto& [key, value] : in.items()) {
    int64_t delay = 0;
    // The key picks the test: {"Delay": 1200} passes, while {"Delay": true}, or a number under
    // another key, fails.
    if (key == "Delay" ? !ReadInt(value, delay) : !value.is_boolean()) return false;
  }
  out = in;
  return true;
}

bool ReadInventoryEntry(const json& in, InventoryEntry& out) {
  // The contains test must stand before the [] access: on a const JSON object, [] with an absent
  // key is undefined behaviour. The other readers keep the same order.
  if (!in.is_object() || !in.contains("ID") || !ReadInt(in["ID"], out.ID)) return false;
  out.Name.reset();
  // Name may be absent, as InventoryToJson leaves it out for an item without one. A Name that is
  // there but is no text fails the entry.
  if (auto name = in.find("Name"); name != in.end()) {
    if (!name->is_string()) return false;
    out.Name = name->get<std::string>();
  }
  return true;
}

// All three members are required. The strings are only checked for kind here; whether Index fits
// the entity is settled in CheckRanges, which has the document.
bool ReadEntity(const json& in, EntityRegistryEntry& out) {
  return in.is_object() && in.contains("CurrentState") &&
         ReadText(in["CurrentState"], out.CurrentState) && in.contains("Type") &&
         ReadText(in["Type"], out.Type) && in.contains("Index") && ReadInt(in["Index"], out.Index);
}

// Reverses CellToJson. Item must be there in either form: the text "None" for a cell that holds
// nothing, or a whole number for the ID it holds.
bool ReadCell(const json& in, SearchArrayCell& out) {
  if (!in.is_object() || !in.contains("Status") || !ReadText(in["Status"], out.Status))
    return false;
  if (out.Status != "Unknown" && out.Status != "NothingHere" && out.Status != "ItemFound")
    return false;
  if (!in.contains("Item")) return false;
  const json& item = in["Item"];
  // Emptied before the text case returns, so "None" ends with no item even if out held one.
  // Another text, such as "7", is refused.
  out.Item.reset();
  if (item.is_string()) return item.get<std::string>() == "None";
  int32_t id = 0;
  if (!ReadInt(item, id)) return false;
  out.Item = id;
  return true;
}

// Builds the grid row by row, all rows as wide as the first: rows of 4 and 4 cells pass, rows of 4
// and 3 fail. CheckRanges counts on this when it measures only the front row.
bool ReadGrid(const json& in, SearchArray& out) {
  if (!in.is_array()) return false;
  out.clear();
  for (const json& row : in) {
    std::vector<SearchArrayCell> cells;
    if (!ReadList(row, cells, ReadCell)) return false;
    // The screen walks every row as long as the first one.
    if (!out.empty() && cells.size() != out.front().size()) return false;
    out.push_back(std::move(cells));
  }
  return true;
}

// The clip name and entity ID are required, the grid is not. An absent SearchArray leaves a null
// pointer; one that is there but malformed, JSON null included, fails the object.
bool ReadRoomObject(const json& in, RoomObjectEntry& out) {
  if (!in.is_object() || !in.contains("SceneClipName") ||
      !ReadText(in["SceneClipName"], out.SceneClipName) || !in.contains("EntityID") ||
      !ReadInt(in["EntityID"], out.EntityID))
    return false;
  out.SearchArray.reset();
  if (auto grid = in.find("SearchArray"); grid != in.end()) {
    // The grid is filled in its own allocation and handed over only once it is whole, so a failed
    // read leaves the entry without a grid.
    auto cells = std::make_shared<SearchArray>();
    if (!ReadGrid(*grid, *cells)) return false;
    out.SearchArray = std::move(cells);
  }
  return true;
}

// Parent and Name say which clip is meant and are required. Each other property is optional, and
// one left out stays empty so that LoadSceneClipSaveList does not touch it on the clip.
bool ReadSceneClip(const json& in, SceneClipSaveEntry& out) {
  if (!in.is_object() || !in.contains("Parent") || !ReadText(in["Parent"], out.Parent) ||
      !in.contains("Name") || !ReadText(in["Name"], out.Name))
    return false;
  // Returns true for an absent key as well, so the && chain that uses it goes on. Only a value
  // that is there and is no 32-bit whole number stops the chain.
  auto optionalInt = [&](const char* key, std::optional<int32_t>& field) {
    auto it = in.find(key);
    if (it == in.end()) return true;
    int32_t v = 0;
    if (!ReadInt(*it, v)) return false;
    field = v;
    return true;
  };
  if (!optionalInt("Posx", out.Posx) || !optionalInt("PosY", out.PosY) ||
      !optionalInt("the_frame", out.the_frame))
    return false;
  if (auto it = in.find("Visible"); it != in.end()) {
    if (!it->is_boolean()) return false;
    out.Visible = it->get<bool>();
  }
  if (auto it = in.find("Alpha"); it != in.end()) {
    double alpha = 0;
    if (!ReadReal(*it, alpha)) return false;
    out.Alpha = alpha;
  }
  return true;
}

// Reads a JSON object into a map, with the given reader for each value. One bad entry fails the
// whole map. It nests: the room registry is read as a map of maps by passing a second ReadMap as
// the reader.
template <class T, class Read>
bool ReadMap(const json& in, std::map<std::string, T>& out, Read read) {
  if (!in.is_object()) return false;
  out.clear();
  for (const auto& [key, value] : in.items()) {
    T entry{};
    if (!read(value, entry)) return false;
    out.emplace(key, std::move(entry));
  }
  return true;
}

// The empty test comes before in[0], which must not be read on an array without items. The rest of
// the row is left to ReadGenericNPCRow.
bool ReadGuestRow(const json& in, GenericNPCRow& out) {
  // The entity id must be a whole number: the roster reads it as one.
  return in.is_array() && !in.empty() && in[0].is_number_integer() && ReadGenericNPCRow(in, out);
}

// What the values of a save may point at, from the story-entities document.
struct SaveLimits {
  // Puzzle numbers in a save count from 1, this list from 0: puzzle 2 is hintLines[1].
  std::vector<int32_t> hintLines;  // per puzzle, in order
  // The largest row count and column count of the document's searches. They start at 0, so without
  // any search in the document no grid with rows passes, and they never go below 0, which keeps
  // the later casts to size_t sound.
  int32_t gridRows = 0, gridCols = 0;
  explicit SaveLimits(const pugi::xml_document& entities) {
    // Should the lookup give an empty node, pugixml yields no children for it and hintLines stays
    // empty, which CheckRanges allows for.
    const pugi::xml_node girlfriend = StoryEntitiesXML::EntityByID(entities, 400);
    for (pugi::xml_node puzzle : girlfriend.children("Puzzle")) {
      const auto lines = puzzle.children("TEXT");
      // Counts the TEXT children: a puzzle with 3 of them gives 3, so its valid line pointers are
      // 0 to 2.
      hintLines.push_back(static_cast<int32_t>(std::distance(lines.begin(), lines.end())));
    }
    for (pugi::xml_node e : StoryEntitiesXML::Root(entities).children("StoryEntity"))
      for (pugi::xml_node state : e.children("State"))
        if (pugi::xml_node search = state.child("Actions").child("SEARCH")) {
          // The two maxima are taken apart from each other: searches of 3 by 8 and 6 by 4 give
          // limits of 6 rows and 8 columns.
          gridRows = std::max(gridRows, story::ToInt(story::ChildText(search, "ARRAYROW")));
          gridCols = std::max(gridCols, story::ToInt(story::ChildText(search, "ARRAYCOL")));
        }
  }
};

// The meter shows 100 x count / 47 in 32 bits; the game only ever adds clean-ups.
constexpr int32_t kMaxCleanCount = std::numeric_limits<int32_t>::max() / 100;
// The lower bound also serves as the maximum when a save carries no pZevavavisPatienceMax.
constexpr int32_t kMinPatienceMax = 300, kMaxPatienceMax = 600;
// An empty cell takes 50 from as little as 49.
constexpr double kLowestPatience = -1;

// Its result is false whatever it is given, so a check can trace the reason and refuse the save in
// one return.
bool Fails(const char* key, const char* why) {
  hc::debug::trace(kChannel, "save key ", key, " out of range: ", why);
  return false;
}

// Every value against the range the game can give it, so that nothing read
// here can overflow or point past its list later.
bool CheckRanges(const SaveSnapshot& s, const pugi::xml_document& entities) {
  // A field the save lacks is not checked. Where a check needs another field that is absent, a
  // default stands in: puzzle 1 as the active one, 300 as the greatest patience.
  const SaveLimits limits(entities);
  const auto puzzles = static_cast<int32_t>(limits.hintLines.size());
  if (s.pMiniGameTopScore && *s.pMiniGameTopScore < 0) return Fails("pMiniGameTopScore", "< 0");
  if (s.pTutorialValueList)
    if (auto delay = s.pTutorialValueList->find("Delay");
        delay != s.pTutorialValueList->end() && delay->get<int64_t>() < 0)
      return Fails("pTutorialValueList", "a Delay before the clock's start");
  // Puzzle 1 is accepted even if the document lists no puzzles. The pointer check then sees 0
  // lines, so 0 is the one pointer that passes.
  const int32_t active = s.pZevavavisHelpActivePuzzle.value_or(1);
  if (active < 1 || active > std::max(puzzles, 1))
    return Fails("pZevavavisHelpActivePuzzle", "no such puzzle");
  if (s.pZevavavisHelpPointer) {
    // Zero at any time; otherwise the next of the active puzzle's lines.
    const int32_t pointer = *s.pZevavavisHelpPointer;
    // The bound on active must hold before this index. With 3 lines the pointer may be 0, 1 or 2.
    const int32_t lines = active <= puzzles ? limits.hintLines[active - 1] : 0;
    if (pointer != 0 && (pointer < 0 || pointer >= lines))
      return Fails("pZevavavisHelpPointer", "past the puzzle's lines");
  }
  if (s.pZevavavisHelpState) {
    const std::string& state = *s.pZevavavisHelpState;
    if (state != "1" && state != "2" && state != "2b" && state != "3")
      return Fails("pZevavavisHelpState", "unknown state");
  }
  if (s.pZevavavisHelpPuzzleList) {
    // One slot more than there are puzzles lets the puzzle number index it directly; slot 0 stays
    // unused. With 3 puzzles, [3, 1] passes, while [1, 1] and [4] are refused.
    std::vector<bool> seen(static_cast<size_t>(puzzles) + 1, false);
    for (int32_t n : *s.pZevavavisHelpPuzzleList) {
      // The range tests must come first, as seen[n] would otherwise be read outside the list.
      if (n < 1 || n > puzzles || seen[n]) return Fails("pZevavavisHelpPuzzleList", "bad puzzle");
      seen[n] = true;
    }
  }
  // The upper limit is 2147483647 / 100 = 21474836. Times 100 that is 2147483600, which still fits
  // 32 bits; one more clean-up would not.
  if (s.pApartmentCleanCount &&
      (*s.pApartmentCleanCount < 0 || *s.pApartmentCleanCount > kMaxCleanCount))
    return Fails("pApartmentCleanCount", "not a count of clean-ups");
  // The maximum is settled before the patience is held against it. A patience of 450 passes with a
  // saved maximum of 600, but fails when no maximum is saved, since 300 is then used.
  const int32_t max = s.pZevavavisPatienceMax.value_or(kMinPatienceMax);
  if (max < kMinPatienceMax || max > kMaxPatienceMax)
    return Fails("pZevavavisPatienceMax", "not 300 to 600");
  if (s.pZevavavisPatience &&
      (*s.pZevavavisPatience < kLowestPatience || *s.pZevavavisPatience > max))
    return Fails("pZevavavisPatience", "below what a search leaves or above its maximum");
  // As an index leads to one entity and so to one key, this match also keeps two entries from
  // sharing an index.
  if (s.pEntity_RegistryList)
    for (const auto& [key, entry] : *s.pEntity_RegistryList) {
      // The key names the entity and the index finds it: both must agree, or
      // one entity comes back twice and another not at all.
      pugi::xml_node entity = StoryEntitiesXML::EntityAt(entities, entry.Index);
      if (!entity || key != GameObjClass::EntityKey(story::ToInt(story::ChildText(entity, "ID"))))
        return Fails("pEntity_RegistryList", "an index that is not its entity");
    }
  // The front row's width stands for all rows, as ReadGrid has already refused uneven ones. An
  // empty grid has no front row, hence the empty test before it.
  if (s.pRoomObject_RegistryList)
    for (const auto& [room, objects] : *s.pRoomObject_RegistryList)
      for (const auto& [key, entry] : objects)
        if (entry.SearchArray && (entry.SearchArray->size() > size_t(limits.gridRows) ||
                                  (!entry.SearchArray->empty() &&
                                   entry.SearchArray->front().size() > size_t(limits.gridCols))))
          return Fails("pRoomObject_RegistryList", "a grid larger than any search");
  // These values stay JSON in the game, so their kind is tested here and not in the first pass.
  // Only the four counters named are looked at, and one that is absent is fine.
  if (s.pAchievementObjValues)
    for (const char* counter :
         {"TossCount", "FistofFuryCount", "SearchSpaceOpened", "SearchSpaceCount"})
      if (auto it = s.pAchievementObjValues->find(counter); it != s.pAchievementObjValues->end()) {
        int32_t count = 0;
        if (!ReadInt(*it, count) || count < 0) return Fails("pAchievementObjValues", counter);
      }
  if (s.pGenericNPCSaveList)
    for (const GenericNPCRow& row : *s.pGenericNPCSaveList) {
      pugi::xml_node entity = StoryEntitiesXML::EntityByID(entities, row.id);
      if (story::ChildText(entity, "NPCType") != "Generic")
        return Fails("pGenericNPCSaveList", "a row of no generic guest");
    }
  return true;
}

// Writes the two forms of Item that ReadCell knows: a cell holding 12 gives the number 12, a cell
// holding nothing gives the text "None". A change to one of the two functions needs the same
// change in the other.
json CellToJson(const SearchArrayCell& cell) {
  json item = cell.Item ? json(*cell.Item) : json("None");
  return {{"Status", cell.Status}, {"Item", std::move(item)}};
}

}  // namespace

// Fills out in two passes, shape and then range, and returns true only if both succeed. On failure
// out may be partly filled, so it must be thrown away; ReadGameSave's callers use a local snapshot
// for that.
bool ReadSaveRecord(const json& data, const pugi::xml_document& entities, SaveSnapshot& out) {
  if (!data.is_object()) return false;
  // A key that is there must be whole; a key that is missing leaves its field.
  auto key = [&data](const char* name) -> const json* {
    auto it = data.find(name);
    return it == data.end() ? nullptr : &*it;
  };
  // Reads one key into one optional field. Absent is success and leaves the field empty; a value
  // that is there but fails its reader is a failure, and the && chain below stops at it.
  auto take = [&](const char* name, auto& field, auto read) {
    const json* in = key(name);
    if (!in) return true;
    // The optional needs a value before the reader can fill it, so after a failed read the field
    // is set but its content means nothing.
    field.emplace();
    if (read(*in, *field)) return true;
    hc::debug::trace(kChannel, "save key ", name, " is damaged");
    return false;
  };
  // ReadInt has two overloads, and its bare name could not be passed to a template. The lambda
  // settles on the 32-bit one.
  auto readInt = [](const json& in, int32_t& v) { return ReadInt(in, v); };
  auto readText = [](const json& in, std::string& v) { return ReadText(in, v); };
  bool ok =
      take("pMiniGameTopScore", out.pMiniGameTopScore, readInt) &&
      take("pMiniGameNPCScoreBeaten", out.pMiniGameNPCScoreBeaten,
           [](const json& in, bool& v) {
             // The kind is tested first, as get<bool> throws on other kinds. The comma then stores
             // the value and makes the whole expression true.
             return in.is_boolean() && ((v = in.get<bool>()), true);
           }) &&
      take("pTutorialValueList", out.pTutorialValueList, ReadTutorial) &&
      take("pZevavavisHelpActivePuzzle", out.pZevavavisHelpActivePuzzle, readInt) &&
      take("pZevavavisHelpPointer", out.pZevavavisHelpPointer, readInt) &&
      take("pZevavavisHelpState", out.pZevavavisHelpState, readText) &&
      take("pZevavavisHelpPuzzleList", out.pZevavavisHelpPuzzleList,
           [&](const json& in, std::vector<int32_t>& v) { return ReadList(in, v, readInt); }) &&
      take("pInventoryList", out.pInventoryList,
           [](const json& in, std::vector<InventoryEntry>& v) {
             return ReadList(in, v, ReadInventoryEntry);
           }) &&
      take("pApartmentCleanCount", out.pApartmentCleanCount, readInt) &&
      take("pZevavavisPatience", out.pZevavavisPatience, ReadReal) &&
      take("pZevavavisPatienceMax", out.pZevavavisPatienceMax, readInt) &&
      take("pNextLevel", out.pNextLevel, readText) &&
      take(
          "pLastLevelList", out.pLastLevelList,
          [&](const json& in, std::vector<std::string>& v) { return ReadList(in, v, readText); }) &&
      take("pEntity_RegistryList", out.pEntity_RegistryList,
           [](const json& in, auto& v) { return ReadMap(in, v, ReadEntity); }) &&
      take("pRoomObject_RegistryList", out.pRoomObject_RegistryList,
           [](const json& in, auto& v) {
             // The outer map is keyed by room, the inner one by object. A single malformed object
             // therefore fails the whole save.
             return ReadMap(in, v, [](const json& room, std::map<std::string, RoomObjectEntry>& m) {
               return ReadMap(room, m, ReadRoomObject);
             });
           }) &&
      take("pSceneClipSaveList", out.pSceneClipSaveList,
           [](const json& in, auto& v) { return ReadMap(in, v, ReadSceneClip); }) &&
      take("pAchievementObjValues", out.pAchievementObjValues,
           [](const json& in, json& v) { return in.is_object() && ((v = in), true); }) &&
      take("pGenericNPCSaveList", out.pGenericNPCSaveList,
           [](const json& in, std::vector<GenericNPCRow>& v) {
             return ReadList(in, v, ReadGuestRow);
           });
  // CheckRanges must not run on values of the wrong kind: it takes Delay as a number, for one,
  // without testing it again.
  if (!ok) return false;
  // Nothing depends on these two; a value of another kind is only not kept.
  if (const json* in = key("pLastLevel"); in && in->is_string())
    out.pLastLevel = in->get<std::string>();
  if (const json* in = key("pRoomTextList"); in && in->is_array()) out.pRoomTextList = *in;
  // Continue never builds the registries: a save without them would bring
  // back a flat with no guests to get out and nothing to search.
  if (!out.pEntity_RegistryList || !out.pRoomObject_RegistryList) {
    hc::debug::trace(kChannel, "save has no registries");
    return false;
  }
  return CheckRanges(out, entities);
}

// Writes the nested form that ReadSaveRecord takes apart with ReadMap inside ReadMap: room, then
// object key, then entry.
json RoomObjectsToJson(const std::map<std::string, std::map<std::string, RoomObjectEntry>>& rooms) {
  // A json made without a value is null, not an object. Starting from object() makes an empty
  // registry come out as {}, which ReadMap accepts, where it would refuse null.
  json out = json::object();
  for (const auto& [room, objects] : rooms) {
    json roomMap = json::object();
    for (const auto& [key, entry] : objects) {
      json e = {{"SceneClipName", entry.SceneClipName}, {"EntityID", entry.EntityID}};
      // No grid means no SearchArray key at all, as ReadRoomObject would refuse a null there.
      if (entry.SearchArray) {
        json rows = json::array();
        for (const auto& row : *entry.SearchArray) {
          json cells = json::array();
          for (const SearchArrayCell& cell : row) cells.push_back(CellToJson(cell));
          rows.push_back(std::move(cells));
        }
        e["SearchArray"] = std::move(rows);
      }
      roomMap[key] = std::move(e);
    }
    out[room] = std::move(roomMap);
  }
  return out;
}

}  // namespace save

namespace {

json InventoryToJson(const std::vector<InventoryEntry>& items) {
  // Started as an array for the same reason: an empty inventory must be saved as [], since
  // ReadList refuses null.
  json out = json::array();
  for (const InventoryEntry& item : items) {
    json e = {{"ID", item.ID}};
    // Left out when there is no name, since ReadInventoryEntry accepts an absent Name but not a
    // null one.
    if (item.Name) e["Name"] = *item.Name;
    out.push_back(std::move(e));
  }
  return out;
}

// Writes exactly the three members ReadEntity requires, under the map's own key, which CheckRanges
// later compares with the entity found at Index.
json EntitiesToJson(const std::map<std::string, EntityRegistryEntry>& entities) {
  json out = json::object();
  for (const auto& [key, entry] : entities)
    out[key] = {{"CurrentState", entry.CurrentState}, {"Type", entry.Type}, {"Index", entry.Index}};
  return out;
}

}  // namespace

void GameObjClass::CreateGameSave() {
  // The guest rows are collected anew before the record is built, because the field itself is what
  // gets written further down.
  pGenericNPCSaveList = CreateGenericNPCSaveList();
  // The whole record is made first and replaces the old one in one flush, so
  // no save is ever half of this one and half of the last.
  json data = json::object();
  data["pMiniGameTopScore"] = pMiniGameTopScore;
  data["pMiniGameNPCScoreBeaten"] = pMiniGameNPCScoreBeaten;
  data["pTutorialValueList"] = pTutorialValueList;
  data["pZevavavisHelpActivePuzzle"] = pZevavavisHelpActivePuzzle;
  data["pZevavavisHelpPointer"] = pZevavavisHelpPointer;
  data["pZevavavisHelpState"] = pZevavavisHelpState;
  data["pZevavavisHelpPuzzleList"] = pZevavavisHelpPuzzleList;
  data["pInventoryList"] = InventoryToJson(pInventoryList);
  data["pApartmentCleanCount"] = pApartmentCleanCount;
  data["pZevavavisPatience"] = pZevavavisPatience;
  data["pZevavavisPatienceMax"] = pZevavavisPatienceMax;
  data["pNextLevel"] = pNextLevel;
  data["pLastLevel"] = "";
  data["pLastLevelList"] = pLastLevelList;
  // Written as an empty array, which the reader accepts, so a load sets the field to an empty
  // list.
  data["pRoomTextList"] = json::array();
  data["pActiveLevel"] = pActiveLevel;
  data["pEntity_RegistryList"] = EntitiesToJson(pEntity_RegistryList);
  data["pRoomObject_RegistryList"] = save::RoomObjectsToJson(pRoomObject_RegistryList);
  data["pSceneClipSaveList"] = pSceneClipSaveList;
  data["pHousecrashCount"] = pHousecrashCount;
  data["pAchievementObjValues"] = pAchievementObjValues;
  data["pGenericNPCSaveList"] = pGenericNPCSaveList;

  hc::SharedRecord& record = platform_->records.getLocal(save::kRecordName);
  record.data = std::move(data);
  // The notice to the player hangs on the result of the flush, so it has to come after it.
  if (record.flush()) {
    ShowProgressSavedText();
  } else {
    // Nothing is told to the player, but nothing claims the progress is kept.
    hc::debug::trace(save::kChannel, "save not stored");
  }
}

namespace {

// The one way to a checked snapshot, shared by GameSavePresent and LoadGameSave, so both judge the
// same record by the same rules.
bool ReadGameSave(GameObjClass& game, save::SaveSnapshot& out) {
  hc::SharedRecord& record = game.platform().records.getLocal(save::kRecordName);
  // An empty record simply means no save and is not traced, unlike a damaged one.
  if (record.size() == 0) return false;
  // The title asks before the board has read the document the save points into.
  std::shared_ptr<pugi::xml_document> entities = game.pStoryEntitiesXML;
  // A document fetched here is held by the local pointer for the length of the read and is not
  // stored in the game.
  if (!entities) entities = StoryEntitiesXML().TheStoryEntitiesXML();
  if (save::ReadSaveRecord(record.data, *entities, out)) return true;
  hc::debug::trace(save::kChannel, "save record unusable: nothing loaded");
  return false;
}

}  // namespace

// Does the full read and both checks, then drops the snapshot. It costs as much as reading for a
// load, but a record that is there and unusable counts as no save.
bool GameObjClass::GameSavePresent() {
  save::SaveSnapshot snapshot;
  return ReadGameSave(*this, snapshot);
}

void GameObjClass::LoadGameSave() {
  // Everything is read and checked before any field changes: a damaged
  // record is no save, never half a game.
  save::SaveSnapshot s;
  if (!ReadGameSave(*this, s)) return;
  // A key the record lacked leaves the game's field as it was. The values are moved out, so the
  // snapshot is spent afterwards.
  auto set = [](auto& field, auto& value) {
    if (value) field = std::move(*value);
  };
  set(pMiniGameTopScore, s.pMiniGameTopScore);
  set(pMiniGameNPCScoreBeaten, s.pMiniGameNPCScoreBeaten);
  set(pTutorialValueList, s.pTutorialValueList);
  set(pZevavavisHelpActivePuzzle, s.pZevavavisHelpActivePuzzle);
  set(pZevavavisHelpPointer, s.pZevavavisHelpPointer);
  set(pZevavavisHelpState, s.pZevavavisHelpState);
  set(pZevavavisHelpPuzzleList, s.pZevavavisHelpPuzzleList);
  set(pInventoryList, s.pInventoryList);
  set(pApartmentCleanCount, s.pApartmentCleanCount);
  set(pZevavavisPatience, s.pZevavavisPatience);
  set(pZevavavisPatienceMax, s.pZevavavisPatienceMax);
  set(pNextLevel, s.pNextLevel);
  set(pLastLevel, s.pLastLevel);
  set(pLastLevelList, s.pLastLevelList);
  set(pRoomTextList, s.pRoomTextList);
  set(pEntity_RegistryList, s.pEntity_RegistryList);
  set(pRoomObject_RegistryList, s.pRoomObject_RegistryList);
  set(pSceneClipSaveList, s.pSceneClipSaveList);
  set(pAchievementObjValues, s.pAchievementObjValues);
  set(pGenericNPCSaveList, s.pGenericNPCSaveList);
  // Set outright: the level is not taken from the record, so play resumes in this room whatever
  // level was active at the save.
  pActiveLevel = "Room1";
  hc::debug::trace(save::kChannel, "save loaded");
}

// Touches the stored record alone; the fields of the running game keep their values.
void GameObjClass::ClearGameSave() {
  platform_->records.getLocal(save::kRecordName).clear();
}

// Puts the saved properties on the clips themselves. It works from pSceneClipSaveList, so a load
// must have filled that first, and the parents and clips must already be on the stage to be found.
void GameObjClass::LoadSceneClipSaveList() {
  for (const auto& [key, entry] : pSceneClipSaveList) {
    hc::DisplayObjectContainer* container = SceneClipParent(entry.Parent);
    // The record names the clips: one the art does not have is skipped.
    hc::DisplayObject* clip = FindClip(container, entry.Name, Lookup::Optional).get();
    if (!clip) {
      hc::debug::trace(save::kChannel, "saved clip ", entry.Name, " in ", entry.Parent,
                       " not found");
      continue;
    }
    // Each property is set only if it was saved; the others keep what the clip already has.
    if (entry.Posx) clip->x = *entry.Posx;
    if (entry.PosY) clip->y = *entry.PosY;
    if (entry.Visible) clip->visible = *entry.Visible;
    if (entry.Alpha) clip->alpha = *entry.Alpha;
    // Only a MovieClip has frames. For another kind of clip the cast gives null and the saved
    // frame is passed over.
    if (entry.the_frame)
      if (auto* movie = dynamic_cast<hc::MovieClip*>(clip)) movie->gotoAndStop(*entry.the_frame);
  }
}

}  // namespace com::housecrash
