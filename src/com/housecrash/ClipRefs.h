#pragma once
// How the game finds the clips it touches and keeps them between frames.
// Every lookup says whether the clip must be there: Required tells the assert
// handler which link of the path is missing (or that the clip has the wrong
// type), Optional leaves the caller to probe. A kept clip is used while it is
// alive and still stands under the container it was found in; otherwise it
// is looked up again. A clip the game points at without finding it each
// time (the room map, the collision clip, a teleport) is a ClipRef: null once
// the clip is destroyed.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Debug.h"
#include "platform/DisplayObject.h"
#include "platform/MovieClip.h"
#include "platform/TextField.h"

namespace com::housecrash {

enum class Lookup { Optional, Required };

// The clip at `path` ("a/b" by child names) under `from`, held strongly; null
// when it is missing or not a T.
template <class T = hc::DisplayObject>
std::shared_ptr<T> FindClip(const hc::DisplayObjectContainer* from, std::string_view path,
                            Lookup policy) {
  if (!from) return nullptr;
  hc::DisplayObject* found =
      policy == Lookup::Required ? hc::requireChild(*from, path) : from->findPath(path);
  if (!found) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(found->shared_from_this());
  if (policy == Lookup::Required)
    HC_ASSERT(typed, "'" + std::string(path) + "' under '" + from->name + "' has the wrong type");
  return typed;
}

// The child `name` of `from`, kept in `slot` (see the rule above).
template <class T>
T* KeptClip(std::weak_ptr<T>& slot, const hc::DisplayObjectContainer* from, std::string_view name,
            Lookup policy = Lookup::Optional) {
  if (!from) return nullptr;
  if (auto kept = slot.lock(); kept && kept->parent() == from) return kept.get();
  std::shared_ptr<T> found = FindClip<T>(from, name, policy);
  slot = found;
  return found.get();
}

// A clip held without owning it. The timeline owns its clips and destroys
// them when it leaves their frame; from then on the reference is null, never
// dangling. Made from a raw pointer to a clip that a shared_ptr holds (every
// clip of the display tree). get() is valid as long as the clip's owner
// keeps it, so take it once per step rather than keeping it.
template <class T>
class ClipRef {
 public:
  ClipRef() = default;
  ClipRef(std::nullptr_t) {}
  ClipRef(T* clip) {
    if (clip) ref_ = std::shared_ptr<T>(clip->shared_from_this(), clip);
  }

  T* get() const { return ref_.lock().get(); }
  explicit operator bool() const { return !ref_.expired(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  friend bool operator==(const ClipRef& a, const ClipRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ClipRef& a, const hc::DisplayObject* b) { return a.get() == b; }

 private:
  std::weak_ptr<T> ref_;
};

// A HUD clip with its text field `text`.
struct KeptTextClip {
  std::weak_ptr<hc::MovieClip> clip;
  std::weak_ptr<hc::TextField> text;

  hc::MovieClip* get(const hc::DisplayObjectContainer* from, std::string_view name) {
    return KeptClip(clip, from, name);
  }
  hc::TextField* field(const hc::DisplayObjectContainer* from, std::string_view name) {
    hc::MovieClip* c = get(from, name);
    return c ? KeptClip(text, c, "text") : nullptr;
  }
};

}  // namespace com::housecrash
