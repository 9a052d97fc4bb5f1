// Cost of synthesizing the sound library: all of it, the sixteen sounds the
// game object makes at start-up, and the larger kinds alone. Each iteration
// synthesizes afresh (the game's definer would serve later ones from the
// process's copy).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/sounds/SoundDefiners.h"
#include "platform/Library.h"
#include "platform/Sound.h"

namespace {

void synthesize(benchmark::State& state, const std::vector<std::string>& names) {
  hc::RecordingSoundOutput out;
  double seconds = 0;
  for (auto _ : state) {
    hc::Library library(out);
    hc::assets::defineSynthesizedSounds(library);
    if (names.empty()) {
      library.prepareAllSounds();
    } else {
      for (const std::string& name : names) benchmark::DoNotOptimize(library.createSound(name));
    }
    state.PauseTiming();
    seconds = 0;
    for (const std::string& name : library.soundNames())
      if (names.empty() || std::find(names.begin(), names.end(), name) != names.end())
        seconds += library.createSound(name)->lengthMs() / 1000;
    state.ResumeTiming();
  }
  state.counters["audio_s"] = seconds;
}

void BM_SynthesizeWholeLibrary(benchmark::State& state) {
  synthesize(state, {});
}
BENCHMARK(BM_SynthesizeWholeLibrary)->Unit(benchmark::kMillisecond);

// What the game object's constructor pays: six tunes, the chase and nine voices.
void BM_SynthesizeStartupSounds(benchmark::State& state) {
  synthesize(state, {"TitleScreenMusicSnd", "RoomTheme1MusicSnd", "RoomTheme2MusicSnd",
                     "RoomTheme3MusicSnd", "RoomTheme4MusicSnd", "EndingMusicSnd", "ChaseMusicSnd",
                     "NormalChatter1Snd", "MaleChatter1Snd", "MaleChatter1bSnd", "MaleChatter1cSnd",
                     "MaleChatter1dSnd", "FemaleChatter1Snd", "FemaleChatter1bSnd",
                     "FemaleChatter1cSnd", "FemaleChatter1dSnd"});
}
BENCHMARK(BM_SynthesizeStartupSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOneTune(benchmark::State& state) {
  synthesize(state, {"RoomTheme1MusicSnd"});
}
BENCHMARK(BM_SynthesizeOneTune)->Unit(benchmark::kMillisecond);

void BM_SynthesizeOneVoice(benchmark::State& state) {
  synthesize(state, {"MaleChatter1Snd"});
}
BENCHMARK(BM_SynthesizeOneVoice)->Unit(benchmark::kMillisecond);

}  // namespace
