#pragma once
// Stand-in art and sounds for the arcade mini-game, plain boxes of the hit
// geometry in com/housecrash/arcade/ArcadeGeometry.h, and a headless game with the
// mini-game opened on the game board the way the front end opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/arcade/ArcadeGeometry.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "players/headless/HeadlessGame.h"
#include "support/TempDir.h"

namespace arcade_test {

namespace geo = com::housecrash::arcade;

// Fixture: always the stand-ins. RealIfPresent: the game's own art and sounds
// where the library has them, the stand-ins only for what is missing.
enum class Art { Fixture, RealIfPresent };

inline const char* const kArcadeSounds[] = {
    "DuvurevuvRetroTitleSnd",    "DuvurevuvRetroMainSnd",      "DuvurevuvRetroPowerUpSnd",
    "DuvurevuvRetroSteelHitSnd", "DuvurevuvRetroWoodBreakSnd", "DuvurevuvRetroWoodCrackSnd"};
inline const char* const kCrateSymbols[] = {
    "DuvurevuvRetroWoodCrateMC", "DuvurevuvRetroStealCrateMC", "DuvurevuvRetroHeadPowerup"};

namespace detail {

inline std::shared_ptr<hc::DisplayObject> box(double x0, double y0, double x1, double y1,
                                              uint32_t rgb) {
  auto s = std::make_shared<hc::Shape>();
  s->graphics().fill(hc::Path().rect(x0, y0, x1 - x0, y1 - y0), hc::Color::hex(rgb));
  return s;
}

inline std::shared_ptr<hc::MovieClip> clipOf(std::shared_ptr<hc::DisplayObject> content,
                                             double x = 0, double y = 0) {
  auto c = std::make_shared<hc::MovieClip>();
  c->addChild(std::move(content));
  c->x = x;
  c->y = y;
  return c;
}

inline std::shared_ptr<hc::DisplayObject> text(hc::TextFieldDef def) {
  def.color = hc::Color::hex(0xf2f2f2);
  return std::make_shared<hc::TextField>(def);
}

inline void stopAt(hc::ClipSymbol& s, int frame) {
  s.frameScripts.push_back({frame, [](hc::MovieClip& c) { c.stop(); }});
}

// Crates: size n on frame n; the animations hold a box of the crate's size so
// the clip has content while it plays; each animation stops on its end frame.
inline hc::ClipSymbol crateSymbol(std::string name, int totalFrames, uint32_t rgb,
                                  std::initializer_list<std::pair<int, int>> animations) {
  hc::ClipSymbol s;
  s.className = std::move(name);
  s.totalFrames = totalFrames;
  for (int n = 1; n <= 5; ++n) {
    double h = geo::kCrateSide[n - 1] / 2;
    s.placements.push_back({"", n, n, [h, rgb] { return box(-h, -h, h, h, rgb); }});
  }
  for (auto [from, to] : animations) {
    s.placements.push_back({"", from, to, [rgb] { return box(-20, -20, 20, 20, rgb ^ 0x404040); }});
    stopAt(s, to);
  }
  return s;
}

inline hc::ClipSymbol heroSymbol() {
  hc::ClipSymbol head;
  head.className = "ArcadeFixtureHeadMC";
  head.totalFrames = 5;
  for (int f = 1; f <= 5; ++f)
    head.placements.push_back(
        {"", f, f, [f] { return box(-16, -100, 16, -66, 0xf0c060 + 0x10 * f); }});
  auto headSymbol = std::make_shared<const hc::ClipSymbol>(std::move(head));

  hc::ClipSymbol hero;
  hero.className = "ArcadeFixtureHeroMC";
  hero.totalFrames = 4;
  const uint32_t colours[] = {0x3aa0ff, 0xff5050, 0xff3030, 0xff1010};
  for (int f = 1; f <= 4; ++f)
    hero.placements.push_back({"", f, f, [c = colours[f - 1]] {
                                 return box(-geo::kHeroHalfWidth, -geo::kHeroHeight,
                                            geo::kHeroHalfWidth, 0, c);
                               }});
  // One placement over all four poses: the head keeps its frame when he is hurt.
  hero.placements.push_back(
      {"head", 1, 4, [headSymbol] { return std::make_shared<hc::MovieClip>(headSymbol); }});
  return hero;
}

inline hc::ClipSymbol screenSymbol() {
  auto hero = std::make_shared<const hc::ClipSymbol>(heroSymbol());
  hc::ClipSymbol s;
  s.className = "ArcadeFixtureScreenMC";
  auto add = [&s](std::string name, std::function<std::shared_ptr<hc::DisplayObject>()> make) {
    s.placements.push_back({std::move(name), 1, 0, std::move(make)});
  };
  add("", [] { return box(0, 0, 640, 480, 0x101020); });
  add("title_logo", [] {
    return text({.x = 0,
                 .y = 100,
                 .width = 640,
                 .height = 60,
                 .text = "ZAPCRATE",
                 .size = 48,
                 .bold = true,
                 .align = hc::TextAlign::Center});
  });
  add("spacebar_text", [] {
    return text({.x = 0,
                 .y = 300,
                 .width = 640,
                 .height = 24,
                 .text = "Press Space",
                 .size = 18,
                 .align = hc::TextAlign::Center});
  });
  add("top_score_title_screen", [] {
    return text(
        {.x = 0, .y = 250, .width = 640, .height = 24, .size = 18, .align = hc::TextAlign::Center});
  });
  add("title_notice", [] {
    return text({.x = 0,
                 .y = 440,
                 .width = 640,
                 .height = 20,
                 .text = "Arcade",
                 .size = 12,
                 .align = hc::TextAlign::Center});
  });
  add("title_zapcrate", [] { return clipOf(box(-30, -100, 30, 0, 0x3aa0ff), 320, 230); });
  add("top_score", [] { return text({.x = 10, .y = 8, .width = 200, .height = 20, .size = 14}); });
  add("time", [] {
    return text(
        {.x = 260, .y = 8, .width = 120, .height = 20, .size = 14, .align = hc::TextAlign::Center});
  });
  add("score", [] {
    return text(
        {.x = 430, .y = 8, .width = 200, .height = 20, .size = 14, .align = hc::TextAlign::Right});
  });
  add("tutorial", [] {
    return text({.x = 60,
                 .y = 180,
                 .width = 520,
                 .height = 60,
                 .size = 20,
                 .align = hc::TextAlign::Center,
                 .multiline = true});
  });
  add("timeup", [] {
    auto banner = clipOf(box(0, 0, 400, 80, 0xc03030), 120, 200);
    banner->addChild(text({.x = 0,
                           .y = 20,
                           .width = 400,
                           .height = 40,
                           .text = "TIME UP",
                           .size = 32,
                           .bold = true,
                           .align = hc::TextAlign::Center}));
    return banner;
  });
  add("zapcrate", [hero] {
    auto z = std::make_shared<hc::MovieClip>(hero);
    z->x = geo::kHeroX;
    z->y = geo::kHeroY;
    return z;
  });
  return s;
}

inline hc::ClipSymbol dpadSymbol() {
  hc::ClipSymbol s;
  s.className = "ArcadeFixtureDpadMC";
  s.totalFrames = 2;
  s.init = [](hc::MovieClip& c) {
    c.x = 20;
    c.y = 340;
  };
  struct Arrow {
    const char* name;
    double x, y;
  };
  for (Arrow a : {Arrow{"dpadleft", 0, 40}, Arrow{"dpadright", 80, 40}, Arrow{"dpadup", 40, 0},
                  Arrow{"dpaddown", 40, 80}})
    s.placements.push_back(
        {a.name, 1, 0, [a] { return clipOf(box(0, 0, 40, 40, 0x909090), a.x, a.y); }});
  return s;
}

inline bool placesInstance(const hc::ClipSymbol& s, std::string_view name) {
  return std::any_of(s.placements.begin(), s.placements.end(),
                     [&](const hc::Placement& p) { return p.name == name; });
}

}  // namespace detail

// The game's library with the arcade's stand-ins added as `art` asks.
inline void defineLibrary(hc::Library& lib, Art art) {
  hc::assets::registerAll(lib);
  const bool fixture = art == Art::Fixture;
  auto silence = [] {
    hc::PcmBuffer pcm;
    pcm.samples.assign(pcm.sampleRate / 10, 0);
    return pcm;
  };
  // The stand-ins are silent, every sound of the game too: synthesizing the
  // music for each of many short games would only cost time.
  if (fixture)
    for (const std::string& name : lib.soundNames()) lib.defineSound(name, silence);
  for (const char* name : kArcadeSounds)
    if (fixture || !lib.hasSound(name)) lib.defineSound(name, silence);
  if (fixture || !lib.hasClip(kCrateSymbols[0]))
    lib.defineClip(
        detail::crateSymbol(kCrateSymbols[0], 136, 0xb07030,
                            {{50, 60}, {70, 80}, {100, 106}, {110, 116}, {120, 126}, {130, 136}}));
  if (fixture || !lib.hasClip(kCrateSymbols[1]))
    lib.defineClip(
        detail::crateSymbol(kCrateSymbols[1], 146, 0x8090a0,
                            {{100, 106}, {110, 116}, {120, 126}, {130, 136}, {140, 146}}));
  if (fixture || !lib.hasClip(kCrateSymbols[2])) {
    hc::ClipSymbol head;
    head.className = kCrateSymbols[2];
    head.placements.push_back({"", 1, 0, [] {
                                 double h = geo::kPowerUpSide / 2;
                                 return detail::box(-h, -h, h, h, 0x40e040);
                               }});
    lib.defineClip(std::move(head));
  }

  hc::ClipSymbol main = *lib.clipSymbol("Main");
  int board = 0;
  for (const hc::FrameLabel& l : main.labels)
    if (l.name == "gameboard") board = l.frame;
  auto replace = [&](std::string_view name, std::shared_ptr<const hc::ClipSymbol> symbol) {
    if (!fixture && detail::placesInstance(main, name)) return;
    std::erase_if(main.placements, [&](const hc::Placement& p) { return p.name == name; });
    main.placements.push_back({std::string(name), board, board,
                               [symbol] { return std::make_shared<hc::MovieClip>(symbol); }});
  };
  // The pad above the screen, as on the board.
  replace("arcadezcr", std::make_shared<const hc::ClipSymbol>(detail::screenSymbol()));
  replace("dpad", std::make_shared<const hc::ClipSymbol>(detail::dpadSymbol()));
  lib.defineClip(std::move(main));
}

// Does the game's own library draw the arcade yet?
inline bool realArtPresent() {
  hc::RecordingSoundOutput out;
  hc::Library lib(out);
  hc::assets::registerAll(lib);
  auto main = lib.clipSymbol("Main");
  return main && detail::placesInstance(*main, "arcadezcr") && lib.hasClip(kCrateSymbols[0]) &&
         lib.hasClip(kCrateSymbols[1]) && lib.hasClip(kCrateSymbols[2]);
}

// A game on the board with the arcade open, as the front end leaves it in
// "MiniGame"; the clock is driven by hand through frameAt.
struct ArcadeGame {
  explicit ArcadeGame(Art art = Art::Fixture, uint64_t seed = 1)
      : headless(hc::headless::GameConfig{
            .dtMs = 33,
            .seed = seed,
            .recordsDir = dir.path,
            .defineLibrary = [art](hc::Library& lib) { defineLibrary(lib, art); }}) {
    // Past the loader to the title, then onto the board.
    for (int i = 0; i < 400 && main().currentFrame() != 3; ++i) headless.runFrame();
    main().gotoAndStop("gameboard");
  }

