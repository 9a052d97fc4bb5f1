#pragma once
// The sound library, split into music, voices and effects. Each file hands its
// sounds to a definer, by class name with the function that makes the samples;
// Sounds.cpp has the two definers (a plain one, and one that makes each sound
// once per process).
#include <functional>
#include <string>

#include "platform/Library.h"
#include "platform/Sound.h"

namespace hc::assets {

using SoundDefiner = std::function<void(std::string className, std::function<PcmBuffer()> synth)>;

// Title, room, ending and chase music and the arcade's two tunes.
void defineMusic(const SoundDefiner& define);
// The chat babble: male, female and neutral voices.
void defineVoices(const SoundDefiner& define);
// Story effects, notices and the arcade's effects.
void defineEffects(const SoundDefiner& define);

// Every sound, made afresh for this library the first time it is created
// (what the synthesis benchmark measures). The game uses defineSounds, which
// shares the samples between libraries.
void defineSynthesizedSounds(Library& library);

}  // namespace hc::assets
