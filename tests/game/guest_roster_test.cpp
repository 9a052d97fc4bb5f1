// The guest roster: a new game's 49 guests, the save rows of the generic
// guests and the restore of both kinds on continue.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "com/housecrash/world/GuestRoster.h"
#include "game/GuestFixture.h"
#include "support/TraceLog.h"

using namespace guesttest;
using com::housecrash::EntityRegistryEntry;
using com::housecrash::GenericNPCRow;

namespace {

// A flat with the story document loaded and the two main characters made, but no guests yet. Each
// test then either creates the guests or restores them from a save.
struct Roster : Guests {
  Roster() {
    g().GetStoryEntitiesXML();
    makePlayer();
    makeMate();
  }

  std::map<std::string, int> perRoom() const {
    std::map<std::string, int> rooms;
    for (const NPC* n : headless.main->game().pNPC_Registry_List) ++rooms[n->pRoom];
    return rooms;
  }

  // Gives the first guest with this id, or null. The generic guests share the ids 2 and 3, so a
  // lookup is unambiguous only for puzzle guests.
  const NPC* guest(int id) const {
    for (const NPC* n : headless.main->game().pNPC_Registry_List)
      if (n->pEntityID == id) return n;
    return nullptr;
  }
};

// The names a restored guest's room may have; a damaged or empty room name would not be among
// them.
const std::set<std::string> kTwelveRooms = {
    "Hallway",    "Room1",         "HallwayRoom1", "HallwayRoom2", "GuestRoom1", "GuestRoom2",
    "GuestRoom3", "MasterBedroom", "MasterBath",   "GameRoom",     "HalfBath",   "Kitchen"};

}  // namespace

TEST(GuestRoster, TheTableHasThirtyGuestsInTheirRooms) {
  std::map<std::string, int> rooms;
  for (const GenericNPCRow& row : com::housecrash::world::GenericGuestRoster()) {
    ++rooms[row.room];
    EXPECT_TRUE(row.id == 2 || row.id == 3);
    EXPECT_EQ(row.Y, 0);
  }
  // Comparing whole maps also rules out guests in any further room. The counts add up to 6 + 3 + 7
  // + 6 + 2 + 2 + 2 + 2 = 30.
  EXPECT_EQ(rooms, (std::map<std::string, int>{{"Room1", 6},
                                               {"HallwayRoom1", 3},
                                               {"HallwayRoom2", 7},
                                               {"Kitchen", 6},
                                               {"GuestRoom1", 2},
                                               {"GuestRoom2", 2},
                                               {"GameRoom", 2},
                                               {"MasterBedroom", 2}}));
  const GenericNPCRow& first = com::housecrash::world::GenericGuestRoster().front();
  EXPECT_EQ(first, (GenericNPCRow{3, 500, 0, 450, "Generic04", "dncdr", "Room1"}));
  const GenericNPCRow& last = com::housecrash::world::GenericGuestRoster().back();
  EXPECT_EQ(last, (GenericNPCRow{2, 430, 0, 250, "Generic02", "ssr", "MasterBedroom"}));
}

