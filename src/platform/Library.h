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
  explicit Library(SoundOutput& output);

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
  // Makes the PCM of the sounds defined so far on a worker thread, while the
  // game goes on; a sound played before its turn is made by the frame that
  // plays it (or waited for, when the worker is on it). Where there are no
  // threads it does nothing: call prepareNextSound once a frame instead.
  void prepareSoundsInBackground();
  // Makes one not yet made sound's PCM on this thread; false when none is left.
  bool prepareNextSound();

  std::vector<std::string> clipNames() const;
  std::vector<std::string> soundNames() const;

  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

 private:
  struct SoundDef {
    std::shared_ptr<LazyPcm> pcm;
  };
  struct Worker;
  SoundOutput* output_;
  std::unique_ptr<Worker> worker_;
  std::map<std::string, std::shared_ptr<const ClipSymbol>, std::less<>> clips_;
  std::map<std::string, SoundDef, std::less<>> sounds_;
};

}  // namespace hc
