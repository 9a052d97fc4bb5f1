// The story documents and the interpreter: parsing both documents (every
// board set-up parses them afresh), one executed phase, one waiting frame and
// one typing frame of the bubble.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/StoryEventsXML.h"
#include "players/headless/HeadlessGame.h"

namespace {

using com::housecrash::GameObjClass;

void BM_ParseStoryDocuments(benchmark::State& state) {
  com::housecrash::StoryEventsXML events;
  com::housecrash::StoryEntitiesXML entities;
  for (auto _ : state) {
    auto a = events.TheStoryEventsXML();
    auto b = entities.TheStoryEntitiesXML();
    benchmark::DoNotOptimize(a.get());
    benchmark::DoNotOptimize(b.get());
  }
}
BENCHMARK(BM_ParseStoryDocuments)->Unit(benchmark::kMicrosecond);

struct Board {
  Board()
      : game({.dtMs = 33, .seed = 7, .recordsDir = dir(), .defineLibrary = [](hc::Library& lib) {
                hc::assets::registerAll(lib);
                for (const std::string& n : lib.soundNames()) lib.defineSound(n, {});
              }}) {
    game.main->gotoAndStop("gameboard");
    g().gamemap = game.main->getChild<hc::MovieClip>("gamemap");
    g().GetEventsXML();
    g().GetStoryEntitiesXML();
    g().InitializeRoomObjects();
  }
  static std::filesystem::path dir() {
    auto d = std::filesystem::temp_directory_path() / "housecrash-bench-records";
    std::filesystem::create_directories(d);
    return d;
  }
  GameObjClass& g() { return game.main->game(); }
  hc::headless::HeadlessGame game;
};

// A cleaning event's state-change phase: the event is found again at each
// start, the phase walks the entities for the changed one.
void BM_EventPhaseExecuted(benchmark::State& state) {
  Board b;
  GameObjClass& g = b.g();
  for (auto _ : state) {
    g.InitiateEvent(400008);
    g.EventSystem();  // phase 0: a line
    g.pEventPhaseAction = "Execute";
    g.pEventPhasePointer = 1;
    g.EventSystem();  // phase 1: the state change
    g.UIChatBubbleList.clear();
  }
}
BENCHMARK(BM_EventPhaseExecuted)->Unit(benchmark::kMicrosecond);

// A frame in which the running event only waits.
void BM_EventWaitFrame(benchmark::State& state) {
  Board b;
  GameObjClass& g = b.g();
  g.InitiateEvent(300000);
  g.EventSystem();
  for (auto _ : state) g.EventSystem();
}
BENCHMARK(BM_EventWaitFrame);

// A typing frame of the bubble (a character every frame).
void BM_ChatBubbleTypingFrame(benchmark::State& state) {
  Board b;
  GameObjClass& g = b.g();
  g.InitiateUIChatBubble("Ruro", std::string(100000, 'x'), std::nullopt, "None", false, false);
  for (int i = 0; i < 20 && g.UIChatBubbleState != "3"; ++i) {
    b.game.clock.advance(33);
    b.game.main->gameLoop();
    g.UIChatBubble();
  }
  for (auto _ : state) {
    b.game.clock.advance(33);
    g.UIChatBubble();
  }
}
BENCHMARK(BM_ChatBubbleTypingFrame);

}  // namespace
