// Random play: a seeded stream of plausible input on the real game, on a
// phone-like platform so that activation and deactivation count too. It fails
// on any assert or exception (and, in the sanitizer build, any report), and on
// states the game must never reach. HC_SOAK_FRAMES and HC_SOAK_SEED set the
// length and the seed (scripts/soak.sh runs long ones).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "platform/FileRecordBackend.h"
#include "platform/Platform.h"
#include "support/TempDir.h"

using com::housecrash::GameObjClass;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kDefaultFrames = 50000;  // the sanitizer build runs about 5 times slower
#else
constexpr int64_t kDefaultFrames = 200000;
#endif

int64_t EnvNumber(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

// The game on an ARM platform with its records in a fresh folder.
struct Phone {
  Phone() : files(dir.path), records(files) {
    services.architecture = "ARM";
    hc::assets::registerAll(library);
    main = startGame(platform);
  }
  ~Phone() {
    if (main && main->parent()) main->parent()->removeChild(main.get());
    main.reset();
    files.waitIdle();
  }
  GameObjClass& g() { return main->game(); }

  hc::test::TempDir dir;
  hc::ManualClock clock;
  hc::SeededRandom random{1};
  hc::Stage stage;
  hc::RecordingSoundOutput sound{&clock};
  hc::Library library{sound};
  hc::FileRecordBackend files;
  hc::RecordStore records;
  hc::RecordingServices services;
  hc::NullAds ads;
  hc::Platform platform{clock, random, stage, library, sound, records, services, ads};
  std::shared_ptr<Main> main;
};

// Every visible object that takes presses: the buttons of whatever screen shows.
void Clickable(hc::DisplayObject& object, std::vector<hc::DisplayObject*>& out) {
  if (!object.visible) return;
  using hc::PointerEventType;
  if (object.hasEventListener(PointerEventType::Down) ||
      object.hasEventListener(PointerEventType::Up) ||
      object.hasEventListener(PointerEventType::Click))
    out.push_back(&object);
  if (auto* container = dynamic_cast<hc::DisplayObjectContainer*>(&object))
    for (const auto& child : container->children()) Clickable(*child, out);
}

// Something that will give movement back by itself, or wants input to do so.
bool SomethingHoldsThePlayer(GameObjClass& g) {
  if (g.pEventActive || g.UIChatBubbleState != "1" || !g.pSearchGridState.empty() ||
      !g.pInventoryState.empty() || g.pZevavavisHelpState != "1")
    return true;
  if (!g.pOptionsMenuState.empty() && g.pOptionsMenuState != "1") return true;
  for (const com::housecrash::NPC* guest : g.pNPC_Registry_List)
    if (guest->pMode == "PunchedOut" || guest->pMode == "TossedOut") return true;
  return false;
}

std::string State(const GameObjClass& g) {
  nlohmann::json state;
  g.DumpState(state);
  return state.dump(1);
}

}  // namespace

TEST(Soak, RandomPlayNeverBreaksTheGame) {
  const int64_t frames = EnvNumber("HC_SOAK_FRAMES", kDefaultFrames);
  const auto seed = static_cast<uint64_t>(EnvNumber("HC_SOAK_SEED", 1));
  Phone phone;
  GameObjClass& g = phone.g();
  hc::Stage& stage = phone.stage;
  std::mt19937_64 rng(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
  auto pick = [&](int n) { return std::uniform_int_distribution<>(0, n - 1)(rng); };

  // Arrows, Space, Enter, V.
  const int keys[] = {37, 38, 39, 40, 32, 13, 86};
  std::vector<int> held;
  bool active = true;
  int64_t lockedSinceMs = -1;
  size_t mostObjects = 0;
  size_t objectsAtFirstCount = 0;
  int64_t playFrames = 0;
  std::set<std::string> rooms, states;

  for (int64_t f = 1; f <= frames; ++f) {
    // Input between frames, as the players deliver it.
    if (chance(0.08)) {
      const int key = keys[pick(std::size(keys))];
      stage.keyDown(key);
      held.push_back(key);
    }
    if (!held.empty() && chance(0.1)) {
      const size_t i = pick(static_cast<int>(held.size()));
      stage.keyUp(held[i]);
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (chance(0.05)) {
      std::vector<hc::DisplayObject*> targets;
      Clickable(stage.root(), targets);
      if (!targets.empty()) {
        hc::Point p =
            targets[pick(static_cast<int>(targets.size()))]->getBounds(&stage.root()).centre();
        stage.pointerDown(p.x, p.y);
        if (chance(0.9)) stage.pointerUp(p.x, p.y);
      }
    }
    if (chance(0.01)) {
      const double x = pick(hc::Stage::kWidth), y = pick(hc::Stage::kHeight);
      stage.pointerDown(x, y);
      stage.pointerUp(x, y);
    }
    if (chance(0.0005)) {
      active ? phone.services.deliverDeactivate() : phone.services.deliverActivate();
      active = !active;
    }
    // Mostly smooth frames, now and then a slow one, up to a second.
    const int dt = chance(0.9) ? 1 + pick(50) : 1 + pick(1000);
    phone.clock.advance(dt);
    stage.tick(phone.clock.nowMs());
    phone.sound.update();
    ASSERT_FALSE(testing::Test::HasFailure()) << "frame " << f;
    playFrames += g.gGame_Status == "GameMap";
    states.insert(g.pFrontend_Status);
    if (g.gGame_Status == "GameMap") rooms.insert(g.pActiveLevel);

    // A front-end state whose step never runs.
    ASSERT_FALSE(g.gGame_Status == "GameMap" && g.pFrontend_Status != "GameMap")
        << "frame " << f << ": play with the front end in " << g.pFrontend_Status << "\n"
        << State(g);
    ASSERT_FALSE(g.gGame_Status == "Frontend" && g.pFrontend_Status == "GameMap")
        << "frame " << f << ": the front end waits in GameMap outside play\n"
        << State(g);
    // Movement locked with nothing left that would free it.
    const bool stuck =
        g.gGame_Status == "GameMap" && g.pLock_UserInput && !SomethingHoldsThePlayer(g);
    if (!stuck)
      lockedSinceMs = -1;
    else if (lockedSinceMs < 0)
      lockedSinceMs = phone.clock.nowMs();
    ASSERT_FALSE(lockedSinceMs >= 0 && phone.clock.nowMs() - lockedSinceMs > 60000)
        << "frame " << f << ": movement locked for a minute with nothing to free it\n"
        << State(g);
    // A frame's work follows the size of the display tree; a runaway one
    // (a million clips) shows there without reading any clock.
    if (f % 100 == 0) {
      size_t objects = 0;
      std::function<void(const hc::DisplayObject&)> count = [&](const hc::DisplayObject& o) {
        ++objects;
        if (auto* c = dynamic_cast<const hc::DisplayObjectContainer*>(&o))
          for (const auto& child : c->children()) count(*child);
      };
      count(stage.root());
      if (objectsAtFirstCount == 0) objectsAtFirstCount = objects;
      mostObjects = std::max(mostObjects, objects);
      ASSERT_LT(objects, 20 * objectsAtFirstCount)
          << "frame " << f << ": the display tree keeps growing";
    }
  }
  // What the run reached, to judge how far random input gets.
  std::printf(
      "soak: %lld frames, seed %llu, %lld in play, %zu rooms, %zu front-end states, "
      "display tree up to %zu objects (%zu at frame 100)\n",
      static_cast<long long>(frames), static_cast<unsigned long long>(seed),
      static_cast<long long>(playFrames), rooms.size(), states.size(), mostObjects,
      objectsAtFirstCount);
}