TEST(GuestRoster, NewGameFillsTheFlatWith49Guests) {
  Roster w;
  GameObjClass& g = w.g();
  g.CreateInitialNPCs();
  ASSERT_EQ(g.pNPC_Registry_List.size(), 49u);
  EXPECT_EQ(g.pHousecrashCount, 49);
  // The 49 guests and the two characters that the fixture made.
  EXPECT_EQ(g.pDisplay_Registry_List.size(), 51u);

  // The puzzle guests first, in document order, at their first states.
  const pugi::xml_node root = g.pStoryEntitiesXML->child("StoryEntities");
  // Starts with the counts of the generic guests. The loop below adds one per puzzle guest, by the
  // room of its first state in the document.
  std::map<std::string, int> expected = {{"Room1", 6},    {"HallwayRoom1", 3}, {"HallwayRoom2", 7},
                                         {"Kitchen", 6},  {"GuestRoom1", 2},   {"GuestRoom2", 2},
                                         {"GameRoom", 2}, {"MasterBedroom", 2}};
  // Two counters run side by side: `at` is the place in the guest list and moves only for puzzle
  // guests, while `index` is the place in the document and moves for every StoryEntity.
  size_t at = 0;
  int index = 0;
  for (const pugi::xml_node e : root.children("StoryEntity")) {
    // Counted up before the `continue`, so that skipped entities keep their place. The registry's
    // Index is checked against this number, and a restore finds the entity by it.
    const int i = index++;
    if (std::string(e.child_value("NPCType")) != "Puzzle") continue;
    const NPC* n = g.pNPC_Registry_List[at++];
    const pugi::xml_node first = e.child("State");
    EXPECT_EQ(n->pEntityID, std::stoi(e.child_value("ID")));
    EXPECT_EQ(n->pNPCType, "Puzzle");
    EXPECT_EQ(n->pNPCSubtype, e.child_value("NPCSubType"));
    EXPECT_EQ(n->pRoom, first.child_value("Room"));
    EXPECT_EQ(n->pAction, first.child_value("NPCAnimation"));
    ++expected[n->pRoom];
    const EntityRegistryEntry& entry =
        g.pEntity_RegistryList.at("eid" + std::to_string(n->pEntityID));
    EXPECT_EQ(entry.CurrentState, "1");
    EXPECT_EQ(entry.Type, "NPC");
    EXPECT_EQ(entry.Index, i);
  }
  EXPECT_EQ(at, 19u);
  EXPECT_EQ(g.pNPC_Registry_List.front()->pEntityID, 100);
  EXPECT_EQ(w.perRoom(), expected);
  EXPECT_EQ(w.guest(100)->pWorldX, 400);
  EXPECT_EQ(w.guest(100)->pWorldZ, 390);

  // Then the roster in table order.
  const auto roster = com::housecrash::world::GenericGuestRoster();
  for (size_t r = 0; r < roster.size(); ++r) {
    // The generic guests follow the 19 puzzle guests, so row r of the table is at 19 + r.
    const NPC* n = g.pNPC_Registry_List[19 + r];
    EXPECT_EQ(n->pNPCType, "Generic");
    EXPECT_EQ((GenericNPCRow{n->pEntityID, n->pWorldX, n->pWorldY, n->pWorldZ, n->pNPCSubtype,
                             n->pAction, n->pRoom}),
              roster[r]);
    EXPECT_EQ(n->pMode, "Idle");
  }
  // All thirty generic guests share two registry entries, one per id: eid2 with Index 1 and eid3
  // with Index 2. With the 19 puzzle guests that makes the 21 entries checked below.
  for (int id : {2, 3}) {
    const EntityRegistryEntry& entry = g.pEntity_RegistryList.at("eid" + std::to_string(id));
    EXPECT_EQ(entry.CurrentState, "1");
    EXPECT_EQ(entry.Type, "NPC");
    EXPECT_EQ(entry.Index, id - 1);
  }
  EXPECT_EQ(g.pEntity_RegistryList.size(), 21u);

  // Entering play in Room1 shows exactly Room1's guests.
  g.gGame_Status = "Frontend";
  w.frame();
  int shown = 0;
  for (const NPC* n : g.pNPC_Registry_List) {
    // All 49 guests exist at the same time whatever the room; only the visibility of their clips
    // tells who is present.
    EXPECT_EQ(n->pCharacter_MC->visible, n->pRoom == "Room1") << n->pNPCSubtype;
    shown += n->pCharacter_MC->visible;
  }
  EXPECT_EQ(shown, expected["Room1"]);
  EXPECT_EQ(w.headless.dump()["guests"].size(), 49u);
  EXPECT_EQ(w.headless.dump()["pHousecrashCount"], 49);
}

TEST(GuestRoster, SaveRowsLeaveOutKnockedOutGuests) {
  Roster w;
  GameObjClass& g = w.g();
  g.CreateInitialNPCs();
  const auto roster = com::housecrash::world::GenericGuestRoster();
  std::vector<GenericNPCRow> rows = g.CreateGenericNPCSaveList();
  // Without any change in play the save rows are the table itself, in the same order.
  EXPECT_EQ(rows, std::vector<GenericNPCRow>(roster.begin(), roster.end()));

  // One generic guest punched, one tossed, one puzzle guest punched: the
  // knocked-out generic guests would come back floating in their poses.
  NPC* punched = g.pNPC_Registry_List[19];
  NPC* tossed = g.pNPC_Registry_List[20];
  punched->Punched();
  tossed->Tossed();
  // A puzzle guest has no row in this list, so punching one must not change it. The two missing
  // rows are those of the first two generic guests, hence roster.begin() + 2.
  g.pNPC_Registry_List[0]->Punched();
  rows = g.CreateGenericNPCSaveList();
  EXPECT_EQ(rows, std::vector<GenericNPCRow>(roster.begin() + 2, roster.end()));

  // A guest a story event moved is saved where it stands now.
  NPC* moved = g.pNPC_Registry_List[25];
  moved->pRoom = "GameRoom";
  moved->pAction = "sb";
  moved->SetWorldPosition(111, 5, 222);
  rows = g.CreateGenericNPCSaveList();
  // The knocked-out guests are still in the registry list but not in the rows, so guest 25 is
  // found at 25 - 19 - 2 = 4.
  EXPECT_EQ(rows[25 - 19 - 2],
            (GenericNPCRow{moved->pEntityID, 111, 5, 222, moved->pNPCSubtype, "sb", "GameRoom"}));
}

