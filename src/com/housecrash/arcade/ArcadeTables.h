#pragma once
// The arcade mini-game's data: the falling kinds with their lanes, frames and
// hit results, the spawn pools of each phase, and the phase timeline.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Clock.h"

namespace com::housecrash::arcade {

enum class ObjectClass : uint8_t { Wood, Steel, PowerUp };

struct ObjectKind {
  std::string_view name;    // "W1".."W5", "S1".."S5", "H1-Up"
  std::string_view symbol;  // library clip it is made from
  ObjectClass objectClass;
  int size;                     // n: the crate's size (1 for the power-up)
  int frame;                    // the frame it falls on
  std::array<double, 5> lanes;  // x of the clip; a value may repeat to weigh a lane
  // Wood at power level >= size: the breaking animation and its points.
  int breakFrom, breakEnd, breakScore;
  // Wood below its size, steel always: the bounce, its points (negative for
  // steel) and the hero's frame afterwards (0: left as it is).
  int bounceFrom, bounceEnd, bounceScore, heroFrame;
};

// Every kind, in the order W1..W5, S1..S5, H1-Up.
std::span<const ObjectKind> objectKinds();
// Null for a name that is no kind.
const ObjectKind* findKind(std::string_view name);
const ObjectKind& powerUpKind();

struct PhaseSpawn {
  std::string_view phase;
  int64_t intervalMs;
  std::span<const ObjectKind* const> pool;
};
// The spawner's interval and pool in a phase; null for an unknown phase.
const PhaseSpawn* phaseSpawn(std::string_view phase);

struct PhaseStep {
  std::string_view phase;
  int64_t leaveAfterMs;           // left when more than this has passed since the start
  const char* tutorialOnLeaving;  // null: the text is left as it is
  bool hideTutorial;
  std::string_view next;
};
// The step that leaves `phase`; null for the last phase (and unknown ones).
const PhaseStep* phaseStep(std::string_view phase);

// floor(random * n): an index below n drawn uniformly.
size_t drawIndex(hc::Random& random, size_t n);

}  // namespace com::housecrash::arcade
