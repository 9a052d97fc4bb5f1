// Drawing one 640x480 frame through the Cairo painter.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/cairo/CairoPainter.h"
#include "players/headless/HeadlessGame.h"

namespace {

// A busy room's worth of art: `shapes` rects, ellipses and rounded rects in
// clips of 20 (a few clips faded as a whole, a quarter of the shapes
// translucent, some outlined), and `texts` text fields, a third of them
// wrapped over several lines.
void buildScene(hc::Stage& stage, int shapes, int texts) {
  // The fixed seed makes each run build the same scene, so timings of different builds compare
  // like with like.
  uint32_t seed = 2024;
  auto next = [&](int range) {
    // Unsigned arithmetic wraps at 2^32 by definition, which this generator relies on. The low 8
    // bits are dropped because they repeat in short cycles; the remainder then lies in 0 to range
    // - 1, so range must be above zero.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  std::shared_ptr<hc::MovieClip> clip;
  for (int i = 0; i < shapes; ++i) {
    // True for i = 0, so clip is set before the first addChild below uses it.
    if (i % 20 == 0) {
      clip = std::make_shared<hc::MovieClip>();
      clip->x = next(500);
      clip->y = next(360);
      // Picks shapes 40, 140 and 240, each the start of a clip: with 300 shapes, 3 of the 15 clips
      // are faded.
      if (i % 100 == 40) clip->alpha = 0.7;
      stage.root().addChild(clip);
    }
    double x = next(120), y = next(100), w = 10 + next(70), h = 10 + next(70);
    hc::Path path;
    switch (i % 3) {
      case 0:
        path.rect(x, y, w, h);
        break;
      case 1:
        // Centre and radii are half the size, so the ellipse fills the same box a rect would.
        path.ellipse(x + w / 2, y + h / 2, w / 2, h / 2);
        break;
      default:
        path.roundRect(x, y, w, h, 8);
        break;
    }
    auto shape = std::make_shared<hc::Shape>();
    // The largest sum is 0x203040 + 0xcfcfbe = 0xeffffe, so the colour stays within 24 bits.
    hc::Color fill =
        hc::Color::hex(0x203040u + static_cast<uint32_t>(next(0xcfcfbf)), i % 4 == 0 ? 0.6 : 1.0);
    if (i % 5 == 0)
      shape->graphics().fillStroke(std::move(path), fill, {hc::Color::hex(0x101010), 2});
    else
      shape->graphics().fill(std::move(path), fill);
    clip->addChild(shape);
  }
  for (int i = 0; i < texts; ++i) {
    // Wrapped fields are those with i % 3 == 0, so the cast below gives them all alignment 0.
    bool wrapped = i % 3 == 0;
    hc::TextFieldDef def{
        .x = static_cast<double>(next(520)),
        .y = static_cast<double>(next(440)),
        .width = wrapped ? 160.0 : 110.0,
        .height = wrapped ? 60.0 : 20.0,
        .text = wrapped ? "The guests are waiting for the pool to be finished before dinner"
                        : "Score " + std::to_string(next(100000)),
        .size = 10.0 + next(9),
        .color = hc::Color::hex(0xffffff),
        .bold = i % 4 == 0,
        .align = static_cast<hc::TextAlign>(i % 3),
        .wordWrap = wrapped,
        .multiline = wrapped,
    };
    stage.root().addChild(std::make_shared<hc::TextField>(def));
  }
}

void BM_DrawFrame(benchmark::State& state) {
  hc::Stage stage;
  buildScene(stage, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // Scene and canvas are made once, outside the timed loop, so the loop measures repeated drawing
  // and not set-up.
  hc::CairoCanvas canvas;
  for (auto _ : state) {
    hc::renderStage(stage, canvas);
    benchmark::DoNotOptimize(canvas.pixels());
  }
  state.SetLabel(std::to_string(state.range(0)) + " shapes, " + std::to_string(state.range(1)) +
                 " texts");
}
BENCHMARK(BM_DrawFrame)
    ->Args({300, 30})
    ->Args({300, 0})
    ->Args({0, 30})
    ->Unit(benchmark::kMillisecond);

// The game's own stage as it stands after start-up (the title screen).
void BM_DrawGameFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "housecrash-bench-records";
  std::filesystem::create_directories(dir);
  hc::headless::HeadlessGame game({.dtMs = 33, .seed = 7, .recordsDir = dir});
  // 200 frames of 33 ms are 6.6 seconds of game time, spent before timing starts. The loop below
  // never steps the game, so it redraws one unchanging stage.
  game.runFrames(200);
  hc::CairoCanvas canvas;
  for (auto _ : state) {
    hc::renderStage(game.stage, canvas);
    benchmark::DoNotOptimize(canvas.pixels());
  }
}
BENCHMARK(BM_DrawGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
