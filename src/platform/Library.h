#pragma once
// The library: clip and sound symbols by class name ("NPCGeneric01MC",
// "RoomTheme1MusicSnd"). The assets register them at start-up.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/MovieClip.h"
#include "platform/Sound.h"

namespace hc {

class Library {
 public:
  explicit Library(SoundOutput& output) : output_(&output) {}

  // --- Definitions ----------------------------------------------------------------
  // A later definition of the same name replaces the earlier one.
  void defineClip(ClipSymbol symbol);
  // `synth` runs once, the first time the sound is created, and is cached.
  void defineSound(std::string className, std::function<PcmBuffer()> synth);
  // The same with samples that may be shared beyond this library (a cache of
  // the whole process): `samples` runs once, on first creation.
  void defineSharedSound(std::string className,
                         std::function<std::shared_ptr<const PcmBuffer>()> samples);

  bool hasClip(std::string_view className) const;
  bool hasSound(std::string_view className) const;
  std::shared_ptr<const ClipSymbol> clipSymbol(std::string_view className) const;

  // --- Creation -------------------------------------------------------------------
  // A new instance; null (and an assert naming the class) when it is not defined:
  // missing art fails loudly.
  std::shared_ptr<MovieClip> createClip(std::string_view className) const;
  std::shared_ptr<Sound> createSound(std::string_view className);
  // Makes every sound's PCM now (start-up, instead of on first use).
  void prepareAllSounds();

  std::vector<std::string> clipNames() const;
  std::vector<std::string> soundNames() const;

 private:
  struct SoundDef {
    std::function<std::shared_ptr<const PcmBuffer>()> samples;
    std::shared_ptr<const PcmBuffer> pcm;
  };
  static const std::shared_ptr<const PcmBuffer>& made(SoundDef& def);
  SoundOutput* output_;
  std::map<std::string, std::shared_ptr<const ClipSymbol>, std::less<>> clips_;
  std::map<std::string, SoundDef, std::less<>> sounds_;
};

}  // namespace hc
