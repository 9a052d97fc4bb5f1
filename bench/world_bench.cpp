// A play frame with the flat's full cast: the player walking with collision,
// 49 more characters moving and animating, and the depth sort over all 50.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Main.h"
#include "assets/Assets.h"
#include "assets/LibrarySections.h"
#include "com/housecrash/CharacterClass.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Shape.h"
#include "players/headless/HeadlessGame.h"

namespace {

using com::housecrash::CharacterClass;
using com::housecrash::ClientCharacter;
using com::housecrash::GameObjClass;

// The offset goes into the path itself, so the rect is placed relative to the shape's origin.
std::shared_ptr<hc::Shape> box(double x, double y, double w, double h) {
  auto s = std::make_shared<hc::Shape>();
  s->graphics().fill(hc::Path().rect(x, y, w, h), hc::Color::hex(0x808080));
  return s;
}

// Builds a stand-alone flat of plain boxes. Sounds get empty definitions, since the frame time is
// the subject here.
void defineBenchFlat(hc::Library& lib) {
  hc::assets::registerAll(lib);
  for (const std::string& name : lib.soundNames()) lib.defineSound(name, {});
  hc::ClipSymbol map;
  map.className = std::string(hc::assets::kGameMapSymbol);
  map.placements.push_back({"room1_bg", 1, 0, [] {
                              auto bg = std::make_shared<hc::MovieClip>();
                              bg->addChild(box(0, 0, 1400, 1000));
                              return bg;
                            }});
  lib.defineClip(std::move(map));
  hc::ClipSymbol body;
  body.className = "MainCharacterMC";
  body.totalFrames = 105;
  body.placements.push_back({"", 1, 0, [] { return box(-15, -40, 30, 60); }});
  // Passed without a move because body is used again: the guest symbol below has the same 105
  // frames and box under another name, and that last use may move it.
  lib.defineClip(body);
  body.className = "BenchGuestMC";
  lib.defineClip(std::move(body));
  hc::ClipSymbol shadow;
  shadow.className = "CharShadowSceneClip";
  shadow.placements.push_back({"", 1, 0, [] { return box(-20, -6, 40, 12); }});
  lib.defineClip(std::move(shadow));
}

// Walks up and down the room without collision, as guests on their way out do.
class Walker : public CharacterClass {
 public:
  // The clip is created before AddClipToMap and the shadow set-up, and the position is set before
  // the first frame. Both the registry entry and the frame callback hold a raw this, so a Walker
  // must stay alive as long as either can be used.
  Walker(GameObjClass& game, double x, double z, double speed)
      : CharacterClass(game), speed_(speed) {
    game.pDisplay_Registry_List.push_back(this);
    pCharacter_MC = game.platform().library.createClip("BenchGuestMC");
    AddClipToMap();
    initShadowSceneClipAttributes();
    pAction = "wf";
    SetWorldPosition(x, 0, z);
    StartFrameCallback([this] {
      if (gGameObj->gGame_Status != "GameMap") return;
      // Sets the sign instead of flipping it, so a walker still past the limit on the next frame
      // keeps heading back. At speed 3 and depth 801 the speed becomes -3 and the next depth is
      // 798.
      if (pWorldZ > 800) speed_ = -std::abs(speed_);
      if (pWorldZ < 200) speed_ = std::abs(speed_);
      pAction = speed_ > 0 ? "wf" : "wb";
      WorldTranslate(0, 0, speed_, false);
      Animate();
    });
  }

 private:
  // The sign is the direction: positive walks to greater depth with "wf", negative back with "wb".
  double speed_;
};

// A running board with the player, 49 walkers and a collision map, already warmed up when the
// constructor returns.
struct BenchWorld {
  BenchWorld() {
    dir = std::filesystem::temp_directory_path() / "housecrash-bench-world";
    std::filesystem::create_directories(dir);
    game = std::make_unique<hc::headless::HeadlessGame>(hc::headless::GameConfig{
        .dtMs = 33, .seed = 5, .recordsDir = dir, .defineLibrary = defineBenchFlat});
    Main& main = *game->main;
    main.gotoAndStop("gameboard");
    GameObjClass& g = main.game();
    g.gamemap = main.getChild<hc::MovieClip>("gamemap");
    // Puts an empty map in place when the gameboard frame has none. The game gets a raw pointer,
    // so the clip must stay a child of main.
    if (!g.gamemap) {
      auto m = std::make_shared<hc::MovieClip>();
      m->name = "gamemap";
      main.addChild(m);
      g.gamemap = m.get();
    }
    auto walls = std::make_shared<hc::MovieClip>();
    walls->name = "room1_collis_map";
    // Twelve pillars in three staggered rows: i = 4 stands at x 460, y 350 and i = 11 at x 1090, y
    // 550.
    for (int i = 0; i < 12; ++i) walls->addChild(box(100 + i * 90, 150 + (i % 3) * 200, 40, 40));
    walls->addChild(box(1100, 0, 60, 1000));
    walls->addChild(box(60, 0, 40, 1000));
    walls->addChild(box(60, 900, 1100, 60));
    main.addChild(walls);
    g.pActiveLevel = "Room1";
    // A raw pointer again: walls goes out of scope here, and main's child list keeps the clip
    // alive.
    g.pActiveCollisionMap = walls.get();

    com::housecrash::CharacterCreationObject record{.X = 280,
                                                    .Y = 0,
                                                    .Z = 375,
                                                    .spd = 10,
                                                    .action = "sf",
                                                    .mode = "stand",
                                                    .type = "Human",
                                                    .theme = "Ruro"};
    g.pActiveCharacterClassRef = g.CreateCharacter<ClientCharacter>(&g, record);
    for (int i = 0; i < 49; ++i)
      g.CreateCharacter<Walker>(g, 120 + (i % 10) * 100, 200 + (i * 37) % 600, 1 + (i % 5));
    // Set after the whole cast exists, because the walkers' callbacks return early under any other
    // status. Starting depths run from 200 to 799, inside the turning limits; guest 17 starts at x
    // 820, depth 229, speed 3.
    g.gGame_Status = "GameMap";
    // Neither key is released, so both are still down while the frames are timed.
    game->stage.keyDown(39);  // the player walks right into the far wall and along
    game->stage.keyDown(83);
    game->runFrames(60);  // warm: buffers at their working size
  }
  std::filesystem::path dir;
  std::unique_ptr<hc::headless::HeadlessGame> game;
};

void BM_PlayFrame50Characters(benchmark::State& state) {
  BenchWorld world;
  for (auto _ : state) world.game->runFrame();
  state.SetLabel(std::to_string(world.game->main->game().pDisplay_Registry_List.size()) +
                 " characters");
}
BENCHMARK(BM_PlayFrame50Characters);

// The sort alone when every depth has changed order (the slowest case).
void BM_DepthSortReversed50(benchmark::State& state) {
  BenchWorld world;
  GameObjClass& g = world.game->main->game();
  double sign = 1;
  // The stage isn't stepped here, so no character moves: an iteration is the depth assignment plus
  // the sort. The sign flips first, so the first pass assigns 0, -1, -2 and so on by list
  // position, the second 0, 1, 2.
  for (auto _ : state) {
    sign = -sign;
    for (size_t i = 0; i < g.pDisplay_Registry_List.size(); ++i)
      g.pDisplay_Registry_List[i]->pWorldZ = sign * static_cast<double>(i);
    g.sortDisplayList();
  }
}
BENCHMARK(BM_DepthSortReversed50);

}  // namespace
