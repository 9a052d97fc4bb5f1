#pragma once
// The game's library: every clip and sound symbol, drawn and synthesized in code.
#include "platform/Library.h"

namespace hc::assets {

// Defines every symbol of the game in the library (clips now, sounds lazily).
void registerAll(Library& library);

}  // namespace hc::assets
