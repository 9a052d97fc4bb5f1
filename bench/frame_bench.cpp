// One dispatcher frame of the running game, on the headless platform.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "com/housecrash/GameObjClass.h"
#include "players/headless/HeadlessGame.h"

namespace {

void BM_DispatcherFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "housecrash-bench-records";
  std::filesystem::create_directories(dir);
  hc::headless::HeadlessGame game({.dtMs = 33, .seed = 7, .recordsDir = dir});
  game.runFrames(200);  // past the loader, on the title
  for (auto _ : state) game.runFrame();
  state.SetLabel(game.main->game().pFrontend_Status);
}
BENCHMARK(BM_DispatcherFrame);

// The play components' dispatch alone, as every play frame runs it.
void BM_GameMapDispatch(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "housecrash-bench-records";
  std::filesystem::create_directories(dir);
  hc::headless::HeadlessGame game({.dtMs = 33, .seed = 7, .recordsDir = dir});
  game.runFrames(200);
  game.main->game().gGame_Status = "GameMap";
  for (auto _ : state) game.runFrame();
}
BENCHMARK(BM_GameMapDispatch);

}  // namespace
