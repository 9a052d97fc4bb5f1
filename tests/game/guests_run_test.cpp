// A headless run on the flat's own art: a new game's guests in Room1, one
// generic guest punched out and another tossed out, through the dump, with
// pictures mid-sequence when HC_SCREENSHOT_DIR names a folder:
//   HC_SCREENSHOT_DIR=shots ./test_game --gtest_filter='GuestsRun.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "players/headless/HeadlessGame.h"
#include "support/TempDir.h"

using com::housecrash::CharacterCreationObject;
using com::housecrash::ClientCharacter;
using com::housecrash::GameObjClass;
using com::housecrash::NPC;
using com::housecrash::RunningMate;

namespace {

// Backgrounds the set-up below hides before it shows Room1's again. room1_bg is in the list too,
// so the hiding has to come first.
const char* const kBackgrounds[] = {"hallway_bg",      "room1_bg",         "hallwayroom1_bg",
                                    "hallwayroom2_bg", "guestroom1_bg",    "guestroom2_bg",
                                    "guestroom3_bg",   "masterbedroom_bg", "masterbath_bg",
                                    "gameroom_bg",     "halfbath_bg",      "kitchen_bg"};

// Finds a Room1 guest by subtype and place, since guests can share a subtype. The comparison is
// exact, so it suits a guest standing at whole-number coordinates, not one in flight. With no
// match the result is a JSON null, which callers test with is_null() before they read its fields.
nlohmann::json guestIn(const nlohmann::json& dump, const std::string& subtype, double x, double z) {
  for (const auto& g : dump["guests"])
    if (g["pNPCSubtype"] == subtype && g["pRoom"] == "Room1" && g["pWorldX"] == x &&
        g["pWorldZ"] == z)
      return g;
  return nullptr;
}

}  // namespace

