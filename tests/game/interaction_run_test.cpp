// A headless run on the flat's own art: Room1 of a new game with its guests
// and objects, the action menu opened by standing next to a guest and next
// to the couch, keys tapped on the stage, the inventory opened and closed,
// checked through the dump, with pictures when HC_SCREENSHOT_DIR names a folder:
//   HC_SCREENSHOT_DIR=shots ./test_game --gtest_filter='MenuRun.*'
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
#include "support/ObjectMarker.h"
#include "support/TempDir.h"

using com::housecrash::CharacterCreationObject;
using com::housecrash::ClientCharacter;
using com::housecrash::GameObjClass;
using com::housecrash::NPC;
using com::housecrash::RunningMate;

TEST(MenuRun, TalkToAGuestThenTheCouchAndItsInventory) {
  hc::test::TempDir dir;
  hc::headless::HeadlessGame game(
      {.dtMs = 33, .seed = 5, .recordsDir = dir.path, .defineLibrary = [](hc::Library& lib) {
         hc::assets::registerAll(lib);
         for (const std::string& s : lib.soundNames()) lib.defineSound(s, {});
       }});
  const char* shots = std::getenv("HC_SCREENSHOT_DIR");
  auto shot = [&](const char* file) {
    if (!shots || !*shots) return;
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(game.screenshot(std::filesystem::path(shots) / file)) << file;
  };
  auto tap = [&](const char* path) {
    hc::Point p;
    ASSERT_TRUE(game.centreOf(path, p)) << path;
    game.stage.pointerMove(p.x, p.y);
    game.stage.pointerDown(p.x, p.y);
    game.stage.pointerUp(p.x, p.y);
  };
  auto runUntil = [&](auto done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) game.runFrame();
    return done();
  };

  // The board as a new game's entry into Room1 leaves it, by hand.
  Main& main = *game.main;
  main.gotoAndStop("gameboard");
  GameObjClass& g = main.game();
  g.gamemap = main.getChild<hc::MovieClip>("gamemap");
  ASSERT_NE(g.gamemap, nullptr);
  for (const char* bg : {"hallway_bg", "room1_bg", "hallwayroom1_bg", "hallwayroom2_bg",
                         "guestroom1_bg", "guestroom2_bg", "guestroom3_bg", "masterbedroom_bg",
                         "masterbath_bg", "gameroom_bg", "halfbath_bg", "kitchen_bg"})
    if (auto* b = g.gamemap->getChildByName(bg)) b->visible = std::string(bg) == "room1_bg";
  g.gamemap->setChildIndex(g.gamemap->getChildByName("room1_bg"), 0);
  if (hc::DisplayObject* black = main.getChildByName("black_screen")) black->x = 800;
  g.pActiveLevel = "Room1";
  g.pActiveCollisionMap = main.getChildByName("room1_collis_map");
  g.GetStoryEntitiesXML();
  g.GetEventsXML();
  g.pOptionsMenuState = "1";
  g.InitOptionsMenuButtons();
  g.InitInventoryButtons();

  CharacterCreationObject ruro{.X = 300,
                               .Y = 0,
                               .Z = 640,
                               .spd = 10,
                               .action = "sf",
                               .mode = "stand",
                               .type = "Human",
                               .theme = "Ruro"};
  ClientCharacter* p = g.CreateCharacter<ClientCharacter>(&g, ruro);
  g.pActiveCharacterClassRef = p;
  CharacterCreationObject zev{
      .X = 250, .Y = 0, .Z = 640, .spd = 10, .mode = "Follow", .type = "Zevavavi"};
  g.pRunningMateClassRef = g.CreateCharacter<RunningMate>(&g, zev);
  g.CreateInitialNPCs();
  g.InitializeRoomObjects();
  // Past the introduction and the tips: their events would take the bubble.
  for (const char* step : {"Intro2", "Intro3", "Tutorial1", "Tutorial2", "Tutorial4"})
    g.pTutorialValueList[step] = true;
  g.gGame_Status = "GameMap";
  game.runFrames(3);

  // Next to the first active party guest of the room: the menu slides in on it.
  NPC* guest = nullptr;
  for (NPC* n : g.pNPC_Registry_List)
    if (n->pRoom == "Room1" && n->pMode == "Active" && n->pNPCType == "Generic") {
      guest = n;
      break;
    }
  ASSERT_NE(guest, nullptr);
  p->SetWorldPosition(guest->pWorldX - 40, 0, guest->pWorldZ);
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "4"; }));
  nlohmann::json dump = game.dump();
  EXPECT_EQ(dump["pOptionsEntityID"], guest->pEntityID);
  EXPECT_EQ(main.getChildByName("options_menu_bg")->y, 411);
  shot("menu_guest_open.png");

  // TALK: the guest's line, the menu locked and slid out until it is tapped away.
  tap("options_menu_bg/options_menu_key_talk");
  game.runFrame();
  dump = game.dump();
  EXPECT_TRUE(dump["pOptionsMenuLocked"].get<bool>());
  ASSERT_FALSE(g.UIChatBubbleList.empty());
  EXPECT_EQ(g.UIChatBubbleList.front().EntityName, g.GetEntityNameFromID(guest->pEntityID));
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "1"; }));
  shot("menu_guest_talk.png");
  ASSERT_TRUE(runUntil(
      [&] {
        if (g.UIChatBubbleState == "2b" || g.UIChatBubbleState == "3" || g.UIChatBubbleState == "4")
          g.pMouseActions["CHATBUBBLE"] = true;  // what a tap on it raises
        return g.UIChatBubbleList.empty() && g.UIChatBubbleState == "1";
      },
      2000));
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_TRUE(runUntil([&] { return g.pOptionsMenuState == "4"; }));

  // The sofa, with nobody near.
  const auto& couch = g.pRoomObject_RegistryList["Room1"]["eid200"];
  hc::DisplayObject* couchClip = g.gamemap->getChildByName(couch.SceneClipName);
  ASSERT_NE(couchClip, nullptr);
  for (NPC* n : g.pNPC_Registry_List)
    if (n->pRoom == "Room1") n->pRoom = "HallwayRoom5";  // out of the way
  p->SetWorldPosition(couchClip->x, 0, couchClip->y + 25);
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "1"; }));
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "4"; }));
  EXPECT_EQ(g.pOptionsEntityID, 200);
  EXPECT_EQ(hc::test::ObjectMarker(main, g)->currentFrame(), 3);
  shot("menu_couch_open.png");

  // Its USE ITEM key is dimmed: the tap is dropped. LOOK AT gives Ruro's line.
  tap("options_menu_bg/options_menu_key_useitem");
  game.runFrame();
  EXPECT_EQ(g.pOptionsMenuState, "4");
  EXPECT_EQ(g.pInventoryState, "");
  tap("options_menu_bg/options_menu_key_lookat");
  game.runFrame();
  ASSERT_FALSE(g.UIChatBubbleList.empty());
  EXPECT_EQ(g.UIChatBubbleList.front().EntityName, "Ruro");
  EXPECT_EQ(g.UIChatBubbleList.front().Text,
            "Our good sofa.^Somebody spilled salsa on every cushion.");
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "1"; }));
  shot("menu_couch_lookat.png");
  ASSERT_TRUE(runUntil(
      [&] {
        if (g.UIChatBubbleState == "2b" || g.UIChatBubbleState == "3" || g.UIChatBubbleState == "4")
          g.pMouseActions["CHATBUBBLE"] = true;
        return g.UIChatBubbleList.empty() && g.UIChatBubbleState == "1";
      },
      2000));

  // The trash can takes items: USE ITEM opens the inventory, its close entry
  // ends it without a line.
  hc::DisplayObject* trash =
      g.gamemap->getChildByName(g.pRoomObject_RegistryList["Room1"]["eid219"].SceneClipName);
  ASSERT_NE(trash, nullptr);
  p->SetWorldPosition(trash->x, 0, trash->y + 25);
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "4" && g.pOptionsEntityID == 219; }));
  g.AddToInventory(500);
  tap("options_menu_bg/options_menu_key_useitem");
  ASSERT_TRUE(runUntil([&] { return g.pInventoryState == "3"; }));
  EXPECT_EQ(g.pOptionsMenuState, "WaitforUsedItem");
  EXPECT_TRUE(main.getChildByName("inventory")->visible);
  EXPECT_EQ(main.getChild<hc::MovieClip>("inventory")->getChild<hc::TextField>("slot_1")->text,
            g.GetEntityNameFromID(500));
  EXPECT_TRUE(g.pLock_UserInput);
  shot("menu_trash_inventory.png");
  game.runFrames(10);      // past the key guard
  tap("inventory/close");  // the pointer comes over it first, which selects it
  ASSERT_TRUE(runUntil([&] { return g.pInventoryState.empty(); }));
  dump = game.dump();
  EXPECT_EQ(dump["pOptionsMenuState"], "5");
  EXPECT_FALSE(main.getChildByName("inventory")->visible);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  // No line: it slides out and, still in reach, opens again.
  ASSERT_TRUE(runUntil([&] { return g.pOptionsMenuState == "1"; }));
  EXPECT_TRUE(g.UIChatBubbleList.empty());
  EXPECT_TRUE(runUntil([&] { return g.pOptionsMenuState == "4"; }));
  EXPECT_EQ(g.pInventoryList.size(), 1u);
}
