#include "assets/Assets.h"

#include "assets/LibrarySections.h"

namespace hc::assets {

void registerAll(Library& library) {
  defineSounds(library);
  defineFlat(library);
  defineScreens(library);  // last: the main timeline places the flat's clips
}

}  // namespace hc::assets
