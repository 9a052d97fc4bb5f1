// Whole frames (logic and drawing) of the game's own scenes, each drawn with
// the rasterisation cache and without it, so the ratio shows in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/LibrarySections.h"
#include "assets/sounds/SoundDefiners.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "platform/cairo/CairoPainter.h"
#include "players/headless/Driver.h"
#include "players/headless/HeadlessGame.h"

namespace {

using hc::headless::HeadlessGame;

// The front-end walk script's road: title at frame 130, Room1 from about 640
// with its greeting over by 790.
constexpr int kTitleFrame = 130;
constexpr int kRoom1Frame = 790;

struct Scene {
  explicit Scene(int frames) {
    auto dir = std::filesystem::temp_directory_path() / "housecrash-bench-records";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    game = std::make_unique<HeadlessGame>(
        hc::headless::GameConfig{.dtMs = 33, .seed = 7, .recordsDir = dir});
    std::ifstream in(std::filesystem::path(HC_SOURCE_DIR) / "tests/game/data/frontend_walk.script");
    std::string error;
    hc::headless::parseScript(in, "frontend_walk.script", script, error);
    size_t next = 0;
    for (int f = 1; f <= frames; ++f) {
      for (; next < script.size() && script[next].frame <= f; ++next)
        hc::headless::deliver(*game, script[next], "frontend_walk.script", error);
      game->runFrame();
    }
  }
  std::unique_ptr<HeadlessGame> game;
  std::vector<hc::headless::ScriptEvent> script;
};

// 49 party guests standing about Room1, four looks, facing both ways.
void addGuests(HeadlessGame& game) {
  auto& g = game.main->game();
  for (int i = 0; i < 49; ++i) {
    com::housecrash::CharacterCreationObject record{
        .X = 120.0 + (i % 7) * 70,
        .Y = 0,
        .Z = 330.0 + (i / 7) * 22,
        .spd = 10,
        .action = i % 2 ? "sf" : "sb",
        .mode = "Idle",
        .type = "Generic",
        .subtype = "Generic0" + std::to_string(1 + i % 4),
        .room = "Room1",
        .id = 200 + i};
    g.CreateCharacter<com::housecrash::NPC>(&g, record);
  }
}

enum class Kind { Title, Room1, Room1Walking, Room1With49Guests };

void drawScene(benchmark::State& state, Kind kind, bool cached) {
  Scene scene(kind == Kind::Title ? kTitleFrame : kRoom1Frame);
  HeadlessGame& game = *scene.game;
  if (kind == Kind::Room1With49Guests) addGuests(game);
  hc::CairoCanvas canvas;
  canvas.painter().setArtCacheEnabled(cached);
  int step = 0;
  for (auto _ : state) {
    // Walking: right and back along the room, the camera following.
    if (kind == Kind::Room1Walking && step % 40 == 0) {
      int key = step % 80 == 0 ? 39 : 37;
      game.stage.keyUp(76 - key);
      game.stage.keyDown(key);
    }
    ++step;
    game.runFrame();
    hc::renderStage(game.stage, canvas);
    benchmark::DoNotOptimize(canvas.pixels());
  }
}

// A fixed run of frames, so the title is measured while it zooms and fades
// (it comes to rest some 400 frames in).
constexpr int kFrames = 300;

// Each scene twice in one run: with the cache, and drawn directly ("Uncached").
[[maybe_unused]] const bool kRegistered = [] {
  const std::pair<const char*, Kind> scenes[] = {{"Room1", Kind::Room1},
                                                 {"Room1Walking", Kind::Room1Walking},
                                                 {"Room1With49Guests", Kind::Room1With49Guests},
                                                 {"Title", Kind::Title}};
  for (const auto& [name, kind] : scenes)
    for (bool cached : {true, false})
      benchmark::RegisterBenchmark(
          (std::string("BM_DrawScene/") + name + (cached ? "" : "Uncached")).c_str(), drawScene,
          kind, cached)
          ->Iterations(kFrames)
          ->Repetitions(5);
  return true;
}();

// From an empty process state to the first frame drawn: the library, the
// game's start-up and the loader's first frame. SoundsFirst makes every sound
// before the game starts (as start-up used to); SoundsOnWorker hands them to
// the worker thread, as the desktop player does. Each run synthesizes afresh.
void BM_StartToFirstFrame(benchmark::State& state, bool soundsFirst) {
  auto dir = std::filesystem::temp_directory_path() / "housecrash-bench-records";
  std::filesystem::create_directories(dir);
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    auto game = std::make_unique<HeadlessGame>(hc::headless::GameConfig{
        .dtMs = 33, .seed = 7, .recordsDir = dir, .defineLibrary = [&](hc::Library& library) {
          hc::assets::defineSynthesizedSounds(library);
          hc::assets::defineFlat(library);
          hc::assets::defineScreens(library);
          if (soundsFirst)
            library.prepareAllSounds();
          else
            library.prepareSoundsInBackground();
        }});
    game->runFrame();
    hc::CairoCanvas canvas;
    hc::renderStage(game->stage, canvas);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    game.reset();  // waits for the worker's sound in hand, outside the time
  }
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, SoundsFirst, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, SoundsOnWorker, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
