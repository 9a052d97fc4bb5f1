#pragma once
// The animation tables: for each action code the frames of the clip it uses,
// how long each frame stays and what happens after the last frame.
#include <span>
#include <string_view>

namespace com::housecrash::world {

enum class AnimationEnd {
  Loop,           // back to the first frame
  LoopWithPause,  // stay on the last frame 2 to 5 s, then back to the first
  Hold,           // stay on the last frame until the code changes
};

struct AnimationRow {
  std::string_view code;
  int firstFrame;
  int lastFrame;
  int msPerFrame;
  AnimationEnd end;
};

using AnimationTable = std::span<const AnimationRow>;

// The player's and the companion's clips (one frame layout).
AnimationTable CharacterAnimationTable();
// The party guests' clips.
AnimationTable GuestAnimationTable();
// The row of `code`, or null when the table has none.
const AnimationRow* FindAnimationRow(AnimationTable table, std::string_view code);

// Milliseconds taken off every frame time of the player and the companion
// at walking speed `speed` (faster walkers animate faster).
int SpeedShortening(double speed);

}  // namespace com::housecrash::world
