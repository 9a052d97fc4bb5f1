#pragma once
// How the library is split between the asset files, and the symbol names the
// files use to find each other's clips.
#include <string>
#include <string_view>

#include "platform/Library.h"

namespace hc::assets {

// Main timeline and the user-interface clips (title, HUD, menus, notices,
// credits, arcade screen). Needs the flat's symbols already defined.
void defineScreens(Library& library);
// The room map, collision clips, teleports, doors, anchors and the characters.
void defineFlat(Library& library);
// Music, voices and effects.
void defineSounds(Library& library);

// The room map placed on the "gameboard" frame as `gamemap`.
inline constexpr std::string_view kGameMapSymbol = "GameMapMC";
// A room's collision clip, placed on "gameboard" as `instance` (e.g.
// "hallway_collis_map"), is the symbol instance + "MC".
inline std::string collisionMapSymbol(std::string_view instance) {
  return std::string(instance) + "MC";
}

}  // namespace hc::assets
