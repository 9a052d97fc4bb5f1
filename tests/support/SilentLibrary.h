#pragma once
// The game's own library with every sound silent: the art is the real one,
// and no test waits for the music to be made.
#include <string>

#include "assets/Assets.h"
#include "platform/Library.h"

namespace hc::test {

inline void defineSilentLibrary(hc::Library& lib) {
  hc::assets::registerAll(lib);
  for (const std::string& name : lib.soundNames()) lib.defineSound(name, {});
}

}  // namespace hc::test