TEST(GuestsRun, PunchOneTossAnotherInRoom1) {
  hc::test::TempDir dir;
  // A frame moves the clock on by 33 ms, so the frame counts below stand for times: runFrames(8)
  // is 264 ms. The fixed seed keeps runs alike.
  hc::headless::HeadlessGame game(
      {.dtMs = 33, .seed = 5, .recordsDir = dir.path, .defineLibrary = [](hc::Library& lib) {
         hc::assets::registerAll(lib);
         // Silent but logged: making the music is slow.
         for (const std::string& s : lib.soundNames()) lib.defineSound(s, {});
       }});
  const char* shots = std::getenv("HC_SCREENSHOT_DIR");
  auto shot = [&](const char* file) {
    // With the variable unset or empty no picture is taken, and the other checks run just the
    // same.
    if (!shots || !*shots) return;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(game.screenshot(std::filesystem::path(shots) / file)) << file;
  };

  // The board as a room entry into Room1 leaves it, by hand.
  Main& main = *game.main;
  main.gotoAndStop("gameboard");
  GameObjClass& g = main.game();
  g.gamemap = main.getChild<hc::MovieClip>("gamemap");
  ASSERT_NE(g.gamemap, nullptr);
  for (const char* bg : kBackgrounds)
    if (auto* b = g.gamemap->getChildByName(bg)) b->visible = false;
  hc::DisplayObject* room = g.gamemap->getChildByName("room1_bg");
  ASSERT_NE(room, nullptr);
  room->visible = true;
  // Child 0 is drawn first, so the room lies behind whatever else is on the map.
  g.gamemap->setChildIndex(room, 0);
  if (hc::DisplayObject* black = main.getChildByName("black_screen")) black->x = 800;
  g.pActiveLevel = "Room1";
  g.pActiveCollisionMap = main.getChildByName("room1_collis_map");
  g.GetStoryEntitiesXML();

  CharacterCreationObject ruro{.X = 560,
                               .Y = 0,
                               .Z = 450,
                               .spd = 10,
                               .action = "ssr",
                               .mode = "stand",
                               .type = "Human",
                               .theme = "Ruro"};
  ClientCharacter* p = g.CreateCharacter<ClientCharacter>(&g, ruro);
  g.pActiveCharacterClassRef = p;
  CharacterCreationObject zev{
      .X = 510, .Y = 0, .Z = 450, .spd = 10, .mode = "Follow", .type = "Zevavavi"};
  g.CreateCharacter<RunningMate>(&g, zev);
  g.CreateInitialNPCs();
  g.gGame_Status = "GameMap";
  game.runFrames(3);

  nlohmann::json dump = game.dump();
  ASSERT_EQ(dump["guests"].size(), 49u);
  EXPECT_EQ(dump["pHousecrashCount"], 49);
  int shown = 0;
  for (const auto& guest : dump["guests"]) {
    // Checks the room test both ways: a guest in Room1 must be shown, a guest elsewhere hidden.
    EXPECT_EQ(guest["visible"], guest["pRoom"] == "Room1") << guest.dump();
    shown += guest["visible"].get<bool>();
  }
  EXPECT_EQ(shown, 9);  // six from the roster, three puzzle guests
  EXPECT_EQ(dump["companion"]["pMode"], "Follow");
  shot("guests_room1.png");

  // Punch the dancer on his right (roster row 2).
  NPC* dancer = nullptr;
  NPC* tossed = nullptr;
  // The place picks one guest out of those with the same subtype. The player stands at x 560, so x
  // 600 is on the side his ssr pose faces and x 500 is behind him.
  for (NPC* n : g.pNPC_Registry_List) {
    if (n->pNPCSubtype == "Generic01" && n->pWorldX == 600 && n->pWorldZ == 450) dancer = n;
    if (n->pNPCSubtype == "Generic04" && n->pWorldX == 500 && n->pWorldZ == 450) tossed = n;
  }
  ASSERT_NE(dancer, nullptr);
  ASSERT_NE(tossed, nullptr);
  ASSERT_TRUE(dancer->Punched());
  game.runFrames(8);  // 264 ms: the punch pose
  dump = game.dump();
  EXPECT_EQ(dump["player"]["pAction"], "pnchr");
  // The punch first sets the guest beside the player: for a player in ssr that is x 560 + 25 and z
  // 450 + 10, wherever the guest stood before.
  nlohmann::json d = guestIn(dump, "Generic01", 585, 460);
  ASSERT_FALSE(d.is_null());
  EXPECT_EQ(d["pMode"], "PunchedOut");
  shot("guests_punch_pose.png");
  game.runFrames(12);  // 660 ms: flying right and up
  dump = game.dump();
  // In flight he is no longer at x 585, so he is found by his mode. 20 frames make 660 ms: after
  // the 500 ms at which he takes off, before the 800 ms at which he starts to fade.
  for (const auto& guest : dump["guests"])
    if (guest["pMode"] == "PunchedOut") {
      EXPECT_EQ(guest["pAction"], "pnchedr");
      EXPECT_GT(guest["pWorldX"].get<double>(), 585);
      EXPECT_GT(guest["pWorldY"].get<double>(), 0);
    }
  EXPECT_TRUE(dump["pLock_UserInput"].get<bool>());
  shot("guests_punch_flying.png");
  // Ends once the guest is off the list. The limit of 120 frames, 3960 ms, leaves room for the
  // flight, the fade and the 1500 ms wait, and makes a stuck sequence fail the count below instead
  // of looping for ever.
  for (int i = 0; i < 120 && dump["guests"].size() == 49; ++i) {
    game.runFrame();
    dump = game.dump();
  }
  EXPECT_EQ(dump["guests"].size(), 48u);
  EXPECT_EQ(dump["pHousecrashCount"], 48);
  EXPECT_FALSE(dump["pLock_UserInput"].get<bool>());
  EXPECT_EQ(dump["player"]["pAction"], "ssr");

  // Toss the dancer on his left (roster row 1).
  p->pAction = "ssl";
  ASSERT_TRUE(tossed->Tossed());
  game.runFrames(15);  // 495 ms: lifted, the player hidden in the toss frames
  dump = game.dump();
  EXPECT_EQ(dump["player"]["pAction"], "invis");
  // A toss brings the guest to the player's own x, not to his side: x 560, z 450 + 10.
  nlohmann::json t = guestIn(dump, "Generic04", 560, 460);
  ASSERT_FALSE(t.is_null());
  EXPECT_EQ(t["pAction"], "toss");
  shot("guests_toss_lift.png");
  game.runFrames(24);  // 1287 ms: thrown at the viewer, growing
  dump = game.dump();
  // The lift ends after 1000 ms. The player is then drawn again, in sf and not in the ssl he had
  // before.
  EXPECT_EQ(dump["player"]["pAction"], "sf");
  shot("guests_toss_thrown.png");
  for (int i = 0; i < 150 && dump["guests"].size() == 48; ++i) {
    game.runFrame();
    dump = game.dump();
  }
  EXPECT_EQ(dump["guests"].size(), 47u);
  EXPECT_EQ(dump["pHousecrashCount"], 47);
  EXPECT_FALSE(dump["pLock_UserInput"].get<bool>());
  shot("guests_room1_after.png");

  // Plays of the punch sound, then of the throw sound. A comparison adds 0 or 1, and a total of
  // one each shows that later frames do not start the sound again.
  int played[2] = {0, 0};
  for (const auto& c : game.sound.calls()) {
    if (c.kind != hc::RecordingSoundOutput::Kind::Play) continue;
    played[0] += c.name == "PowPunchSnd";
    played[1] += c.name == "ZoomawaySnd";
  }
  EXPECT_EQ(played[0], 1);
  EXPECT_EQ(played[1], 1);
}
