#include "players/desktop/KeyDelivery.h"

#include <utility>

namespace hc::desktop {

void KeyDelivery::down(int keyCode) {
  // Pressed again before its release went out: it is simply still down.
  heldBack_.erase(keyCode);
  // Repeats of a held key keep the frame of the first press.
  pressedAt_.try_emplace(keyCode, stage_.frameCount());
  stage_.keyDown(keyCode);
}

void KeyDelivery::up(int keyCode) {
  auto pressed = pressedAt_.find(keyCode);
  if (pressed != pressedAt_.end() && pressed->second == stage_.frameCount()) {
    heldBack_.insert(keyCode);
    return;
  }
  if (pressed != pressedAt_.end()) pressedAt_.erase(pressed);
  stage_.keyUp(keyCode);
}

void KeyDelivery::afterFrame() {
  for (int keyCode : std::exchange(heldBack_, {})) {
    pressedAt_.erase(keyCode);
    stage_.keyUp(keyCode);
  }
}

}  // namespace hc::desktop
