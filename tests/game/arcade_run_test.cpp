// A whole arcade game on the headless player, with a scripted player that
// watches the falling objects and plays the keys: it must beat the machine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "ArcadeFixture.h"
#include "com/housecrash/arcade/ArcadeTables.h"

using arcade_test::ArcadeGame;
using arcade_test::Art;
namespace arcade = com::housecrash::arcade;

namespace {

// Goes for power-ups and wood, away from steel; one lane at a time, through
// the arrow keys as a player would.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(ArcadeGame& game) : game_(game) {}

  void beforeFrame() {
    auto& m = game_.m();
    if (m.GameLogicState == "Title") {
      if (!space_) game_.headless.stage.keyDown(32);
      space_ = true;
      return;
    }
    if (space_) {
      game_.headless.stage.keyUp(32);
      space_ = false;
    }
    if (m.GameLogicState != "Gameplay") {
      hold(0);
      return;
    }
    const int p = m.PowerLevel();
    const double heroX = m.Zapcrate->x;
    int here = 0;
    for (int l = 0; l < 5; ++l)
      if (arcade::kLaneX[l] == heroX) here = l;
    double value[5] = {};
    for (const auto& r : m.pGameObjectList) {
      if (r.Status != "Active") continue;
      const auto& k = *r.kind;
      bool powerUp = k.objectClass == arcade::ObjectClass::PowerUp;
      double half = (powerUp ? arcade::kPowerUpSide : arcade::kCrateSide[k.size - 1]) / 2;
      // 160 px a second; a lane takes about 133 ms.
      double secondsLeft = std::max(0.0, (330 - r.MC->y) / 160);
      for (int l = 0; l < 5; ++l) {
        if (std::abs(r.MC->x - arcade::kLaneX[l]) > half + arcade::kHeroHalfWidth) continue;
        double v;
        if (powerUp)
          v = p < 5 ? 4000 : 10;
        else if (k.objectClass == arcade::ObjectClass::Wood)
          v = p >= k.size ? 1000 : 150;
        else
          v = -6000;
        bool reachable = std::abs(l - here) * 0.14 <= secondsLeft + 0.05;
        if (v > 0 && !reachable) continue;
        value[l] += v * (1 + r.MC->y / 100);
      }
    }
    int best = here;
    for (int l = 0; l < 5; ++l)
      if (value[l] > value[best] + 1e-9 ||
          (value[l] == value[best] && std::abs(l - here) < std::abs(best - here)))
        best = l;
    hold(best < here ? 37 : best > here ? 39 : 0);
  }

 private:
  void hold(int key) {
    if (key == held_) return;
    if (held_) game_.headless.stage.keyUp(held_);
    if (key) game_.headless.stage.keyDown(key);
    held_ = key;
  }
  ArcadeGame& game_;
  int held_ = 0;
  bool space_ = false;
};

std::filesystem::path shotDir() {
  const char* bin = std::getenv("HC_BINARY_DIR");
  std::filesystem::path dir =
      bin ? std::filesystem::path(bin) / "arcade_shots"
          : std::filesystem::temp_directory_path() / "housecrash_arcade_shots";
  std::filesystem::create_directories(dir);
  return dir;
}

struct RunResult {
  nlohmann::json atTimeUp;
  nlohmann::json atHandBack;   // the frame of the mini-game's clean-up
  nlohmann::json afterReturn;  // the front end's return step done
  int32_t topScore = 0;
  bool arcadeShownInPlay = false;
  bool arcadeShownAfter = true;
};

// From the story's request ("FadeOutToMiniGame") through the front end's
// hand-off, a whole game, and the return up to "FadeInRoom".
RunResult playWholeGame(uint64_t seed, bool screenshots) {
  ArcadeGame game(Art::RealIfPresent, seed);
  RunResult out;
  auto shoot = [&](const char* name) {
    if (!screenshots) return;
    auto file = shotDir() / name;
    EXPECT_TRUE(game.headless.screenshot(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
  };
  game.g().pFrontend_Status = "FadeOutToMiniGame";
  game.g().gGame_Status = "Frontend";
  for (int i = 0; i < 200 && game.g().pFrontend_Status != "MiniGame"; ++i) game.frameAfter(33);
  if (!game.g().pMiniGameObj) {
    ADD_FAILURE() << "the front end did not hand over; it stands in " << game.g().pFrontend_Status;
    return out;
  }
  game.frameAfter(33);
  shoot("arcade_title.png");
  out.arcadeShownInPlay = game.screen().visible;

  ScriptedPlayer player(game);
  bool shotPlay = false;
  for (int i = 0; i < 30 * 130 && game.g().pFrontend_Status == "MiniGame"; ++i) {
    player.beforeFrame();
    game.frameAfter(33);
    auto& m = game.m();
    if (!shotPlay && m.GameLogicState == "Gameplay" && game.now() - m.pGameTime > 60000 &&
        m.pGameObjectList.size() >= 2) {
      shoot("arcade_play.png");
      shotPlay = true;
    }
    if (out.atTimeUp.is_null() && m.GameLogicState == "TimeUp") {
      out.atTimeUp = game.headless.dump();
      shoot("arcade_timeup.png");
    }
  }
  out.atHandBack = game.headless.dump();
  out.topScore = game.g().pMiniGameTopScore;
  // The board has no characters here, so stop before play resumes.
  for (int i = 0; i < 100 && game.g().pFrontend_Status == "FadeOutMiniGame"; ++i)
    game.frameAfter(33);
  out.afterReturn = game.headless.dump();
  out.arcadeShownAfter = game.screen().visible;
  return out;
}

}  // namespace

TEST(ArcadeRun, ScriptedPlayerBeatsTheMachineAndHandsItBack) {
  RunResult run = playWholeGame(11, true);
  ASSERT_FALSE(run.atTimeUp.is_null()) << "the game never reached its time-up";
  EXPECT_TRUE(run.arcadeShownInPlay);
  const auto& a = run.atTimeUp["arcade"];
  EXPECT_EQ(a["pGamePhase"], "PH-2");
  EXPECT_TRUE(a["pTopScoreBroken"].get<bool>());
  int score = a["pScore"];
  EXPECT_GT(score, 9999);
  EXPECT_EQ(run.topScore, score);
  EXPECT_EQ(run.atHandBack["pFrontend_Status"], "FadeOutMiniGame");
  EXPECT_EQ(run.atHandBack["gGame_Status"], "Frontend");
  EXPECT_EQ(run.atHandBack["arcade"]["GameLogicState"], "CleanUp");
  EXPECT_TRUE(run.atHandBack["arcade"]["pGameObjectList"].empty());
  // The front end takes the beaten score: the story's event for it, once.
  EXPECT_EQ(run.afterReturn["pFrontend_Status"], "FadeInRoom");
  EXPECT_TRUE(run.afterReturn["pMiniGameNPCScoreBeaten"].get<bool>());
  EXPECT_EQ(run.afterReturn["pMiniGameTopScore"], score);
  EXPECT_FALSE(run.arcadeShownAfter);
  std::printf("scripted player scored %d\n", score);
}

TEST(ArcadeRun, TheSameSeedPlaysTheSameGame) {
  RunResult a = playWholeGame(5, false);
  RunResult b = playWholeGame(5, false);
  EXPECT_EQ(a.atTimeUp, b.atTimeUp);
  EXPECT_EQ(a.atHandBack, b.atHandBack);
}
