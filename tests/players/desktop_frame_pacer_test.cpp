#include <gtest/gtest.h>

#include <cmath>

#include "players/desktop/FramePacer.h"

namespace hc::desktop {
namespace {

struct PacedRun {
  int frames = 0;
  int maxPerCall = 0;
  // Gaps between frames of a vsync count other than the two neighbours of
  // hz/30 (60 Hz: anything but 2; 144 Hz: anything but 4 or 5). Those are
  // visible stutter.
  int stutters = 0;
};

// Calls the pacer at every vsync of a display at `hz` for `seconds`, each
// reading off by up to +-jitterMs (a fixed pseudo-random sequence).
PacedRun simulate(double hz, double seconds, double jitterMs) {
  FramePacer pacer;
  PacedRun run;
  double perFrame = hz / Stage::kNominalFps;
  int lo = static_cast<int>(std::floor(perFrame + 1e-9));
  int hi = static_cast<int>(std::ceil(perFrame - 1e-9));
  uint32_t rng = 12345;
  int lastVsync = -1;
  int vsyncs = static_cast<int>(hz * seconds);
  for (int k = 0; k < vsyncs; ++k) {
    rng = rng * 1103515245u + 12345u;
    double jitter = ((rng >> 16) % 2001 / 1000.0 - 1.0) * jitterMs;
    int n = pacer.framesDue(std::max(0.0, k * 1000.0 / hz + jitter));
    if (n > 0) {
      int gap = k - lastVsync;
      if (lastVsync >= 0 && (gap < lo || gap > hi)) ++run.stutters;
      lastVsync = k;
    }
    run.frames += n;
    run.maxPerCall = std::max(run.maxPerCall, n);
  }
  return run;
}

TEST(FramePacer, ThirtyFramesASecondWithoutStutterAtAnyDisplayRate) {
  struct Case {
    double hz;
    int maxPerCall;
  };
  // Real displays are rarely exactly 60 Hz; the ones just off it drift
  // against the schedule and are where jitter would make frames stutter.
  const Case cases[] = {{60, 1},  {59.94, 1}, {60.05, 1}, {75, 1}, {120, 1},
                        {144, 1}, {30, 1},    {50, 1},    {20, 2}};
  for (const auto& c : cases) {
    for (double jitter : {0.0, 1.0}) {
      SCOPED_TRACE(testing::Message() << c.hz << " Hz, jitter " << jitter << " ms");
      PacedRun run = simulate(c.hz, 120, jitter);
      EXPECT_NEAR(run.frames, 3600, 2);
      EXPECT_LE(run.maxPerCall, c.maxPerCall);
      EXPECT_EQ(run.stutters, 0);
    }
  }
}

TEST(FramePacer, FirstCallRunsAFrameThenWaitsForTheNext) {
  FramePacer pacer;
  EXPECT_EQ(pacer.framesDue(500), 1);
  EXPECT_EQ(pacer.framesDue(500), 0);
  EXPECT_EQ(pacer.framesDue(510), 0);
  EXPECT_GT(pacer.msUntilDue(510), 15);
  EXPECT_EQ(pacer.framesDue(530), 1);  // within the slack of 533.3
}

TEST(FramePacer, AStallDoesNotCauseABurst) {
  FramePacer pacer;
  double t = 0;
  for (; t <= 1000; t += 1000.0 / 60) pacer.framesDue(t);
  // The window was dragged for two seconds.
  t += 2000;
  EXPECT_EQ(pacer.framesDue(t), 1);
  EXPECT_EQ(pacer.framesDue(t + 16), 0);
  EXPECT_EQ(pacer.framesDue(t + 33.4), 1);
  // A hiccup of one frame is caught up in one call.
  EXPECT_EQ(pacer.framesDue(t + 33.4 + 66.7), 2);
  EXPECT_EQ(pacer.framesDue(t + 33.4 + 66.7 + 16.7), 0);
}

}  // namespace
}  // namespace hc::desktop
