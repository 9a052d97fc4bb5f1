#pragma once
// The whole game on the headless platform, with its records in a fresh folder.
#include "com/housecrash/GameObjClass.h"
#include "players/headless/HeadlessGame.h"
#include "support/TempDir.h"

namespace hc::test {

struct Game {
  explicit Game(int dtMs = 33, uint64_t seed = 1)
      : headless(headless::GameConfig{.dtMs = dtMs, .seed = seed, .recordsDir = dir.path}) {}
  com::housecrash::GameObjClass& g() { return headless.main->game(); }
  ::Main& main() { return *headless.main; }
  void down(int code) { headless.stage.keyDown(code); }
  void up(int code) { headless.stage.keyUp(code); }

  TempDir dir;  // before the game: its records live here
  headless::HeadlessGame headless;
};

}  // namespace hc::test
