#pragma once
// The game's one door to the machine. A player builds these parts and hands
// the bundle to the game; nothing in the game reaches the machine otherwise,
// so two headless games can run side by side in one test.
#include "platform/Clock.h"
#include "platform/Library.h"
#include "platform/RecordStore.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Stage.h"

namespace hc {

struct Platform {
  Clock& clock;
  Random& random;
  Stage& stage;
  Library& library;
  SoundOutput& sound;
  RecordStore& records;
  Services& services;
  AdExtension& ads;
};

}  // namespace hc
