/*
 * Defines the whole sound library by running its three parts.
 */
#include "assets/AssetParts.h"
#include "assets/SoundParts.h"

namespace hc::assets {

void defineSounds(Library& library) {
  defineMusic(library);
  defineVoices(library);
  defineEffects(library);
}

}  // namespace hc::assets
