/*
 * Holds the arcade's fixed data and the lookups over it. Each kind of falling object is one row of
 * kKinds, and the spawn pools point into those rows. A phase has a row with its interval and pool,
 * and another with the step that leaves it, except for the last phase. Lookups scan by name and
 * return pointers into static tables, so a caller may keep them as long as the program runs.
 */
#include "com/housecrash/arcade/ArcadeTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace com::housecrash::arcade {
namespace {

constexpr std::string_view kWood = "DuvurevuvRetroWoodCrateMC";
constexpr std::string_view kSteel = "DuvurevuvRetroStealCrateMC";
constexpr std::string_view kHead = "DuvurevuvRetroHeadPowerup";

constexpr std::array<double, 5> kSmallLanes = {90, 205, 320, 435, 550};
constexpr std::array<double, 5> kSize4Lanes = {120, 220, 320, 420, 520};
// 320 twice: the middle comes up with 2 chances in 5.
constexpr std::array<double, 5> kSize5Lanes = {140, 320, 320, 435, 500};

// After the lanes come break start, end and score, then bounce start, end and score, then the
// hero's frame. Row order matters, because W, S and powerUpKind pick rows by position. W1 needs no
// bounce: the power level starts at 1, so it is not below size 1.
constexpr std::array<ObjectKind, 11> kKinds = {{
    {"W1", kWood, ObjectClass::Wood, 1, 1, kSmallLanes, 50, 60, 400, 0, 0, 0, 0},
    {"W2", kWood, ObjectClass::Wood, 2, 2, kSmallLanes, 50, 60, 400, 100, 106, 100, 0},
    {"W3", kWood, ObjectClass::Wood, 3, 3, kSmallLanes, 70, 80, 1000, 110, 116, 150, 1},
    {"W4", kWood, ObjectClass::Wood, 4, 4, kSize4Lanes, 70, 80, 1000, 120, 126, 200, 1},
    {"W5", kWood, ObjectClass::Wood, 5, 5, kSize5Lanes, 70, 80, 1000, 130, 136, 250, 1},
    {"S1", kSteel, ObjectClass::Steel, 1, 1, kSmallLanes, 0, 0, 0, 100, 106, -100, 2},
    {"S2", kSteel, ObjectClass::Steel, 2, 2, kSmallLanes, 0, 0, 0, 110, 116, -200, 2},
    {"S3", kSteel, ObjectClass::Steel, 3, 3, kSmallLanes, 0, 0, 0, 120, 126, -300, 3},
    {"S4", kSteel, ObjectClass::Steel, 4, 4, kSize4Lanes, 0, 0, 0, 130, 136, -400, 4},
    {"S5", kSteel, ObjectClass::Steel, 5, 5, kSize5Lanes, 0, 0, 0, 140, 146, -500, 4},
    {"H1-Up", kHead, ObjectClass::PowerUp, 1, 1, kSmallLanes, 0, 0, 0, 0, 0, 0, 0},
}};

constexpr const ObjectKind* W(int n) {
  return &kKinds[n - 1];
}
// The steel rows follow the five wood ones, so S(1) is index 5 and S(5) is index 9.
constexpr const ObjectKind* S(int n) {
  return &kKinds[4 + n];
}

constexpr const ObjectKind* kPoolWood12[] = {W(1), W(2)};
constexpr const ObjectKind* kPoolSteel12[] = {S(1), S(2)};
constexpr const ObjectKind* kPoolMixed12[] = {W(1), W(2), S(1), S(2)};
constexpr const ObjectKind* kPoolWood[] = {W(1), W(2), W(3), W(4), W(5)};
constexpr const ObjectKind* kPoolAll[] = {W(1), W(2), W(3), W(4), W(5),
                                          S(1), S(2), S(3), S(4), S(5)};

const PhaseSpawn kSpawns[] = {
    {"PH-0B", 2000, kPoolWood12},  {"PH-0C", 2000, kPoolWood12}, {"PH-0D", 2000, kPoolSteel12},
    {"PH-0E", 2000, kPoolMixed12}, {"PH-1", 750, kPoolWood},     {"PH-2", 750, kPoolAll},
};

// The blanks inside the texts are the cabinet's own lettering.
constexpr PhaseStep kSteps[] = {
    {"PH-0B", 3000, "Hit   The    Wood   Boxes", false, "PH-0C"},
    {"PH-0C", 10000, "Get   PowerUP   to   Destroy\nBigger     Boxes", false, "PH-0D"},
    {"PH-0D", 15000, "Avoid     Steel     crates", false, "PH-0E"},
    {"PH-0E", 20000, "", true, "PH-1"},
    {"PH-1", 30000, nullptr, false, "PH-2"},
};

}  // namespace

std::span<const ObjectKind> objectKinds() {
  return kKinds;
}

const ObjectKind* findKind(std::string_view name) {
  for (const ObjectKind& k : kKinds)
    if (k.name == name) return &k;
  return nullptr;
}

// Relies on the power-up staying the last row of kKinds.
const ObjectKind& powerUpKind() {
  return kKinds.back();
}

const PhaseSpawn* phaseSpawn(std::string_view phase) {
  for (const PhaseSpawn& s : kSpawns)
    if (s.phase == phase) return &s;
  return nullptr;
}

const PhaseStep* phaseStep(std::string_view phase) {
  for (const PhaseStep& s : kSteps)
    if (s.phase == phase) return &s;
  return nullptr;
}

// With n = 5, a draw of 0.55 gives floor(2.75) = 2. For n = 0 the result 0 is no valid index, so
// the caller must not use it on an empty list.
size_t drawIndex(hc::Random& random, size_t n) {
  if (n == 0) return 0;
  auto i = static_cast<size_t>(std::floor(random.next() * static_cast<double>(n)));
  // Keeps the index in range at the top end: a draw of 1 would give n, one past the last.
  return std::min(i, n - 1);
}

}  // namespace com::housecrash::arcade
