// The entity registry and the room-object registry of a new game.
#include <gtest/gtest.h>

#include <set>

#include "StoryFixture.h"

namespace {

using com::housecrash::RoomObjectEntry;

// Two elements of entity 230 (the later wins, the grid counts twice), an
// object whose second SEARCH state has another grid (that one is kept, the
// first is counted), a room nobody listed, a guest and an item (not entered).
constexpr const char* kEntities = R"(
<StoryEntities>
  <StoryEntity><ID>1</ID><Name>Old Couch</Name><Type>StaticObject</Type>
    <State><StateID>1</StateID><Room>Room1</Room><AvailableActions>LOOKAT</AvailableActions></State>
  </StoryEntity>
  <StoryEntity><ID>100</ID><Name>Zack</Name><Type>NPC</Type><NPCType>Puzzle</NPCType>
    <State><StateID>1</StateID><Room>Room1</Room><Position>1,0,2</Position></State>
  </StoryEntity>
  <StoryEntity><ID>208</ID><Name>Rack</Name><Type>StaticObject</Type>
    <State><StateID>1</StateID><Room>HalfBath</Room><SceneClipName>halfbath_magazines</SceneClipName>
      <Actions><SEARCH><ARRAYROW>3</ARRAYROW><ARRAYCOL>2</ARRAYCOL><ARRAYITEM>501</ARRAYITEM></SEARCH></Actions>
    </State>
    <State><StateID>2</StateID><Room>HalfBath</Room><SceneClipName>halfbath_magazines</SceneClipName>
      <Actions><SEARCH><ARRAYROW>4</ARRAYROW><ARRAYCOL>1</ARRAYCOL><ARRAYITEM>529</ARRAYITEM><ARRAYITEM>529</ARRAYITEM></SEARCH></Actions>
    </State>
  </StoryEntity>
  <StoryEntity><ID>230</ID><Name>Nightstand</Name><Type>StaticObject</Type>
    <State><StateID>1</StateID><Room>GuestRoom1</Room><SceneClipName>old_name</SceneClipName>
      <Actions><SEARCH><ARRAYROW>2</ARRAYROW><ARRAYCOL>1</ARRAYCOL></SEARCH></Actions></State>
  </StoryEntity>
  <StoryEntity><ID>230</ID><Name>Nightstand</Name><Type>StaticObject</Type>
    <State><StateID>1</StateID><Room>GuestRoom1</Room><SceneClipName>guestroom1_nightstand</SceneClipName>
      <Actions><SEARCH><ARRAYROW>2</ARRAYROW><ARRAYCOL>1</ARRAYCOL></SEARCH></Actions></State>
  </StoryEntity>
  <StoryEntity><ID>250</ID><Name>Shed</Name><Type>StaticObject</Type>
    <State><StateID>1</StateID><Room>Garden</Room><SceneClipName>garden_shed</SceneClipName></State>
  </StoryEntity>
  <StoryEntity><ID>500</ID><Name>Contact Lens</Name><Type>PickupObject</Type></StoryEntity>
</StoryEntities>
)";

// Each matching cell adds 1, so an item placed in two cells counts as 2 and an absent item gives
// 0.
int cellsWithItem(const com::housecrash::SearchArray& grid, int32_t item) {
  int n = 0;
  for (const auto& row : grid)
    for (const auto& cell : row) n += cell.Item == item;
  return n;
}