TEST(GuestRoster, RowsAsTheSaveStoresThem) {
  // The x of 500.5 shows that a fraction survives being stored and read.
  const GenericNPCRow row{3, 500.5, 0, 450, "Generic04", "dncdr", "Room1"};
  nlohmann::json j = row;
  EXPECT_EQ(j, nlohmann::json::parse(R"([3, 500.5, 0, 450, "Generic04", "dncdr", "Room1"])"));
  GenericNPCRow back;
  ASSERT_TRUE(com::housecrash::ReadGenericNPCRow(j, back));
  EXPECT_EQ(back, row);

  const char* bad[] = {R"([3, 500, 0, 450, "Generic04", "dncdr"])",
                       R"([3, "500", 0, 450, "Generic04", "dncdr", "Room1"])",
                       R"([3, 500, 0, 450, 4, "dncdr", "Room1"])", R"({"id": 3})", "null"};
  for (const char* text : bad) {
    // Begins as a valid row to show that a failed read leaves its target alone. The bad inputs are
    // a missing field, a text for a number, a number for a text, an object and a null.
    GenericNPCRow untouched = row;
    EXPECT_FALSE(com::housecrash::ReadGenericNPCRow(nlohmann::json::parse(text), untouched))
        << text;
    EXPECT_EQ(untouched, row) << text;
  }
}

namespace {

// What the save keeps of a game and what continue puts back, by hand.
struct Saved {
  std::map<std::string, EntityRegistryEntry> registry;
  std::vector<GenericNPCRow> rows;
};

Saved save(GameObjClass& g) {
  // The rows are also put into the game's own field, and the returned copies outlive the game they
  // came from.
  g.pGenericNPCSaveList = g.CreateGenericNPCSaveList();
  return {g.pEntity_RegistryList, g.pGenericNPCSaveList};
}

void restore(Roster& w, const Saved& s) {
  GameObjClass& g = w.g();
  // Both lists must be in place before the two load calls, which build the guests from them.
  // Puzzle guests go first, as in a new game.
  g.pEntity_RegistryList = s.registry;
  g.pGenericNPCSaveList = s.rows;
  g.LoadPuzzleNPCsFromSaveFile();
  g.LoadGenericNPCsFromSaveFile();
}

}  // namespace

TEST(GuestRoster, ContinueRebuildsTheGuestsOfTheSave) {
  Saved saved;
  {
    Roster a;
    GameObjClass& g = a.g();
    g.CreateInitialNPCs();
    a.play();
    a.frame();
    NPC* zack = g.pNPC_Registry_List[0];  // 100, Puzzle01 in Room1
    zack->Punched();
    // A punched guest stays in the list until it is gone from the flat, so the test waits for the
    // size to drop from 49 to 48.
    a.framesUntil([&] { return g.pNPC_Registry_List.size() == 48; });
    // With one puzzle guest gone the generic guests begin at 18, so 19 and 20 are the second and
    // third of them.
    g.pNPC_Registry_List[19]->Tossed();   // a generic guest mid-toss at the save
    g.pNPC_Registry_List[20]->Destroy();  // one gone for good
    saved = save(g);
  }
  // Of 30 rows, the tossed guest and the destroyed one are missing. The punched puzzle guest is
  // missing from the registry instead.
  EXPECT_EQ(saved.rows.size(), 28u);
  EXPECT_EQ(saved.registry.count("eid100"), 0u);

  Roster b;
  restore(b, saved);
  GameObjClass& g = b.g();
  EXPECT_EQ(g.pNPC_Registry_List.size(), 18u + 28u);
  // The count follows from the guests rebuilt, 18 + 28 = 46, and not from the 49 of a new game.
  EXPECT_EQ(g.pHousecrashCount, 46);
  EXPECT_EQ(b.guest(100), nullptr);
  for (const NPC* n : g.pNPC_Registry_List) {
    EXPECT_TRUE(kTwelveRooms.count(n->pRoom)) << n->pEntityID << " in " << n->pRoom;
    EXPECT_EQ(n->pMode, "Idle");
  }
  EXPECT_EQ(g.CreateGenericNPCSaveList(), saved.rows);

  // Saving and continuing again changes nothing.
  Saved again = save(g);
  Roster c;
  restore(c, again);
  EXPECT_EQ(c.g().pNPC_Registry_List.size(), 46u);
  EXPECT_EQ(c.g().CreateGenericNPCSaveList(), saved.rows);
}

