#pragma once
// Keys from the window to the stage. The game reads held-key flags once a
// frame, so a tap whose press and release both fall between two frames would
// be seen by none: a release that comes before any frame has run since its
// press is held back until one has. A key held across a frame is released
// as it comes.
#include <cstdint>
#include <map>
#include <set>

#include "platform/Stage.h"

namespace hc::desktop {

class KeyDelivery {
 public:
  explicit KeyDelivery(Stage& stage) : stage_(stage) {}

  void down(int keyCode);
  void up(int keyCode);
  // After each stage tick: hands over the releases that waited for a frame.
  void afterFrame();

 private:
  Stage& stage_;
  std::map<int, uint64_t> pressedAt_;  // key -> stage frame count at its press, while down
  std::set<int> heldBack_;             // releases waiting for the next frame
};

}  // namespace hc::desktop
