// The animation step: frame times, loop, hold, loop with pause, shortening.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/WorldFixture.h"

using namespace worldtest;
using com::housecrash::CharacterClass;
namespace world = com::housecrash::world;

namespace {

// A guest's step over the guest table, as the guest class will use it.
class TestGuest : public CharacterClass {
 public:
  TestGuest(GameObjClass& game, std::string action) : CharacterClass(game) {
    pCharacter_MC = game.platform().library.createClip("MainCharacterMC");
    pAction = std::move(action);
    stamp = now() - 300000;  // the first step is immediate
  }
  void NPCAnimate() { StepAnimation(world::GuestAnimationTable(), 0, stamp); }
  int64_t stamp = 0;
};

struct Change {
  int64_t t;
  int frame;
  bool operator==(const Change&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Change& c) {
  return o << "{" << c.t << " ms, frame " << c.frame << "}";
}

// Steps the clock 1 ms at a time from `from` to `to` and calls `step` at
// each: the times at which the clip's frame changed.
std::vector<Change> run(World& w, hc::MovieClip& clip, int64_t from, int64_t to,
                        const std::function<void()>& step) {
  std::vector<Change> out;
  for (int64_t t = from; t <= to; ++t) {
    w.headless.clock.set(t);
    int before = clip.currentFrame();
    step();
    if (clip.currentFrame() != before) out.push_back({t, clip.currentFrame()});
  }
  return out;
}

}  // namespace

TEST(Animate, ChangeOfCodeWaitsTheOldRowsTimeThenTheNewOnes) {
  // Standing (100 ms) to walking right (75 ms) at speed 7 (15 ms off): the
  // first walking frame after 85 ms, the later ones every 60 ms; the loop
  // takes one frame time to wrap from 18 back to 11.
  World w;
  ClientCharacter& p = w.makePlayer();
  w.headless.clock.set(1000);
  p.Animate();  // the first step only takes the time
  EXPECT_EQ(p.pCharacter_MC->currentFrame(), 1);
  p.pAction = "swr";
  p.pSpeed = 7;
  auto changes = run(w, *p.pCharacter_MC, 1001, 1086 + 8 * 61, [&] { p.Animate(); });
  std::vector<Change> expected = {{1086, 11}, {1147, 12}, {1208, 13}, {1269, 14}, {1330, 15},
                                  {1391, 16}, {1452, 17}, {1513, 18}, {1574, 11}};
  EXPECT_EQ(changes, expected);
}

TEST(Animate, SpeedShortensTheFrameTime) {
  struct Case {
    double speed;
    int ms;
  } cases[] = {{4.99, 0}, {5, 5},  {5.81, 5},  {6, 10},  {6.99, 10}, {7, 15},
               {8.5, 20}, {9, 25}, {9.99, 25}, {10, 30}, {250, 30},  {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(world::SpeedShortening(c.speed), c.ms) << c.speed;

  // The companion's punched pose at her speed 10: 45 - 30 = 15 ms a frame.
  World w;
  ClientCharacter& p = w.makePlayer();
  p.pSpeed = 10;
  w.headless.clock.set(5000);
  p.pAction = "pnchedf";
  p.pTimeLimit = 45;
  p.Animate();
  auto changes = run(w, *p.pCharacter_MC, 5001, 5100, [&] { p.Animate(); });
  std::vector<Change> expected = {{5016, 73}, {5032, 74}, {5048, 75},
                                  {5064, 76}, {5080, 77}, {5096, 78}};
  EXPECT_EQ(changes, expected);
}

TEST(Animate, HoldPlaysOnceAndNeedsAnotherCodeToReplay) {
  World w;
  ClientCharacter& p = w.makePlayer();
  hc::MovieClip& clip = *p.pCharacter_MC;
  p.pSpeed = 0;
  w.headless.clock.set(100);
  p.Animate();
  p.pAction = "pnchf";
  run(w, clip, 101, 2000, [&] { p.Animate(); });
  EXPECT_EQ(clip.currentFrame(), 80);  // 73..80 once, then held

  // The same code again: nothing replays.
  p.pAction = "pnchf";
  EXPECT_TRUE(run(w, clip, 2001, 3000, [&] { p.Animate(); }).empty());

  // Another one-shot code whose frames lie before the current frame starts
  // from its beginning; one that includes it continues from there.
  struct Case {
    const char* from;
    int atFrame;
    const char* to;
    int next;
  } cases[] = {
      {"pnchr", 88, "pnchf", 73},                        // finished punch, new code: from the start
      {"pnchf", 80, "pnchl", 97},                        // frames after the current one
      {"pnchf", 75, "pnchedf", 76},                      // the current frame is inside: continues
      {"pnchf", 80, "sf", 1},                            // loop row at or past its end: first frame
      {"sf", 1, "wf", 2},           {"wf", 9, "wf", 2},  // a loop wraps
  };
  int64_t t = 10000;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    p.pAction = c.from;
    p.pLastAction = c.from;
    clip.gotoAndStop(c.atFrame);
    p.pAction = c.to;
    t += 1000;
    w.headless.clock.set(t);
    p.Animate();
    EXPECT_EQ(clip.currentFrame(), c.next);
    EXPECT_EQ(p.pLastAction, c.to);
  }
}

TEST(Animate, CodeWithoutARowStepsOnAtTheLastFrameTime) {
  World w;
  ClientCharacter& p = w.makePlayer();
  p.pSpeed = 0;
  w.headless.clock.set(100);
  p.pAction = "swr";
  p.pTimeLimit = 75;
  p.Animate();            // takes the time
  p.pAction = "pnchedb";  // no row in this table
  auto changes = run(w, *p.pCharacter_MC, 101, 400, [&] { p.Animate(); });
  std::vector<Change> expected = {{176, 2}, {252, 3}, {328, 4}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(p.pTimeLimit, 75);
}

TEST(GuestAnimation, FirstFrameAtOnceAndPausedLoops) {
  World w;
  w.headless.clock.set(50000);
  TestGuest dancer(w.g(), "dncdl");
  dancer.NPCAnimate();
  EXPECT_EQ(dancer.pCharacter_MC->currentFrame(), 46);  // at creation, no wait

  // A drinking guest rests on its last frame more than 2 s and at most 5 s
  // before the loop starts again; the wait differs from pause to pause.
  std::vector<int64_t> pauses;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    w.headless.random.reseed(seed);
    TestGuest drinker(w.g(), "drnkf");
    hc::MovieClip& clip = *drinker.pCharacter_MC;
    int64_t start = w.headless.clock.nowMs();
    auto changes = run(w, clip, start, start + 12000, [&] { drinker.NPCAnimate(); });
    ASSERT_GE(changes.size(), 10u);
    EXPECT_EQ(changes[0].frame, 13);
    EXPECT_EQ(changes[7].frame, 20);
    EXPECT_EQ(changes[1].t - changes[0].t, 76);  // 75 ms a frame, never shortened
    ASSERT_EQ(changes[8].frame, 13);
    int64_t pause = changes[8].t - changes[7].t;
    EXPECT_GT(pause, 2000);
    EXPECT_LE(pause, 5000);
    pauses.push_back(pause);
  }
  std::sort(pauses.begin(), pauses.end());
  EXPECT_NE(pauses.front(), pauses.back());
}

TEST(GuestAnimation, NothingWithoutAClip) {
  World w;
  TestGuest gone(w.g(), "sf");
  gone.DetachClips();
  gone.NPCAnimate();  // must not touch a missing clip
  EXPECT_EQ(gone.pCharacter_MC, nullptr);
  EXPECT_EQ(gone.pLastAction, "");
}
