#pragma once
// The arcade screen's hit geometry. Hits are bounding-box tests between a
// falling clip and the hero clip, so these boxes are what the art draws
// (assets/ScreenArcade.cpp; strokes count, and touching boxes hit).
//
// Lanes: the hero stands at x 90, 205, 320, 435, 550 (115 apart), y 440.
//
// Hero `zapcrate`, registration point at the middle of his feet, the same box
// on frames 1-4 and with every frame of his `head` (which lies inside it):
//   x -30..30, y -100..0, so stage y 340..440 on his lane.
// Falling clips, centred on their registration point, squares of side:
//   crate size n on frame n (wood and steel): 48, 60, 72, 100, 128
//   head power-up: 40
//
// Across, with reach = half the side + 30:
// - sizes 1-3 and the power-up reach 54, 60, 66, 50 < 115: their own lane only;
// - size 4 reaches 80 from 120, 220, 320, 420, 520: one lane each,
//   90, 205, 320, 435, 550 (85 and 100 to the next: no touch);
// - size 5 reaches 94: from 140 the lanes 90 and 205, from 500 the lanes 435
//   and 550, from 320 and 435 only that lane (115 to the next).
// Down: an object meets the hero once its centre is at y 340 - side / 2 or
// lower (316, 310, 304, 290, 276; the power-up 320). A pass tests before it
// moves and removes once y is above 420, so the last y tested lies within one
// step under 420: above 320 for any step up to the clamp of 100. Every object
// in the hero's lane is tested at least once while it overlaps him.

namespace com::housecrash::arcade {

inline constexpr double kLaneX[5] = {90, 205, 320, 435, 550};
inline constexpr double kHeroX = 320;
inline constexpr double kHeroY = 440;

inline constexpr double kHeroHalfWidth = 30;
inline constexpr double kHeroHeight = 100;

// Index n - 1 for crate size n.
inline constexpr double kCrateSide[5] = {48, 60, 72, 100, 128};
inline constexpr double kPowerUpSide = 40;

}  // namespace com::housecrash::arcade
