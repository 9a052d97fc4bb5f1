#pragma once
// HUD clips that a component touches every frame, looked up once and kept.
#include <memory>
#include <string_view>

#include "platform/DisplayObject.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"

namespace com::housecrash::interaction {

// The child `name` of `from`, kept in `slot`; looked up again only once the
// kept one is gone. Null when there is none (the caller skips it).
template <class T>
T* KeptChild(std::weak_ptr<T>& slot, const hc::DisplayObjectContainer* from,
             std::string_view name) {
  if (auto kept = slot.lock()) return kept.get();
  if (!from) return nullptr;
  hc::DisplayObject* found = from->getChildByName(name);
  auto typed = found ? std::dynamic_pointer_cast<T>(found->shared_from_this()) : nullptr;
  slot = typed;
  return typed.get();
}

// A HUD clip with its text field `text`.
struct KeptTextClip {
  std::weak_ptr<hc::MovieClip> clip;
  std::weak_ptr<hc::TextField> text;

  hc::MovieClip* get(const hc::DisplayObjectContainer* from, std::string_view name) {
    if (clip.expired()) text.reset();  // a new clip brings its own field
    return KeptChild(clip, from, name);
  }
  hc::TextField* field(const hc::DisplayObjectContainer* from, std::string_view name) {
    hc::MovieClip* c = get(from, name);
    return c ? KeptChild(text, c, "text") : nullptr;
  }
};

}  // namespace com::housecrash::interaction
