#pragma once
// The way through the game, puzzle by puzzle in the hint list's order, for
// the walkthrough bot. Each step ends at a checkpoint the whole-game test
// checks; the script marks it with a "# at FRAME: NAME" line.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/WalkthroughBot.h"

namespace walkthrough {

struct Step {
  std::string name;  // the checkpoint, e.g. "puzzle 3"
  std::string what;  // the comment line before it
  std::function<void(Bot&)> play;
};

const std::vector<Step>& route();

// The step after which the Continue run takes over (it ends on a save).
const std::string& continueAfter();

// Plays the steps from `first` on, writing the checkpoint lines.
void playSteps(Bot& bot, size_t first);

// The whole game from the title, and the rest of it after Continue on the
// records the first run left. Each writes its script to `out`.
// `records` is the records folder (the continuation plays the first part
// again there to leave its save, without writing it).
void writeWalkthrough(const std::filesystem::path& records, std::ostream& out);
void writeContinuation(const std::filesystem::path& records, std::ostream& out);

// The game as the walkthrough plays it: the game's own art, seed 1.
std::unique_ptr<hc::headless::HeadlessGame> newGame(const std::filesystem::path& records,
                                                    int dtMs = 33);

}  // namespace walkthrough
