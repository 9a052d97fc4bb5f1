#pragma once
// The sound library in three parts; each defines its sounds lazily (the PCM is
// made the first time a sound is created, then cached by the library).
#include "platform/Library.h"

namespace hc::assets {

// Title, room, ending and chase music and the arcade's two tunes.
void defineMusic(Library& library);
// The chat babble: male, female and neutral voices.
void defineVoices(Library& library);
// Story effects, notices and the arcade's effects.
void defineEffects(Library& library);

}  // namespace hc::assets
