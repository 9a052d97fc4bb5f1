#pragma once
// Patience, hints, meters, notices and achievements on the game's own board
// art with silent sounds; each step runs the components of a play frame that
// these tests watch, in the dispatcher's order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/TextField.h"
#include "players/headless/HeadlessGame.h"
#include "support/Records.h"
#include "support/SilentLibrary.h"
#include "support/TempDir.h"

namespace progresstest {

using com::housecrash::GameObjClass;

using hc::test::defineSilentLibrary;

struct Progress {
  explicit Progress(int dt = 33) { start(dt); }

  // A fresh game on the same record folder: what a later run finds.
  void start(int dt = 33) {
    headless.reset();
    headless = std::make_unique<hc::headless::HeadlessGame>(hc::headless::GameConfig{
        .dtMs = dt, .seed = 5, .recordsDir = dir.path, .defineLibrary = defineSilentLibrary});
    main().gotoAndStop("gameboard");
    g().gamemap = main().getChild<hc::MovieClip>("gamemap");
  }
  // Stores a record text as an earlier run left it (before start()).
  void storeRecord(const std::string& name, const std::string& text) {
    hc::test::storeRecord(dir.path, name, text);
  }

  GameObjClass& g() { return headless->main->game(); }
  Main& main() { return *headless->main; }
  int64_t now() { return headless->clock.nowMs(); }
  template <class T = hc::MovieClip>
  T* at(std::string_view name) {
    return main().getChild<T>(name);
  }
  hc::TextField* textOf(std::string_view clip) {
    auto* c = at(clip);
    return c ? c->getChild<hc::TextField>("text") : nullptr;
  }

  // One play frame `ms` later: the bubble, patience and hints, then the notices.
  void step(int64_t ms = 33) {
    headless->clock.advance(ms);
    main().gameLoop();
    g().UIChatBubble();
    g().ZevavavisPatience();
    g().ZevavavisHelp();
    g().HousecrashMeter();
    g().ApartmentMeter();
    g().MessageStatusBox();
    g().ProgressSavedText();
    g().Achievement();
  }
  void steps(int n, int64_t ms = 33) {
    for (int i = 0; i < n; ++i) step(ms);
  }
  // Steps until `done` holds (at most `limit` steps); false if never.
  template <class F>
  bool stepUntil(F done, int limit = 3000, int64_t ms = 33) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step(ms);
    }
    return done();
  }

  // Names of the sounds started since the last call, in order.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    const auto& calls = headless->sound.calls();
    for (size_t i = seenCalls_; i < calls.size(); ++i)
      if (calls[i].kind == hc::RecordingSoundOutput::Kind::Play) out.push_back(calls[i].name);
    seenCalls_ = calls.size();
    return out;
  }

  hc::test::TempDir dir;
  std::unique_ptr<hc::headless::HeadlessGame> headless;

 private:
  size_t seenCalls_ = 0;
};

}  // namespace progresstest
