#pragma once
// The game with its own library on the headless player, driven to the title
// screen or onto the board the way the player gets there, with helpers to
// press clips.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/RunningMate.h"
#include "platform/Debug.h"
#include "platform/TextField.h"
#include "players/headless/HeadlessGame.h"
#include "support/Records.h"
#include "support/TempDir.h"

namespace fronttest {

using com::housecrash::GameObjClass;

struct Front {
  explicit Front(int dt = 33, bool fakeAds = false) : dt(dt), fakeAds(fakeAds) {}

  // Stores a record as an earlier run left it (before start()).
  void storeRecord(const std::string& name, const std::string& text) {
    hc::test::storeRecord(dir.path, name, text);
  }

  void start(uint64_t seed = 1) {
    game = std::make_unique<hc::headless::HeadlessGame>(hc::headless::GameConfig{
        .dtMs = dt, .seed = seed, .recordsDir = dir.path, .fakeAds = fakeAds});
  }

  GameObjClass& g() { return game->main->game(); }
  Main& main() { return *game->main; }
  hc::DisplayObject* at(std::string_view path) { return game->find(path); }
  hc::MovieClip* clip(std::string_view path) { return dynamic_cast<hc::MovieClip*>(at(path)); }
  const std::string& state() { return g().pFrontend_Status; }
  void frame() { game->runFrame(); }
  void frames(int n) { game->runFrames(n); }

  // Runs frames until the front end stands in `status` (at most `limit`).
  bool runUntil(std::string_view status, int limit = 2000) {
    for (int i = 0; i < limit && state() != status; ++i) frame();
    return state() == status;
  }
  void toTitle() { ASSERT_TRUE(runUntil("preTitleScreen-1-4")) << state(); }

  // A press and a release on the centre of the clip, as a tap makes them.
  void tap(std::string_view path) {
    hc::Point p;
    ASSERT_TRUE(game->centreOf(path, p)) << path;
    game->stage.pointerDown(p.x, p.y);
    game->stage.pointerUp(p.x, p.y);
  }
  // The router's handler for one event on a clip, as the stage routes it.
  void route(hc::DisplayObject* on, hc::PointerEventType type = hc::PointerEventType::Down) {
    ASSERT_NE(on, nullptr);
    hc::PointerEvent e{type, on->shared_from_this(), on};
    g().GeneralButtonBehavior(e);
  }

  // Title, Play, New Game, then frames until play starts.
  void toPlay() {
    toTitle();
    tap("play_button");
    tap("newgame_button");
    ASSERT_TRUE(runUntil("GameMap")) << state();
  }

  // What the music channel plays, as the headless output heard it.
  std::string musicName() {
    return g().pSoundChannel1 ? game->sound.nameOf(g().pSoundChannel1.id()) : "";
  }
  double musicVolume() { return game->sound.volumeOf(g().pSoundChannel1.id()); }
  bool musicPlaying() { return g().pSoundChannel1.isPlaying(); }

  int dt;
  bool fakeAds;
  hc::test::TempDir dir;
  std::unique_ptr<hc::headless::HeadlessGame> game;
};

}  // namespace fronttest
