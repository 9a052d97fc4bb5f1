#pragma once
// Replays a walkthrough script on the headless game at any frame time: the
// script's frames are 33 ms frames, scaled to the same game time, and a
// key or pointer released no earlier than the frame after its press.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "players/headless/Driver.h"
#include "players/headless/HeadlessGame.h"

namespace walkthrough {

struct Checkpoint {
  int frame;  // scaled
  std::string name;
};

struct Script {
  std::vector<hc::headless::ScriptEvent> events;  // scaled
  std::vector<Checkpoint> checkpoints;            // from the "# at FRAME: NAME" lines
  int lastFrame = 0;
};

// Reads tests/game/data/NAME; frames scaled from 33 ms to `dtMs`.
Script loadScript(const std::string& name, int dtMs);

// Runs the game through the script, calling `atCheckpoint` at each
// checkpoint's frame, and returns at the last one. Stops early (returning
// false, with the reason in `error`) when an event cannot be delivered.
bool replay(hc::headless::HeadlessGame& game, const Script& script,
            const std::function<void(const std::string&)>& atCheckpoint, std::string& error,
            const std::string& stopAfter = "");

}  // namespace walkthrough
