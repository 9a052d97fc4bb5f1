/*
 * Holds the frame ranges of the two clip layouts as constant tables and finds a row by its action
 * code with a linear search. The pointer found refers into the table searched, and the two tables
 * here last for the whole run. The walking speed does not change the rows; its effect is a
 * separate number of milliseconds to subtract.
 */
#include "com/housecrash/world/ActionTables.h"

#include <cmath>

namespace com::housecrash::world {
namespace {

using enum AnimationEnd;

constexpr AnimationRow kCharacterRows[] = {
    {"sf", 1, 1, 100, Loop},      {"wf", 2, 9, 100, Loop},       {"ssr", 10, 10, 100, Loop},
    {"swr", 11, 18, 75, Loop},    {"ssl", 19, 19, 100, Loop},    {"swl", 20, 27, 75, Loop},
    {"dlf", 29, 36, 100, Loop},   {"drf", 38, 45, 100, Loop},    {"sb", 46, 46, 100, Loop},
    {"wb", 47, 54, 100, Loop},    {"dlb", 56, 63, 100, Loop},    {"drb", 65, 72, 100, Loop},
    {"pnchf", 73, 80, 100, Hold}, {"pnchedf", 73, 78, 45, Hold}, {"pnchr", 81, 88, 100, Hold},
    {"pnchb", 89, 96, 100, Hold}, {"pnchl", 97, 104, 100, Hold}, {"invis", 105, 105, 100, Loop},
};

// Ranges may share frames, so a frame number does not tell the code: "drnkf" and "lift" both start
// at 13.
constexpr AnimationRow kGuestRows[] = {
    {"sf", 1, 1, 100, Loop},
    {"ssl", 2, 2, 100, Loop},
    {"sdl", 3, 3, 100, Loop},
    {"sb", 5, 5, 100, Loop},
    {"ssr", 6, 6, 100, Loop},
    {"sdr", 7, 7, 100, Loop},
    {"stf", 8, 8, 100, Loop},
    {"stdl", 9, 9, 100, Loop},
    {"stsl", 10, 10, 100, Loop},
    {"stsr", 11, 11, 100, Loop},
    {"stdr", 12, 12, 100, Loop},
    {"drnkf", 13, 20, 75, LoopWithPause},
    {"lift", 13, 22, 125, LoopWithPause},
    {"drnkdl", 21, 28, 75, LoopWithPause},
    {"drnkdr", 29, 36, 75, LoopWithPause},
    {"dncf", 37, 45, 100, Loop},
    {"dncdl", 46, 54, 100, Loop},
    {"dncdr", 55, 63, 100, Loop},
    {"pnchedf", 64, 69, 45, Hold},
    {"pnchedr", 71, 75, 45, Hold},
    {"invis", 73, 73, 100, Loop},
    {"pnchedl", 77, 81, 45, Hold},
    {"pnchedb", 82, 87, 45, Hold},
    {"toss", 88, 98, 75, Hold},
};

}  // namespace

AnimationTable CharacterAnimationTable() {
  return kCharacterRows;
}
AnimationTable GuestAnimationTable() {
  return kGuestRows;
}

const AnimationRow* FindAnimationRow(AnimationTable table, std::string_view code) {
  for (const AnimationRow& row : table)
    if (row.code == code) return &row;
  return nullptr;
}

int SpeedShortening(double speed) {
  // NaN is caught here because it fails both comparisons, and casting it to int below would be
  // undefined.
  if (std::isnan(speed) || speed < 5) return 0;
  // The cap keeps frame times positive: the shortest character row, 45 ms, still leaves 15.
  if (speed >= 10) return 30;
  // The cast drops the fraction, so 7.9 gives 5 * (7 - 4) = 15.
  return 5 * (static_cast<int>(speed) - 4);
}

}  // namespace com::housecrash::world
