#include "platform/Library.h"

#include "platform/Debug.h"

namespace hc {

void Library::defineClip(ClipSymbol symbol) {
  std::string name = symbol.className;
  clips_[name] = std::make_shared<const ClipSymbol>(std::move(symbol));
}

void Library::defineSound(std::string className, std::function<PcmBuffer()> synth) {
  defineSharedSound(std::move(className), [synth = std::move(synth)] {
    return std::make_shared<const PcmBuffer>(synth ? synth() : PcmBuffer{});
  });
}

void Library::defineSharedSound(std::string className,
                                std::function<std::shared_ptr<const PcmBuffer>()> samples) {
  sounds_[std::move(className)] = SoundDef{std::move(samples), nullptr};
}

const std::shared_ptr<const PcmBuffer>& Library::made(SoundDef& def) {
  if (!def.pcm) def.pcm = def.samples ? def.samples() : nullptr;
  if (!def.pcm) def.pcm = std::make_shared<const PcmBuffer>();
  return def.pcm;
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
  return std::make_shared<Sound>(it->first, made(it->second), *output_);
}

void Library::prepareAllSounds() {
  for (auto& [name, def] : sounds_) made(def);
}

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