// Runs the small document above through a new game's setup and reads both registries back. The
// dispatcher is not needed: no frame is run.
TEST(EntityRegistries, NewGameEntersStaticObjectsOnly) {
  storytest::Story s;
  // The document has to be in place before InitializeRoomObjects, which fills the registries from
  // it.
  s.entities(kEntities);
  auto& g = s.g();
  g.InitializeRoomObjects();

  // Collecting the keys in a set compares the whole registry at once, so an extra key fails the
  // test just as a missing one does.
  std::set<std::string> keys;
  for (const auto& [key, entry] : g.pEntity_RegistryList) {
    keys.insert(key);
    EXPECT_EQ(entry.CurrentState, "1") << key;
    EXPECT_EQ(entry.Type, "StaticObject") << key;
  }
  // Seven elements give four keys: 100 is an NPC and 500 a PickupObject, so neither is entered,
  // and the two elements of 230 share one key.
  EXPECT_EQ(keys, (std::set<std::string>{"eid1", "eid208", "eid230", "eid250"}));
  // Index counts from 0 over all elements, including those not entered: 1, 100, 208, 230, 230, 250
  // puts the second 230 at 4. The guest at position 1 still takes up a place, which is why 208 is
  // at 2.
  EXPECT_EQ(g.pEntity_RegistryList["eid230"].Index, 4);  // the later element's position
  EXPECT_EQ(g.pEntity_RegistryList["eid208"].Index, 2);

  // Every listed room has a map; a room nobody listed gets one on demand.
  for (const char* room :
       {"Kitchen", "HalfBath", "GameRoom", "HallwayRoom2", "MasterBath", "MasterBedroom",
        "GuestRoom3", "GuestRoom2", "GuestRoom1", "HallwayRoom1", "Room1", "Hallway"})
    EXPECT_TRUE(g.pRoomObject_RegistryList.count(room)) << room;
  // Reading with [] would create a missing room, so this comes after the loop above, where count()
  // looks without inserting.
  EXPECT_TRUE(g.pRoomObject_RegistryList["Hallway"].empty());
  EXPECT_EQ(g.pRoomObject_RegistryList["Garden"]["eid250"].SceneClipName, "garden_shed");

  // Entity 1 has neither a SceneClipName nor a SEARCH action. It is still entered, with an empty
  // clip name and a null grid, so code that uses a grid must test the pointer first.
  const RoomObjectEntry& couch = g.pRoomObject_RegistryList["Room1"]["eid1"];
  EXPECT_EQ(couch.SceneClipName, "");
  EXPECT_EQ(couch.EntityID, 1);
  EXPECT_EQ(couch.SearchArray, nullptr);
  EXPECT_EQ(g.pRoomObject_RegistryList["Room1"].size(), 1u);  // not the guest

  // Both elements of 230 name GuestRoom1 under the same key; the clip name tells which one was
  // kept, since their grids have the same size.
  const RoomObjectEntry& stand = g.pRoomObject_RegistryList["GuestRoom1"]["eid230"];
  EXPECT_EQ(stand.SceneClipName, "guestroom1_nightstand");
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(stand.SearchArray, nullptr);
  EXPECT_EQ(stand.SearchArray->size(), 2u);
}

// The kept grid and the counted grid come from different states of entity 208, so the count can't
// be worked out from the registry's grids alone.
TEST(EntityRegistries, LastSearchGridIsKeptFirstOneIsCounted) {
  storytest::Story s;
  s.entities(kEntities);
  auto& g = s.g();
  g.InitializeRoomObjects();

  const auto& rack = *g.pRoomObject_RegistryList["HalfBath"]["eid208"].SearchArray;
  // Four rows of one cell is the second state's 4 x 1 grid; the first state's would be 3 x 2.
  ASSERT_EQ(rack.size(), 4u);
  for (const auto& row : rack) {
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].Status, "Unknown");
  }
  EXPECT_EQ(cellsWithItem(rack, 529), 2);  // a repeated ID is two items in two cells
  // Item 501 is listed only in the first state, so it vanishes with that state's grid.
  EXPECT_EQ(cellsWithItem(rack, 501), 0);
  // 208 counts its first grid (3 x 2), each 230 element its 2 x 1.
  EXPECT_EQ(g.pAchievementObjValues["SearchSpaceCount"], 6 + 2 + 2);
}

// Entity 100 is in the document but, being an NPC, not in the registry. The lookup must answer
// null for it and leave the size unchanged, which a lookup through [] would not.
TEST(EntityRegistries, LookupNeverCreatesARecord) {
  storytest::Story s;
  s.entities(kEntities);
  s.g().InitializeRoomObjects();
  size_t before = s.g().pEntity_RegistryList.size();
  EXPECT_EQ(s.g().FindEntityRegistryEntry(100), nullptr);
  EXPECT_EQ(s.g().pEntity_RegistryList.size(), before);
  ASSERT_NE(s.g().FindEntityRegistryEntry(208), nullptr);
  // The key is built from the number alone; this document has no entity 214.
  EXPECT_EQ(com::housecrash::GameObjClass::EntityKey(214), "eid214");
}

