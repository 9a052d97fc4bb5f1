// A new game through the front end, as the player starts one: the board
// set-up fills the flat with its 49 guests.
#include <gtest/gtest.h>

#include <map>

#include "com/housecrash/NPC.h"
#include "game/FrontendFixture.h"

TEST(GuestsNewGame, TheBoardHas49GuestsInTheirRooms) {
  fronttest::Front f;
  f.start();
  f.toPlay();
  com::housecrash::GameObjClass& g = f.g();
  ASSERT_EQ(g.pNPC_Registry_List.size(), 49u);
  EXPECT_EQ(g.pHousecrashCount, 49);
  std::map<std::string, int> rooms;
  for (const com::housecrash::NPC* n : g.pNPC_Registry_List) {
    ++rooms[n->pRoom];
    EXPECT_EQ(n->pCharacter_MC->parent(), g.gamemap) << n->pNPCSubtype;
    // The game opens in the Hallway, where no guest stands.
    EXPECT_FALSE(n->pCharacter_MC->visible) << n->pNPCSubtype;
    EXPECT_EQ(n->pMode, "Idle");
  }
  // The roster's thirty, and the nineteen puzzle guests at their first states.
  EXPECT_EQ(rooms, (std::map<std::string, int>{{"Room1", 6 + 3},
                                               {"HallwayRoom1", 3 + 1},
                                               {"HallwayRoom2", 7 + 1},
                                               {"Kitchen", 6 + 2},
                                               {"GuestRoom1", 2 + 1},
                                               {"GuestRoom2", 2 + 1},
                                               {"GuestRoom3", 1},
                                               {"GameRoom", 2 + 3},
                                               {"HalfBath", 1},
                                               {"MasterBath", 4},
                                               {"MasterBedroom", 2 + 1}}));
  // The player, the companion and the guests are sorted above the background.
  EXPECT_EQ(g.pDisplay_Registry_List.size(), 51u);
  EXPECT_EQ(f.game->dump()["guests"].size(), 49u);
}
