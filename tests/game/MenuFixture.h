#pragma once
// The action menu and the inventory screen on the game's own board art, with
// the real entities document and its room objects. The player, the companion
// and the guests are real characters whose clips a test places by hand; a
// frame runs only the components the menu works with, in the dispatcher's order.
#include <gtest/gtest.h>

#include <string>

#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "game/StoryFixture.h"
#include "support/ObjectMarker.h"

namespace menutest {

using com::housecrash::CharacterCreationObject;
using com::housecrash::GameObjClass;
using com::housecrash::NPC;

struct Menu : storytest::Story {
  explicit Menu(int dt = 33) : Story(dt) {
    realDocuments();
    g().InitializeRoomObjects();
    g().pActiveLevel = "Room1";
    g().pOptionsMenuState = "1";
    makePlayer();
    at(player(), 500, 500);
    // Every object of the flat waits far off until a test places one.
    for (const auto& [room, objects] : g().pRoomObject_RegistryList)
      for (const auto& [key, entry] : objects)
        if (hc::DisplayObject* clip = entry.SceneClipName.empty()
                                          ? nullptr
                                          : g().gamemap->getChildByName(entry.SceneClipName))
          at(*clip, -5000, -5000);
    g().InitOptionsMenuButtons();
    g().InitInventoryButtons();
  }

  hc::MovieClip& player() { return *g().pActiveCharacterClassRef->pCharacter_MC; }
  static void at(hc::DisplayObject& clip, double x, double y) {
    clip.x = x;
    clip.y = y;
  }

  com::housecrash::RunningMate& makeMate(double x, double y) {
    CharacterCreationObject record{
        .X = 0, .Y = 0, .Z = 0, .spd = 10, .action = "sf", .mode = "Follow", .type = "Zevavavi"};
    auto* mate = g().CreateCharacter<com::housecrash::RunningMate>(&g(), record);
    g().pRunningMateClassRef = mate;
    at(*mate->pCharacter_MC, x, y);
    return *mate;
  }

  // An active guest of the room whose clip stands at (x, y), with its entity
  // in `state` (generic IDs 2 and 3 share one record).
  NPC& makeGuest(int id, double x, double y, std::string state = "1", std::string room = "Room1") {
    const bool generic = id == 2 || id == 3;
    CharacterCreationObject record{.X = 0,
                                   .Y = 0,
                                   .Z = 0,
                                   .spd = 10,
                                   .action = "sf",
                                   .mode = "Idle",
                                   .type = generic ? "Generic" : "Puzzle",
                                   .subtype = generic ? "Generic01" : "Puzzle01",
                                   .room = std::move(room),
                                   .id = id};
    NPC& guest = *g().CreateCharacter<NPC>(&g(), record);
    guest.pMode = "Active";
    at(*guest.pCharacter_MC, x, y);
    g().pEntity_RegistryList[GameObjClass::EntityKey(id)] = {
        .CurrentState = std::move(state), .Type = "NPC", .Index = 0};
    return guest;
  }

  // A direct child of the room map that stands for an object.
  hc::MovieClip& objectClip(const std::string& name, double x, double y) {
    hc::DisplayObject* found = g().gamemap->getChildByName(name);
    if (!found) {
      auto clip = std::make_shared<hc::MovieClip>();
      clip->name = name;
      found = g().gamemap->addChild(clip);
    }
    at(*found, x, y);
    return *dynamic_cast<hc::MovieClip*>(found);
  }
  void entityState(int id, std::string state) {
    g().pEntity_RegistryList[GameObjClass::EntityKey(id)].CurrentState = std::move(state);
  }

  // One play frame `ms` later: the menu, the bubble, the interpreter, the
  // inventory, in the dispatcher's order.
  void frame(int64_t ms = 33) {
    headless.clock.advance(ms);
    main().gameLoop();
    g().OptionsMenu();
    g().UIChatBubble();
    g().EventSystem();
    g().Inventory();
  }
  // A frame with the hint giver and the tutorial as well, which take the
  // menu's lock from outside.
  void playFrame(int64_t ms = 33) {
    headless.clock.advance(ms);
    main().gameLoop();
    g().OptionsMenu();
    g().UIChatBubble();
    g().ZevavavisHelp();
    g().EventSystem();
    g().Inventory();
    g().Tutorial();
  }
  void frames(int n, int64_t ms = 33) {
    for (int i = 0; i < n; ++i) frame(ms);
  }
  // Frames until the menu reads `state` (at most `limit`); false if never.
  bool frameUntil(std::string_view state, int limit = 200, int64_t ms = 33) {
    for (int i = 0; i < limit && g().pOptionsMenuState != state; ++i) frame(ms);
    return g().pOptionsMenuState == state;
  }
  // Opens the menu on whatever is in reach and runs its first open frame.
  void open() {
    ASSERT_TRUE(frameUntil("4")) << g().pOptionsMenuState;
    frame();
  }
  void press(const char* flag) { g().pMouseActions[flag] = true; }

  hc::MovieClip& panel() { return *main().getChild<hc::MovieClip>("options_menu_bg"); }
  hc::DisplayObject& key(const char* name) { return *panel().getChildByName(name); }
  hc::DisplayObject& logo() { return *main().getChildByName("chatterburg_logo"); }
  hc::MovieClip& marker() { return *hc::test::ObjectMarker(main(), g()); }
  const com::housecrash::ChatBubbleRequest* line(size_t i = 0) {
    return i < g().UIChatBubbleList.size() ? &g().UIChatBubbleList[i] : nullptr;
  }
};

}  // namespace menutest
