#pragma once
// The document entry: the main timeline. It measures every frame's time and
// creates the one game object.
#include <cstdint>
#include <memory>

#include "platform/FrameCallback.h"
#include "platform/MovieClip.h"
#include "platform/Platform.h"

namespace com::housecrash {
class GameObjClass;
}

class Main : public hc::MovieClip {
 public:
  // Builds the timeline from the library symbol "Main", registers gameLoop and
  // creates the game object. The caller adds it to the stage (startGame does).
  explicit Main(hc::Platform& platform);
  ~Main() override;

  // Frame callback 1: the milliseconds since the previous frame.
  void gameLoop();

  // 64 bits: a desktop clock counts from boot and passes 2^31 ms in 25 days.
  int64_t gTimeinterval = 0;
  int64_t gLastMilliseconds = 0;

  hc::Platform& platform() const { return *platform_; }
  com::housecrash::GameObjClass& game() const { return *game_; }

 private:
  hc::Platform* platform_;
  // Before the game object: the frame time is measured before any of its
  // callbacks, and the callback goes with Main.
  hc::FrameCallback frameCallback_;
  std::unique_ptr<com::housecrash::GameObjClass> game_;
};

// Creates Main on the platform's stage: what a player calls once at start.
std::shared_ptr<Main> startGame(hc::Platform& platform);
