#pragma once
// How the game finds the clips it touches and keeps them between frames.
// Every lookup says whether the clip must be there: Required tells the assert
// handler which link of the path is missing (or that the clip has the wrong
// type), Optional leaves the caller to probe. A kept clip is used while it is
// alive and still stands under the container it was found in; otherwise it
// is looked up again.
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
