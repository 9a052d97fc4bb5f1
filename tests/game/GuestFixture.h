#pragma once
// The world fixture with the companion and party guests: the game's own
// character clips for them, the player as a plain box, silent sounds that the
// recording output still logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "game/WorldFixture.h"

namespace guesttest {

using com::housecrash::CharacterCreationObject;
using com::housecrash::ClientCharacter;
using com::housecrash::GameObjClass;
using com::housecrash::NPC;
using com::housecrash::RunningMate;
using worldtest::World;

struct Guests : World {
  Guests() {
    g().pActiveLevel = "Room1";
    enterRoom("Room1");
  }

  // The companion as board set-up makes her.
  RunningMate& makeMate(double x = 280, double z = 325) {
    CharacterCreationObject record{
        .X = x, .Y = 0, .Z = z, .spd = 10, .action = "sf", .mode = "Follow", .type = "Zevavavi"};
    return *g().CreateCharacter<RunningMate>(&g(), record);
  }

  // A guest as the roster makes one.
  NPC& makeGuest(int id, std::string subtype, std::string room, double x = 400, double z = 400,
                 std::string action = "sf") {
    const bool generic = subtype.starts_with("Generic");
    CharacterCreationObject record{.X = x,
                                   .Y = 0,
                                   .Z = z,
                                   .spd = 10,
                                   .action = std::move(action),
                                   .mode = "Idle",
                                   .type = generic ? "Generic" : "Puzzle",
                                   .subtype = std::move(subtype),
                                   .room = std::move(room),
                                   .id = id};
    return *g().CreateCharacter<NPC>(&g(), record);
  }

  // Frames until `done` holds (at most `limit`); the number run.
  template <class Done>
  int framesUntil(Done done, int limit = 400) {
    int n = 0;
    while (!done() && n < limit) {
      frame();
      ++n;
    }
    return n;
  }

  int64_t now() const { return headless.clock.nowMs(); }

  // The sounds started since the last clear, by class name and volume.
  std::vector<std::pair<std::string, double>> plays() const {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& c : headless.sound.calls())
      if (c.kind == hc::RecordingSoundOutput::Kind::Play) out.emplace_back(c.name, c.volume);
    return out;
  }
};

}  // namespace guesttest
