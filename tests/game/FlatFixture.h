#pragma once
// The flat's library on its own (no screens, no sounds), for the asset tests.
#include <memory>
#include <string>

#include "assets/LibrarySections.h"
#include "platform/Library.h"
#include "platform/MovieClip.h"
#include "platform/Sound.h"

namespace flat_test {

struct FlatLibrary {
  FlatLibrary() : library(sound) { hc::assets::defineFlat(library); }
  std::shared_ptr<hc::MovieClip> gamemap() const {
    return library.createClip(hc::assets::kGameMapSymbol);
  }
  std::shared_ptr<hc::MovieClip> collision(const std::string& instance) const {
    return library.createClip(hc::assets::collisionMapSymbol(instance));
  }
  hc::RecordingSoundOutput sound;
  hc::Library library;
};

// One shared instance: building the art is the slow part.
inline FlatLibrary& flatLibrary() {
  static FlatLibrary* lib = new FlatLibrary();
  return *lib;
}

}  // namespace flat_test