// Calls GenerateSearchArray directly with rows, columns and item IDs, so no document is loaded.
TEST(EntityRegistries, GridPlacementFollowsTheRandomSourceAndFillsFullGrids) {
  // A full grid: every cell holds one of the items.
  storytest::Story s;
  auto grid = s.g().GenerateSearchArray(1, 2, {528, 528});
  EXPECT_EQ(cellsWithItem(*grid, 528), 2);
  // Same seed, same placement.
  storytest::Story a, b;
  // Each story makes a single grid, so both draws start at the same point of the random sequence.
  // Three items in nine cells leave six without one, and the loop compares those too.
  auto ga = a.g().GenerateSearchArray(3, 3, {1, 2, 3});
  auto gb = b.g().GenerateSearchArray(3, 3, {1, 2, 3});
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ((*ga)[r][c].Item, (*gb)[r][c].Item);
  // More items than cells: the rest are dropped, nothing overflows.
  EXPECT_EQ(cellsWithItem(*s.g().GenerateSearchArray(1, 1, {5, 5, 5}), 5), 1);
}

// These numbers are tied to the real document: adding an entity, moving it to another room or
// resizing a grid there means updating them here.
TEST(EntityRegistries, TheRealDocumentGivesTheBuiltCounts) {
  storytest::Story s;
  s.realDocuments();
  auto& g = s.g();
  g.InitializeRoomObjects();

  EXPECT_EQ(g.pEntity_RegistryList.size(), 57u);
  // This sums rows times columns, once per element as in the small document, not the number of
  // grids, which is checked at the end.
  EXPECT_EQ(g.pAchievementObjValues["SearchSpaceCount"], 244);
  // The room sizes add up to 57, the same as the entity registry's size above, so a change to one
  // number normally needs a change to the other.
  struct Room {
    const char* name;
    size_t objects;
  } rooms[] = {{"Room1", 7},      {"HallwayRoom1", 6}, {"HallwayRoom2", 9},  {"GuestRoom1", 7},
               {"GuestRoom2", 6}, {"GuestRoom3", 4},   {"MasterBedroom", 5}, {"MasterBath", 2},
               {"GameRoom", 2},   {"HalfBath", 3},     {"Kitchen", 6},       {"Hallway", 0}};
  for (const Room& r : rooms)
    EXPECT_EQ(g.pRoomObject_RegistryList[r.name].size(), r.objects) << r.name;

  const auto& drink = g.pEntity_RegistryList["eid214"];
  EXPECT_EQ(drink.CurrentState, "1");
  EXPECT_EQ(drink.Type, "StaticObject");
  const RoomObjectEntry& glass = g.pRoomObject_RegistryList["MasterBath"]["eid214"];
  EXPECT_EQ(glass.SceneClipName, "masterbath_glass1");
  EXPECT_EQ(glass.SearchArray, nullptr);

  // A 3 x 3 grid without items: the cells exist and can be searched, but each Item is unset.
  const auto& closet = *g.pRoomObject_RegistryList["HallwayRoom1"]["eid216"].SearchArray;
  ASSERT_EQ(closet.size(), 3u);
  for (const auto& row : closet) {
    ASSERT_EQ(row.size(), 3u);
    for (const auto& cell : row) EXPECT_FALSE(cell.Item);
  }
  // The opposite case, a 1 x 2 grid with an item in both cells.
  const auto& box = *g.pRoomObject_RegistryList["GuestRoom1"]["eid232"].SearchArray;
  ASSERT_EQ(box.size(), 1u);
  ASSERT_EQ(box[0].size(), 2u);
  EXPECT_TRUE(box[0][0].Item && box[0][1].Item);
  const auto& rack = *g.pRoomObject_RegistryList["HalfBath"]["eid208"].SearchArray;
  EXPECT_EQ(rack.size(), 4u);
  EXPECT_EQ(rack[0].size(), 1u);

  // Counts the objects that have a grid at all, over every room; entries such as the glass above,
  // with a null pointer, add 0.
  int grids = 0;
  for (const auto& [room, objects] : g.pRoomObject_RegistryList)
    for (const auto& [key, entry] : objects) grids += entry.SearchArray != nullptr;
  EXPECT_EQ(grids, 35);
}

}  // namespace
