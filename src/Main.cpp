/*
 * Starts the game: startGame puts the main timeline on the stage, and the timeline's frame
 * callback then measures each frame.
 */
#include "Main.h"

#include "com/housecrash/GameObjClass.h"

Main::Main(hc::Platform& platform)
    : hc::MovieClip(platform.library.clipSymbol("Main")), platform_(&platform) {
  name = "Main";
  frameCallback_.start(platform.stage, [this] { gameLoop(); });
  game_ = std::make_unique<com::housecrash::GameObjClass>(this);
}

Main::~Main() = default;

void Main::gameLoop() {
  // The last reading starts at 0, so the first interval is the clock's whole value.
  const int64_t reading = platform_->clock.nowMs();
  gTimeinterval = reading - gLastMilliseconds;
  gLastMilliseconds = reading;
}

std::shared_ptr<Main> startGame(hc::Platform& platform) {
  auto main = std::make_shared<Main>(platform);
  platform.stage.root().addChild(main);
  return main;
}
