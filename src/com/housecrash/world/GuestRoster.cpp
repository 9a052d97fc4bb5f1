/*
 * Creates the guests of the house for a new game or from a save, and collects the rows that a save
 * keeps of the generic ones. A new game takes puzzle guests from the entities document and generic
 * guests from the built-in roster, and enters both in pEntity_RegistryList. A restored game takes
 * generic guests from pGenericNPCSaveList and puzzle guests from the registry, so both must be
 * filled before the two load functions run. All of these ways end in MakeGuest.
 */
#include "com/housecrash/world/GuestRoster.h"

#include <string_view>
#include <vector>

#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/story/StoryValues.h"
#include "platform/Debug.h"

namespace com::housecrash {

namespace world {

std::span<const GenericNPCRow> GenericGuestRoster() {
  // Static, so the returned span stays valid after the call.
  static const GenericNPCRow kRoster[] = {
      {3, 500, 0, 450, "Generic04", "dncdr", "Room1"},
      {2, 600, 0, 450, "Generic01", "dncdl", "Room1"},
      {2, 750, 0, 300, "Generic02", "dncdr", "Room1"},
      {3, 275, 0, 250, "Generic03", "drnkdr", "Room1"},
      {2, 335, 0, 250, "Generic02", "drnkf", "Room1"},
      {2, 215, 0, 530, "Generic02", "drnkdl", "Room1"},
      {3, 430, 0, 348, "Generic04", "stf", "HallwayRoom1"},
      {2, 320, 0, 440, "Generic02", "ssr", "HallwayRoom1"},
      {2, 600, 0, 348, "Generic01", "stf", "HallwayRoom1"},
      {2, 230, 0, 285, "Generic01", "ssl", "HallwayRoom2"},
      {2, 260, 0, 285, "Generic02", "ssl", "HallwayRoom2"},
      {3, 290, 0, 285, "Generic03", "ssl", "HallwayRoom2"},
      {2, 630, 0, 349, "Generic02", "drnkdr", "HallwayRoom2"},
      {2, 180, 0, 580, "Generic01", "sf", "HallwayRoom2"},
      {3, 220, 0, 580, "Generic04", "sdl", "HallwayRoom2"},
      {2, 680, 0, 360, "Generic01", "sb", "HallwayRoom2"},
      {2, 320, 0, 560, "Generic02", "drnkf", "Kitchen"},
      {3, 380, 0, 560, "Generic04", "drnkdl", "Kitchen"},
      {3, 260, 0, 560, "Generic03", "drnkdr", "Kitchen"},
      {3, 270, 0, 335, "Generic03", "ssr", "Kitchen"},
      {2, 750, 0, 265, "Generic01", "dncdr", "Kitchen"},
      {3, 800, 0, 280, "Generic04", "stsl", "Kitchen"},
      {2, 580, 0, 420, "Generic01", "drnkdr", "GuestRoom1"},
      {2, 640, 0, 420, "Generic02", "ssl", "GuestRoom1"},
      {3, 640, 0, 520, "Generic04", "drnkdl", "GuestRoom2"},
      {3, 510, 0, 520, "Generic03", "drnkdr", "GuestRoom2"},
      {2, 530, 0, 355, "Generic01", "sf", "GameRoom"},
      {2, 610, 0, 450, "Generic02", "ssl", "GameRoom"},
      {2, 530, 0, 260, "Generic01", "sb", "MasterBedroom"},
      {2, 430, 0, 250, "Generic02", "ssr", "MasterBedroom"},
  };
  return kRoster;
}

}  // namespace world

void to_json(nlohmann::json& out, const GenericNPCRow& row) {
  out = nlohmann::json::array({row.id, row.X, row.Y, row.Z, row.subtype, row.action, row.room});
}

bool ReadGenericNPCRow(const nlohmann::json& in, GenericNPCRow& row) {
  if (!in.is_array() || in.size() != 7) return false;
  // The types are checked before any get, which would throw on a mismatch, and the row is assigned
  // only after all checks pass. An id written as 2.0 counts as a number and becomes 2.
  for (int i : {0, 1, 2, 3})
    if (!in[i].is_number()) return false;
  for (int i : {4, 5, 6})
    if (!in[i].is_string()) return false;
  row = GenericNPCRow{in[0].get<int>(),        in[1].get<double>(),      in[2].get<double>(),
                      in[3].get<double>(),     in[4].get<std::string>(), in[5].get<std::string>(),
                      in[6].get<std::string>()};
  return true;
}

namespace {

struct Place {
  double X = 0, Y = 0, Z = 0;
};

// "X,Y,Z"; a missing part reads as 0.
Place ReadPosition(std::string_view text) {
  // "500,,450" gives X 500, Y 0 and Z 450.
  const auto [x, y, z] = story::SplitThree(text);
  return {story::ToNumber(x), story::ToNumber(y), story::ToNumber(z)};
}

NPC* MakeGuest(GameObjClass& game, int id, Place at, std::string type, std::string subtype,
               std::string action, std::string room) {
  // Speed and mode are fixed here. A row carries neither, so a restored guest also starts at speed
  // 10 in "Idle".
  CharacterCreationObject record{.X = at.X,
                                 .Y = at.Y,
                                 .Z = at.Z,
                                 .spd = 10,
                                 .action = std::move(action),
                                 .mode = "Idle",
                                 .type = std::move(type),
                                 .subtype = std::move(subtype),
                                 .room = std::move(room),
                                 .id = id};
  return game.CreateCharacter<NPC>(&game, record);
}

// Joins what stays the same for an entity (type and subtype) with what depends on its state
// (position, animation and room). An absent child reads as empty text, so a state without
// "Position" puts the guest at 0, 0, 0.
NPC* MakePuzzleGuest(GameObjClass& game, const pugi::xml_node& entity, const pugi::xml_node& state,
                     int id) {
  return MakeGuest(game, id, ReadPosition(state.child_value("Position")),
                   entity.child_value("NPCType"), entity.child_value("NPCSubType"),
                   state.child_value("NPCAnimation"), state.child_value("Room"));
}

bool IsPuzzleGuest(const pugi::xml_node& entity) {
  return std::string_view(entity.child_value("Type")) == "NPC" &&
         std::string_view(entity.child_value("NPCType")) == "Puzzle";
}

}  // namespace

void GameObjClass::CreateInitialNPCs() {
  pugi::xml_node root;
  if (pStoryEntitiesXML) root = StoryEntitiesXML::Root(*pStoryEntitiesXML);
  // No reason to stop: a null node has no children, so the loop below does nothing and the generic
  // guests are still made.
  if (!root) hc::debug::trace("world", "no entities document: no puzzle guests");
  int32_t index = 0;
  for (const pugi::xml_node entity : root.children("StoryEntity")) {
    // Counts every StoryEntity, not just the puzzle guests, because the load looks the entity up
    // by its place in the document. A puzzle guest that is the fourth StoryEntity gets index 3.
    const int32_t i = index++;
    if (!IsPuzzleGuest(entity)) continue;
    // The first State in document order is used, while the registry records state "1". The two
    // agree only if the document lists state 1 first.
    const pugi::xml_node state = entity.child("State");
    const int id = story::ToInt(entity.child_value("ID"));
    MakePuzzleGuest(*this, entity, state, id);
    pEntity_RegistryList["eid" + std::to_string(id)] =
        EntityRegistryEntry{.CurrentState = "1", .Type = entity.child_value("Type"), .Index = i};
  }
  for (const GenericNPCRow& row : world::GenericGuestRoster()) {
    MakeGuest(*this, row.id, {row.X, row.Y, row.Z}, "Generic", row.subtype, row.action, row.room);
    // Many rows share an id and write the same entry again, so the roster leaves just "eid2" with
    // index 1 and "eid3" with index 2. This relies on the document listing those entities second
    // and third.
    pEntity_RegistryList["eid" + std::to_string(row.id)] =
        EntityRegistryEntry{.CurrentState = "1", .Type = "NPC", .Index = row.id - 1};
  }
  hc::debug::trace("world", "new game: ", pNPC_Registry_List.size(), " guests");
}

std::vector<GenericNPCRow> GameObjClass::CreateGenericNPCSaveList() const {
  std::vector<GenericNPCRow> rows;
  for (const NPC* guest : pNPC_Registry_List) {
    // Puzzle guests are left out, since they come back through the registry and the document.
    if (guest->pNPCType != "Generic") continue;
    // Knocked out already: it would come back floating in its punched pose.
    if (guest->pMode == "PunchedOut" || guest->pMode == "TossedOut") continue;
    // The order must follow the fields of GenericNPCRow. Subtype, action and room are all strings,
    // so a swap would compile unnoticed.
    rows.push_back({guest->pEntityID, guest->pWorldX, guest->pWorldY, guest->pWorldZ,
                    guest->pNPCSubtype, guest->pAction, guest->pRoom});
  }
  return rows;
}

void GameObjClass::LoadGenericNPCsFromSaveFile() {
  // Copied first: nothing may change the list while guests are made from it.
  const std::vector<GenericNPCRow> rows = pGenericNPCSaveList;
  // Unlike a new game, this leaves pEntity_RegistryList as it is, so the states recorded there are
  // kept.
  for (const GenericNPCRow& row : rows)
    MakeGuest(*this, row.id, {row.X, row.Y, row.Z}, "Generic", row.subtype, row.action, row.room);
}

void GameObjClass::LoadPuzzleNPCsFromSaveFile() {
  if (!pStoryEntitiesXML) return;
  const pugi::xml_document& doc = *pStoryEntitiesXML;
  for (const auto& [key, entry] : pEntity_RegistryList) {
    // Generic and puzzle guests are both registered as "NPC"; IsPuzzleGuest tells them apart once
    // the entity is found.
    if (entry.Type != "NPC") continue;
    // Only a damaged save names an entity or a state the document lacks.
    const pugi::xml_node entity = StoryEntitiesXML::EntityAt(doc, entry.Index);
    if (!entity) {
      hc::debug::trace("world", "restore: ", key, " names no entity (index ", entry.Index,
                       "): skipped");
      continue;
    }
    if (!IsPuzzleGuest(entity)) continue;  // the generic guests come back from their rows
    // The guest is placed where the registered state puts it, not where it stood at the time of
    // saving. With CurrentState "3", position, animation and room all come from state 3.
    const pugi::xml_node state =
        StoryEntitiesXML::StateByID(entity, story::ToInt(entry.CurrentState));
    if (!state) {
      hc::debug::trace("world", "restore: ", key, " has no state '", entry.CurrentState,
                       "': skipped");
      continue;
    }
    MakePuzzleGuest(*this, entity, state, story::ToInt(entity.child_value("ID")));
  }
}

}  // namespace com::housecrash
