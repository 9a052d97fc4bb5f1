#pragma once
// Pieces of the flat's library shared between its asset files.
#include <memory>

#include "assets/flat/FlatLayout.h"
#include "platform/Library.h"
#include "platform/MovieClip.h"
#include "platform/Shape.h"

namespace hc::assets {

// A room's background clip (`hallway_bg`...), art built once per room and
// shared by every instance.
std::shared_ptr<MovieClip> makeRoomBackground(const flat::Room& room);

// The character clips and CharShadowSceneClip.
void defineCharacters(Library& library);

// Frame counts of the character clips.
inline constexpr int kPlayerFrames = 105;
inline constexpr int kGuestFrames = 98;

}  // namespace hc::assets
