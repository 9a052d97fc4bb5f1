#pragma once
// When the desktop player runs a game frame: one every 1/30 s of clock,
// whatever the display rate, because the game advances some things per frame
// (the arcade crates) and would run fast on a fast display.
#include <cstdint>

#include "platform/Stage.h"

namespace hc::desktop {

struct FramePacerDef {
  double frameMs = 1000.0 / Stage::kNominalFps;
  // A frame due this soon runs now. Vsyncs land on whole-millisecond clock
  // readings a hair before each due time; without the slack a 60 Hz display
  // would run every third vsync (20/s) instead of every second.
  double toleranceMs = 4;
  // Frames run in one call when behind. Further behind than that (a stall, a
  // dragged window, a debugger) runs one frame and restarts the schedule from
  // now, rather than a burst of catch-up frames.
  int maxFramesPerCall = 2;
};

class FramePacer {
 public:
  explicit FramePacer(FramePacerDef def = {}) : def_(def) {}

  // Game frames to run now at clock time `nowMs` (milliseconds, never going
  // back). The first call always runs one. Due times advance by exactly
  // frameMs, so the long-run rate is 30/s however the calls fall.
  int framesDue(int64_t nowMs) {
    double now = static_cast<double>(nowMs);
    if (!started_) {
      started_ = true;
      next_ = now + def_.frameMs;
      return 1;
    }
    double late = now + def_.toleranceMs - next_;
    if (late < 0) return 0;
    int n = static_cast<int>(late / def_.frameMs) + 1;
    if (n <= def_.maxFramesPerCall) {
      next_ += n * def_.frameMs;
      return n;
    }
    next_ = now + def_.frameMs;
    return 1;
  }

  // Milliseconds until framesDue would return a frame (<= 0: now).
  double msUntilDue(int64_t nowMs) const {
    if (!started_) return 0;
    return next_ - def_.toleranceMs - static_cast<double>(nowMs);
  }

 private:
  FramePacerDef def_;
  double next_ = 0;
  bool started_ = false;
};

}  // namespace hc::desktop
