#pragma once
// When the desktop player runs a game frame: one every 1/30 s of clock,
// whatever the display rate, because the game advances some things per frame
// (the arcade crates) and would run fast on a fast display.
#include <algorithm>
#include <cstdint>

#include "platform/Stage.h"

namespace hc::desktop {

struct FramePacerDef {
  double frameMs = 1000.0 / Stage::kNominalFps;
  // A frame due this soon runs now. Vsyncs land a hair before or after each
  // due time; without the slack a 60 Hz display would run every third vsync
  // (20/s) instead of every second.
  double toleranceMs = 4;
  // After a frame that ran early, the next may run this much earlier still,
  // up to maxToleranceMs. A display slightly off 60 Hz drifts against the
  // 30/s schedule; where the drift reaches the edge of the tolerance, timing
  // jitter would otherwise flip frames between neighbouring vsyncs and stutter.
  double hysteresisMs = 3.5;
  double maxToleranceMs = 8;
  // Frames run in one call when behind. Further behind than that (a stall, a
  // dragged window, a debugger) runs one frame and restarts the schedule from
  // now, rather than a burst of catch-up frames.
  int maxFramesPerCall = 2;
};

class FramePacer {
 public:
  explicit FramePacer(FramePacerDef def = {}) : def_(def), tolerance_(def.toleranceMs) {}

  // Game frames to run now at `nowMs` (milliseconds, never going back; a
  // fine-grained reading is best). The first call always runs one. Due times
  // advance by exactly frameMs, so the long-run rate is 30/s however the
  // calls fall.
  int framesDue(double nowMs) {
    if (!started_) {
      started_ = true;
      next_ = nowMs + def_.frameMs;
      return 1;
    }
    double early = next_ - nowMs;
    if (early > tolerance_) return 0;
    int n = static_cast<int>((tolerance_ - early) / def_.frameMs) + 1;
    if (n > def_.maxFramesPerCall) {
      next_ = nowMs + def_.frameMs;
      tolerance_ = def_.toleranceMs;
      return 1;
    }
    next_ += n * def_.frameMs;
    tolerance_ = n == 1
                     ? std::clamp(early + def_.hysteresisMs, def_.toleranceMs, def_.maxToleranceMs)
                     : def_.toleranceMs;
    return n;
  }

  // Milliseconds until framesDue would return a frame (<= 0: now).
  double msUntilDue(double nowMs) const {
    if (!started_) return 0;
    return next_ - tolerance_ - nowMs;
  }

 private:
  FramePacerDef def_;
  double next_ = 0;
  double tolerance_;
  bool started_ = false;
};

}  // namespace hc::desktop
