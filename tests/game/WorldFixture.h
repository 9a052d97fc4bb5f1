#pragma once
// A small flat for the world tests: the game's own library with the room map,
// the collision clips and the character clips replaced by plain boxes, so a
// test places walls and teleports exactly where its case needs them.
#include <gtest/gtest.h>

#include <string>

#include "Main.h"
#include "assets/Assets.h"
#include "assets/LibrarySections.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/world/TeleportRoutes.h"
#include "platform/Shape.h"
#include "players/headless/HeadlessGame.h"
#include "support/SilentLibrary.h"
#include "support/TempDir.h"

namespace worldtest {

using com::housecrash::CharacterCreationObject;
using com::housecrash::ClientCharacter;
using com::housecrash::GameObjClass;

inline const char* const kRooms[] = {"Hallway",      "Room1",      "HallwayRoom1",  "GuestRoom1",
                                     "GuestRoom2",   "GuestRoom3", "MasterBedroom", "MasterBath",
                                     "HallwayRoom2", "GameRoom",   "HalfBath",      "Kitchen"};

inline std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

inline std::shared_ptr<hc::Shape> box(double x, double y, double w, double h) {
  auto s = std::make_shared<hc::Shape>();
  s->graphics().fill(hc::Path().rect(x, y, w, h), hc::Color::hex(0x808080));
  return s;
}

// A clip holding one box.
inline std::shared_ptr<hc::MovieClip> boxClip(double x, double y, double w, double h) {
  auto clip = std::make_shared<hc::MovieClip>();
  clip->addChild(box(x, y, w, h));
  return clip;
}

inline void defineWorldFixture(hc::Library& lib) {
  // Silent sounds: the world needs none, and making the music takes long.
  hc::test::defineSilentLibrary(lib);

  hc::ClipSymbol map;
  map.className = std::string(hc::assets::kGameMapSymbol);
  for (const char* room : kRooms) {
    std::string name = lower(room) + "_bg";
    map.placements.push_back({name, 1, 0, [] { return boxClip(0, 0, 1400, 1000); }});
  }
  // Teleports wait far off the map until a test puts one where it needs it.
  for (const auto& route : com::housecrash::world::TeleportRoutes()) {
    map.placements.push_back({std::string(route.clip), 1, 0, [] {
                                auto t = boxClip(0, 0, 40, 40);
                                t->x = -5000;
                                t->y = -5000;
                                return t;
                              }});
  }
  lib.defineClip(std::move(map));

  for (const char* room : kRooms) {
    hc::ClipSymbol walls;
    walls.className = hc::assets::collisionMapSymbol(lower(room) + "_collis_map");
    lib.defineClip(std::move(walls));
  }

  hc::ClipSymbol ruro;
  ruro.className = "MainCharacterMC";
  ruro.totalFrames = 105;
  ruro.placements.push_back({"", 1, 0, [] { return box(-15, -40, 30, 60); }});
  lib.defineClip(std::move(ruro));

  hc::ClipSymbol shadow;
  shadow.className = "CharShadowSceneClip";
  shadow.placements.push_back({"", 1, 0, [] { return box(-20, -6, 40, 12); }});
  lib.defineClip(std::move(shadow));
}

// The headless game on the fixture, standing on the game board.
struct World {
  explicit World(int dt = 33)
      : headless(hc::headless::GameConfig{
            .dtMs = dt, .seed = 3, .recordsDir = dir.path, .defineLibrary = defineWorldFixture}) {
    main().gotoAndStop("gameboard");
    g().gamemap = ensureChild("gamemap", [] {
      auto m = std::make_shared<hc::MovieClip>();
      return m;
    });
    for (const char* room : kRooms)
      ensureChild(lower(room) + "_collis_map", [] { return std::make_shared<hc::MovieClip>(); });
    ensureChild("dpad", [] {
      hc::ClipSymbol pad;
      pad.className = "FixtureDpad";
      pad.totalFrames = 2;
      const char* arrows[] = {"dpadleft", "dpadright", "dpadup", "dpaddown"};
      for (int i = 0; i < 4; ++i)
        pad.placements.push_back({arrows[i], 1, 0, [i] { return boxClip(i * 30, 0, 25, 25); }});
      auto d = std::make_shared<hc::MovieClip>(std::make_shared<const hc::ClipSymbol>(pad));
      return d;
    });
  }

  GameObjClass& g() { return headless.main->game(); }
  Main& main() { return *headless.main; }
  hc::MovieClip& map() { return *g().gamemap; }
  hc::MovieClip* dpad() { return main().getChild<hc::MovieClip>("dpad"); }
  hc::MovieClip* walls(const std::string& room) {
    return main().getChild<hc::MovieClip>(lower(room) + "_collis_map");
  }
  hc::DisplayObject* teleport(const std::string& name) { return map().getChildByName(name); }

  // What room entry does: the room's collision clip and teleports take effect.
  void enterRoom(const std::string& room) {
    g().pActiveLevel = room;
    g().pActiveCollisionMap = walls(room);
    g().pActiveTeleportList.clear();
    for (const auto& route : com::housecrash::world::TeleportRoutes())
      if (route.room == room) g().pActiveTeleportList.push_back(teleport(std::string(route.clip)));
  }

  // The player as board set-up makes him.
  ClientCharacter& makePlayer(double x = 280, double z = 375, std::string action = "sf") {
    CharacterCreationObject record{.X = x,
                                   .Y = 0,
                                   .Z = z,
                                   .spd = 10,
                                   .action = std::move(action),
                                   .mode = "stand",
                                   .type = "Human",
                                   .theme = "Ruro"};
    ClientCharacter* p = g().CreateCharacter<ClientCharacter>(&g(), record);
    g().pActiveCharacterClassRef = p;
    return *p;
  }

  // A wall in map coordinates in the active room's collision clip.
  void addWall(double x, double y, double w, double h) {
    static_cast<hc::MovieClip*>(g().pActiveCollisionMap.get())->addChild(box(x, y, w, h));
  }

  // Puts a teleport clip so that it covers the map box (x, y, w, h).
  void placeTeleport(const std::string& name, double x, double y, double w = 40, double h = 40) {
    hc::DisplayObject* t = teleport(name);
    ASSERT_NE(t, nullptr) << name;
    t->x = x;
    t->y = y;
    t->scaleX = w / 40;
    t->scaleY = h / 40;
  }

  void play() { g().gGame_Status = "GameMap"; }
  void frame() { headless.runFrame(); }
  void frames(int n) { headless.runFrames(n); }

  hc::test::TempDir dir;
  hc::headless::HeadlessGame headless;

 private:
  template <class Make>
  hc::MovieClip* ensureChild(const std::string& name, Make make) {
    if (auto* found = main().getChild<hc::MovieClip>(name)) return found;
    auto made = make();
    made->name = name;
    main().addChild(made);
    return made.get();
  }
};

}  // namespace worldtest
