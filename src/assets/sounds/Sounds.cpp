#include <map>
#include <mutex>

#include "assets/LibrarySections.h"
#include "assets/sounds/SoundDefiners.h"

namespace hc::assets {

namespace {

void defineAll(const SoundDefiner& define) {
  defineMusic(define);
  defineVoices(define);
  defineEffects(define);
}

// The samples depend on nothing but the code, so every library in the process
// (two headless games in one test binary) can share them: each sound is made
// once and every later library shares it.
std::shared_ptr<const PcmBuffer> madeOnce(const std::string& className,
                                          const std::function<PcmBuffer()>& synth) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const PcmBuffer>, std::less<>> made;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = made.find(className);
  if (it == made.end())
    it = made.emplace(className, std::make_shared<const PcmBuffer>(synth())).first;
  return it->second;
}

}  // namespace

void defineSynthesizedSounds(Library& library) {
  defineAll([&library](std::string className, std::function<PcmBuffer()> synth) {
    library.defineSound(std::move(className), std::move(synth));
  });
}

void defineSounds(Library& library) {
  defineAll([&library](std::string className, std::function<PcmBuffer()> synth) {
    library.defineSharedSound(
        className, [className, synth = std::move(synth)] { return madeOnce(className, synth); });
  });
}

}  // namespace hc::assets
