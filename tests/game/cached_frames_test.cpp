// Frames drawn through the painter's cache of rasterised art against the same
// frames drawn directly: reused pieces land on whole pixels, zooms and fades
// are served from the nearest steps, and none of that may move or recolour the
// picture by more than one pixel's worth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/TextField.h"
#include "platform/cairo/CairoPainter.h"
#include "players/headless/Driver.h"
#include "players/headless/HeadlessGame.h"
#include "support/TempDir.h"

namespace {

using hc::CairoCanvas;
using hc::headless::HeadlessGame;

// The largest amount (0..255) by which a channel of a pixel in `a` lies
// outside the range of that channel over the 3x3 pixels around it in `b`:
// 0 when every pixel of `a` could be a pixel of `b` moved by at most one.
int beyondOnePixel(CairoCanvas& a, CairoCanvas& b) {
  const int w = a.width(), h = a.height();
  const uint8_t *pa = a.pixels(), *pb = b.pixels();
  auto at = [](const uint8_t* pixels, int stride, int x, int y) {
    return reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * stride)[x];
  };
  int worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t p = at(pa, a.stride(), x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        int v = static_cast<int>((p >> shift) & 0xff), lo = 255, hi = 0;
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, h - 1); ++ny)
          for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, w - 1); ++nx) {
            int n = static_cast<int>((at(pb, b.stride(), nx, ny) >> shift) & 0xff);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
          }
        worst = std::max(worst, std::max(lo - v, v - hi));
      }
    }
  return worst;
}

// Plays the front-end walk script up to `frames`.
void playWalk(HeadlessGame& game, int frames) {
  const char* source = std::getenv("HC_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(std::filesystem::path(source) / "tests/game/data/frontend_walk.script");
  std::vector<hc::headless::ScriptEvent> script;
  std::string error;
  ASSERT_TRUE(hc::headless::parseScript(in, "frontend_walk.script", script, error)) << error;
  size_t next = 0;
  for (int f = 1; f <= frames; ++f) {
    for (; next < script.size() && script[next].frame <= f; ++next)
      ASSERT_TRUE(hc::headless::deliver(game, script[next], "frontend_walk.script", error))
          << error;
    game.runFrame();
  }
}

void show(HeadlessGame& game, const std::string& path, bool on = true) {
  hc::DisplayObject* o = game.find(path);
  ASSERT_NE(o, nullptr) << path;
  o->visible = on;
}

// The search grid as the game lays it out over Room1: boxes at several frames.
void searchGrid(HeadlessGame& game) {
  playWalk(game, 790);
  auto group = std::make_shared<hc::MovieClip>();
  const int frames[] = {1, 30, 90, 1, 12, 1, 75, 1, 1, 1, 30, 1};
  for (int i = 0; i < 12; ++i) {
    auto box = game.library.createClip("SearchGridBox");
    box->gotoAndStop(frames[i]);
    box->x = 65 * (i % 4);
    box->y = 65 * (i / 4);
    group->addChild(box);
  }
  group->x = 180.5;  // off the pixel grid, as a centred layout lands
  group->y = 120;
  game.main->addChild(group);
}

// The arcade's play screen with crates falling at fractional heights.
void arcade(HeadlessGame& game) {
  playWalk(game, 790);
  show(game, "arcadezcr");
  for (const char* n :
       {"title_logo", "spacebar_text", "top_score_title_screen", "title_notice", "title_zapcrate"})
    show(game, std::string("arcadezcr/") + n, false);
  auto* screen = dynamic_cast<hc::MovieClip*>(game.find("arcadezcr"));
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 5; ++i) {
    auto crate = game.library.createClip(i == 2 ? "DuvurevuvRetroStealCrateMC"
                                                : "DuvurevuvRetroWoodCrateMC");
    crate->x = 90 + 105 * i;
    crate->y = 130.37 + 47.5 * i;
    screen->addChild(crate);
  }
}

struct Case {
  const char* name;
  std::function<void(HeadlessGame&)> setUp;
};

const Case kScenes[] = {
    {"title zooming and fading", [](HeadlessGame& g) { playWalk(g, 124); }},
    {"title menu", [](HeadlessGame& g) { playWalk(g, 134); }},
    {"chat bubble typing", [](HeadlessGame& g) { playWalk(g, 175); }},
    {"Room1 standing", [](HeadlessGame& g) { playWalk(g, 780); }},
    {"Room1 walking down", [](HeadlessGame& g) { playWalk(g, 796); }},
    {"search grid", searchGrid},
    {"arcade", arcade},
};

// Antialiased edges and one-pixel lines moved by half a pixel, or resampled
// from a zoom step, change by up to about a seventh of their contrast beyond
// their neighbours; art out of place by two pixels or missing goes far beyond.
constexpr int kTolerance = 64;

TEST(CachedFrames, StayWithinOnePixelOfDirectDrawing) {
  for (const Case& c : kScenes) {
    SCOPED_TRACE(c.name);
    hc::test::TempDir dir;
    HeadlessGame game({.dtMs = 33, .seed = 3, .recordsDir = dir.path});
    c.setUp(game);
    // Frames go on while the cache fills: pieces are kept from the second
    // sight on, and a zoom or fade moves through its steps.
    CairoCanvas cached, direct;
    direct.painter().setArtCacheEnabled(false);
    for (int i = 0; i < 12; ++i) {
      game.runFrame();
      hc::renderStage(game.stage, cached);
    }
    hc::renderStage(game.stage, direct);
    EXPECT_GT(cached.painter().artCacheStats().hits, 0u);
    EXPECT_LE(beyondOnePixel(cached, direct), kTolerance);
    EXPECT_LE(beyondOnePixel(direct, cached), kTolerance);
    // The same frame again: everything that can be is drawn from the cache.
    hc::renderStage(game.stage, cached);
    EXPECT_LE(beyondOnePixel(cached, direct), kTolerance);
    EXPECT_LE(beyondOnePixel(direct, cached), kTolerance);
  }
}

// The measure itself: the same frame drawn two pixels off is caught.
TEST(CachedFrames, TwoPixelsOffIsBeyondTheTolerance) {
  hc::test::TempDir dir;
  HeadlessGame game({.dtMs = 33, .seed = 3, .recordsDir = dir.path});
  playWalk(game, 780);
  CairoCanvas here, moved;
  hc::renderStage(game.stage, here);
  game.main->x += 2;
  hc::renderStage(game.stage, moved);
  EXPECT_GT(beyondOnePixel(moved, here), kTolerance);
}

}  // namespace
