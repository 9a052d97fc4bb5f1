#pragma once
// A frame callback owned by an object: registered on the stage by start(),
// removed by stop() or by the destructor, so an object that goes away can
// never be called again. Every frame callback the game registers is one.
#include <functional>

#include "platform/Stage.h"

namespace hc {

class FrameCallback {
 public:
  FrameCallback() = default;
  ~FrameCallback() { stop(); }
  FrameCallback(const FrameCallback&) = delete;
  FrameCallback& operator=(const FrameCallback&) = delete;

  // Registers `fn` (first called in the next tick when started during one).
  // A running registration is replaced.
  void start(Stage& stage, std::function<void()> fn) {
    stop();
    stage_ = &stage;
    id_ = stage.addFrameCallback(std::move(fn));
  }
  // Safe inside the callback itself: the stage keeps the running function
  // alive and does not call it again.
  void stop() {
    if (stage_) stage_->removeFrameCallback(id_);
    stage_ = nullptr;
    id_ = 0;
  }
  bool running() const { return stage_ != nullptr; }
  Stage::CallbackId id() const { return id_; }

 private:
  Stage* stage_ = nullptr;
  Stage::CallbackId id_ = 0;
};

}  // namespace hc
