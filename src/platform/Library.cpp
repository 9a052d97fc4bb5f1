/*
 * Keeps clip and sound symbols in two maps by class name and builds instances from them on
 * request. Clip instances share one constant symbol, while sounds share a lazy sample buffer. The
 * prepare methods fill those buffers ahead of use, either on the calling thread or on a single
 * worker that is joined when the library is destroyed.
 */
#include "platform/Library.h"

#include "platform/Debug.h"

// A browser build without pthreads has no worker to give the sounds to.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define HC_SOUND_WORKER 1
#include <atomic>
#include <thread>
#endif

namespace hc {

void Library::defineClip(ClipSymbol symbol) {
  // Copied out first, because the next line moves the symbol away. Clips made earlier hold their
  // own reference to the old symbol, so a redefinition leaves them unchanged.
  std::string name = symbol.className;
  clips_[name] = std::make_shared<const ClipSymbol>(std::move(symbol));
}

void Library::defineSound(std::string className, std::function<PcmBuffer()> synth) {
  defineSharedSound(std::move(className), [synth = std::move(synth)] {
    // An empty synth yields an empty buffer, since calling an empty std::function would throw.
    return std::make_shared<const PcmBuffer>(synth ? synth() : PcmBuffer{});
  });
}

void Library::defineSharedSound(std::string className,
                                std::function<std::shared_ptr<const PcmBuffer>()> samples) {
  sounds_[std::move(className)] = SoundDef{std::make_shared<LazyPcm>(std::move(samples))};
}

bool Library::hasClip(std::string_view className) const {
  return clips_.find(className) != clips_.end();
}

bool Library::hasSound(std::string_view className) const {
  return sounds_.find(className) != sounds_.end();
}

std::shared_ptr<const ClipSymbol> Library::clipSymbol(std::string_view className) const {
  auto it = clips_.find(className);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<MovieClip> Library::createClip(std::string_view className) const {
  auto symbol = clipSymbol(className);
  if (!symbol) {
    assertFailed(__FILE__, __LINE__,
                 "no clip symbol '" + std::string(className) + "' in the library");
    return nullptr;
  }
  return std::make_shared<MovieClip>(std::move(symbol));
}

std::shared_ptr<Sound> Library::createSound(std::string_view className) {
  auto it = sounds_.find(className);
  if (it == sounds_.end()) {
    assertFailed(__FILE__, __LINE__, "no sound '" + std::string(className) + "' in the library");
    return nullptr;
  }
  return std::make_shared<Sound>(it->first, it->second.pcm, *output_);
}

void Library::prepareAllSounds() {
  for (auto& [name, def] : sounds_) def.pcm->get();
}

bool Library::prepareNextSound() {
  for (auto& [name, def] : sounds_)
    if (!def.pcm->ready()) {
      def.pcm->get();
      return true;
    }
  return false;
}

#if HC_SOUND_WORKER
// Holds its own references to the samples it makes, so a sound redefined
// meanwhile changes nothing here; stops between two sounds when the library goes.
struct Library::Worker {
  std::atomic<bool> stop = false;
  std::thread thread;
  ~Worker() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
};

void Library::prepareSoundsInBackground() {
  // Nothing resets worker_, so only the first call starts a thread.
  if (worker_) return;
  std::vector<std::shared_ptr<LazyPcm>> todo;
  // The list is built on the calling thread, so the worker never walks the map, which later
  // definitions may change.
  for (auto& [name, def] : sounds_)
    if (!def.pcm->ready()) todo.push_back(def.pcm);
  worker_ = std::make_unique<Worker>();
  // The flag's address stays valid for the whole run, because ~Worker joins the thread before its
  // members are destroyed.
  worker_->thread = std::thread([todo = std::move(todo), stop = &worker_->stop] {
    for (const auto& pcm : todo) {
      if (*stop) return;
      pcm->get();
    }
  });
}
#else
struct Library::Worker {};
void Library::prepareSoundsInBackground() {}
#endif

Library::Library(SoundOutput& output) : output_(&output) {}
// Defaulted here because unique_ptr needs the complete Worker type to delete it.
Library::~Library() = default;

std::vector<std::string> Library::clipNames() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : clips_) out.push_back(name);
  return out;
}

std::vector<std::string> Library::soundNames() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : sounds_) out.push_back(name);
  return out;
}

}  // namespace hc