TEST(GuestRoster, PuzzleGuestsComeBackInTheStateWithTheirStateID) {
  // Entity 113 numbers its states 1, 2, 3, 4, 5 and 10: state "10" is the
  // sixth element, not the tenth.
  Roster w;
  GameObjClass& g = w.g();
  g.CreateInitialNPCs();
  Saved s = save(g);
  s.registry.at("eid113").CurrentState = "10";
  s.registry.at("eid105").CurrentState = "3";

  Roster b;
  restore(b, s);
  const pugi::xml_node root = b.g().pStoryEntitiesXML->child("StoryEntities");
  // Finds the state by the text of its StateID, independently of its position. With no match it
  // returns an empty node, which the ASSERT_TRUE below turns into a failure.
  auto stateOf = [&](int id, const char* stateID) {
    for (const pugi::xml_node e : root.children("StoryEntity"))
      if (std::string(e.child_value("ID")) == std::to_string(id))
        for (const pugi::xml_node st : e.children("State"))
          if (std::string(st.child_value("StateID")) == stateID) return st;
    return pugi::xml_node();
  };
  for (const auto& [id, state] : {std::pair{113, "10"}, std::pair{105, "3"}}) {
    const pugi::xml_node st = stateOf(id, state);
    ASSERT_TRUE(st) << id;
    const NPC* n = b.guest(id);
    ASSERT_NE(n, nullptr) << id;
    EXPECT_EQ(n->pRoom, st.child_value("Room"));
    EXPECT_EQ(n->pAction, st.child_value("NPCAnimation"));
    const std::string pos = st.child_value("Position");
    // The document writes a position as "x,0,z". The casts to int are needed because
    // std::to_string would print a double with six decimals.
    EXPECT_EQ(std::to_string(static_cast<int>(n->pWorldX)) + ",0," +
                  std::to_string(static_cast<int>(n->pWorldZ)),
              pos)
        << id;
  }
  EXPECT_EQ(b.g().pNPC_Registry_List.size(), 49u);
}

TEST(GuestRoster, DamagedEntriesAreSkippedWithADebugLine) {
  struct Case {
    // `traced` separates damage from entries that are simply not for this loader. A bad index or
    // state is reported by its key, while an entry that leads to something other than a puzzle
    // guest is passed over in silence.
    const char* name;
    EntityRegistryEntry entry;
    bool traced;
  };
  const Case cases[] = {
      {"index past the document", {.CurrentState = "1", .Type = "NPC", .Index = 5000}, true},
      {"negative index", {.CurrentState = "1", .Type = "NPC", .Index = -1}, true},
      {"no such state", {.CurrentState = "7", .Type = "NPC", .Index = 16}, true},
      {"state not a number", {.CurrentState = "ten", .Type = "NPC", .Index = 16}, true},
      {"index of a static object", {.CurrentState = "1", .Type = "NPC", .Index = 30}, false},
      {"a generic entity", {.CurrentState = "1", .Type = "NPC", .Index = 1}, false},
      {"not a guest entry", {.CurrentState = "1", .Type = "StaticObject", .Index = 16}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened before the restore so that it catches the lines written during it. The lines are then
    // copied and the log closed before the checks begin.
    auto log = std::make_unique<hc::test::TraceLog>("world");
    Roster w;
    restore(w, Saved{{{"eid900", c.entry}}, {}});
    const std::vector<std::string> lines = log->lines;
    log.reset();
    EXPECT_TRUE(w.g().pNPC_Registry_List.empty());
    EXPECT_EQ(w.g().pHousecrashCount, 0);
    bool traced = false;
    for (const std::string& l : lines) traced |= l.find("eid900") != std::string::npos;
    EXPECT_EQ(traced, c.traced);
  }
}

TEST(GuestRoster, AnEmptySaveListMakesNoGenericGuest) {
  Roster w;
  // An empty list is taken as it is: the thirty guests of the table are not brought back in its
  // place.
  restore(w, Saved{});
  EXPECT_TRUE(w.g().pNPC_Registry_List.empty());
  EXPECT_EQ(w.g().pHousecrashCount, 0);
}