  com::housecrash::GameObjClass& g() { return headless.main->game(); }
  Main& main() { return *headless.main; }
  com::housecrash::DuvurevuvRetroClass& m() { return *g().pMiniGameObj; }
  hc::MovieClip& screen() { return *dynamic_cast<hc::MovieClip*>(headless.find("arcadezcr")); }
  hc::MovieClip& hero() { return *m().Zapcrate; }
  hc::MovieClip& head() { return *dynamic_cast<hc::MovieClip*>(hero().getChildByName("head")); }
  hc::TextField& field(std::string_view name) {
    return *dynamic_cast<hc::TextField*>(screen().getChildByName(name));
  }
  int64_t now() const { return headless.clock.nowMs(); }

  // What the front end's "InitMiniGame" does.
  com::housecrash::DuvurevuvRetroClass& open(int32_t topScore = -1) {
    g().gGame_Status = "Frontend";
    g().pFrontend_Status = "MiniGame";
    if (auto* black = main().getChildByName("black_screen")) {
      black->x = 800;
      black->alpha = 0;
    }
    screen().visible = true;
    g().pMiniGameObj = std::make_shared<com::housecrash::DuvurevuvRetroClass>(
        &g(), topScore < 0 ? g().pMiniGameTopScore : topScore);
    return m();
  }
  // One frame with the clock at `ms`.
  void frameAt(int64_t ms) {
    headless.clock.set(ms);
    headless.stage.tick(ms);
    headless.sound.update();
  }
  void frameAfter(int64_t dt) { frameAt(now() + dt); }
  void frames(int n, int64_t dt = 33) {
    for (int i = 0; i < n; ++i) frameAfter(dt);
  }
  // Frames on the phase changes from the start of play at t0 to "PH-2", as
  // an ordinary game goes through them.
  void throughPhases(int64_t t0) {
    for (int64_t t : {3001, 10001, 15001, 20001, 30001}) frameAt(t0 + t);
  }
  // 33 ms frames up to the frame of the clean-up (the front end, when it is
  // built, takes over from the next frame on).
  void runToHandBack() {
    for (int i = 0; i < 30 * 130 && !m().finished(); ++i) frameAfter(33);
    ASSERT_TRUE(m().finished());
  }
  // Opens and starts play with the Space key; play starts at the returned clock.
  int64_t start(int32_t topScore = -1) {
    open(topScore);
    headless.stage.keyDown(32);
    frameAfter(33);
    headless.stage.keyUp(32);
    return m().pGameTime;
  }
  // No spawns until released: the interval is never passed.
  void holdSpawner() { m().pGeneratorDelay = std::numeric_limits<int64_t>::max() / 2; }
  void press(std::string_view path) {
    hc::Point p;
    ASSERT_TRUE(headless.centreOf(path, p)) << path;
    headless.stage.pointerDown(p.x, p.y);
  }
  void release(std::string_view path) {
    hc::Point p;
    ASSERT_TRUE(headless.centreOf(path, p)) << path;
    headless.stage.pointerUp(p.x, p.y);
  }
  // The last sound started, or null.
  const hc::RecordingSoundOutput::Call* lastPlay() const {
    const auto& calls = headless.sound.calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->kind == hc::RecordingSoundOutput::Kind::Play) return &*it;
    return nullptr;
  }

  hc::test::TempDir dir;  // before the game, which keeps its records there
  hc::headless::HeadlessGame headless;
};

}  // namespace arcade_test
