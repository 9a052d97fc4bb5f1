#pragma once
// The display tree: objects with a transform, containers with ordered children.
//
// Ownership: a container holds its children as shared_ptr; `parent()` is a raw
// back-pointer, cleared on removal and when the container is destroyed.
// Removing a child does not destroy it while somebody else still holds it (a
// field, a running event); such a child also outlives its container.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace hc {

class DisplayObjectContainer;
class MovieClip;
class Painter;

// --- Pointer events ------------------------------------------------------------
enum class PointerEventType : uint8_t { Down, Up, Click, Over, Out };

struct PointerEvent {
  PointerEventType type;
  // The deepest interactive object under the pointer; kept alive for the
  // whole dispatch, so a handler may remove it.
  std::shared_ptr<class DisplayObject> target;
  // The object whose listener is running: the registered clip on the path.
  class DisplayObject* currentTarget = nullptr;
  double stageX = 0;
  double stageY = 0;
};

using PointerHandler = std::function<void(const PointerEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // --- Properties ----------------------------------------------------------------
  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;     // 0 still receives presses; drawing skips it
  bool visible = true;  // hidden objects are neither drawn nor pressed
  // False: presses pass through this object (its children may still take them).
  bool mouseEnabled = true;

  DisplayObjectContainer* parent() const { return parent_; }
  // The topmost ancestor (the stage root when on stage).
  const DisplayObject* root() const;
  DisplayObject* root();

  // --- Geometry --------------------------------------------------------------------
  // Local-to-parent transform from x, y, scale and rotation.
  Matrix localMatrix() const;
  // Local-to-root transform (the stage, when the object is on it).
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }
  Point globalToLocal(Point global) const { return concatenatedMatrix().inverted().apply(global); }

  // Box around all content (hidden children included) in the coordinates of
  // `space`; nullptr means the object's own local space. An object with no
  // content reports a zero box at its origin.
  Rect getBounds(const DisplayObject* space) const;
  // Width and height of the box in the parent's coordinates, in whole
  // twentieths of a pixel. Setting one rescales the object so the box has that
  // size (no effect on empty content).
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Is the root-space point inside this object? shapeFlag false: inside its
  // bounding box; true: inside its actual shapes. Visibility and alpha are
  // ignored, so never-drawn collision art still answers.
  bool hitTestPoint(double rootX, double rootY, bool shapeFlag = false) const;
  // Do the root-space bounding boxes of the two objects overlap? Works for
  // hidden and alpha-0 objects alike.
  bool hitTestObject(const DisplayObject& other) const;

  // --- Pointer listeners --------------------------------------------------------------
  // `key` names the handler: adding the same key for the same type again has
  // no further effect (the first registration stays).
  void addEventListener(PointerEventType type, std::string key, PointerHandler handler);
  void removeEventListener(PointerEventType type, std::string_view key);
  bool hasEventListener(PointerEventType type) const;
  // Calls this object's listeners of the event's type; used by the stage's router.
  void dispatchPointer(PointerEvent& event);

  // --- Overridables --------------------------------------------------------------------
  // Adds the content's points, mapped through m, to the builder.
  virtual void accumulateBounds(const Matrix& m, BoundsBuilder& b) const;
  // Exact hit of the content at a point in local coordinates.
  virtual bool hitLocal(Point local) const;
  // Draws this object's own content (children are drawn by the renderer).
  // An override that draws must override artKey too.
  virtual void drawContent(Painter& painter, double alpha) const {}
  // Folds everything drawContent draws (at alpha 1, from the local origin)
  // into `key`, for the painter's cache of rasterised art. False: the content
  // cannot be named that way (it looks at other objects when drawn), so
  // neither it nor anything above it is cached.
  virtual bool artKey(uint64_t& key) const { return false; }
  // Objects that can be the target of pointer events (clips, text fields).
  virtual bool isInteractive() const { return false; }
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

 private:
  friend class DisplayObjectContainer;
  friend class MovieClip;
  struct Listener {
    PointerEventType type;
    std::string key;
    PointerHandler handler;
  };
  DisplayObjectContainer* parent_ = nullptr;
  // Set while the object is a timeline child placed by a clip's frames.
  MovieClip* timelineOwner_ = nullptr;
  int timelineDepth_ = -1;
  std::vector<Listener> listeners_;
};

class DisplayObjectContainer : public DisplayObject {
 public:
  // False: no child of this object becomes a pointer target; the container
  // itself takes presses on them.
  bool mouseChildren = true;
  // Button look: the desktop shows the hand cursor over it while useHandCursor.
  bool buttonMode = false;
  bool useHandCursor = true;

  ~DisplayObjectContainer() override;

  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // Adds on top (or at `index`, clamped). A child that has another parent is
  // taken from it first; a child already here moves to the new place.
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Returns the removed child (still alive through the returned pointer), or
  // null when `child` is not a child of this container.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  // Null when out of range / not found (an optional lookup: the caller probes).
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(std::string_view name) const;
  template <class T>
  T* getChild(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // -1 when not a child.
  int getChildIndex(const DisplayObject* child) const;
  // Moves a child to `index` (clamped); no effect for a non-child.
  void setChildIndex(DisplayObject* child, int index);
  // True for this object and every descendant.
  bool contains(const DisplayObject* object) const;

  // Follows "a/b/c" by child names; null where a link is missing.
  DisplayObject* findPath(std::string_view path) const;

  void accumulateBounds(const Matrix& m, BoundsBuilder& b) const override;
  bool hitLocal(Point local) const override;
  bool isInteractive() const override { return true; }
  bool artKey(uint64_t&) const override { return true; }  // draws nothing itself
  DisplayObjectContainer* asContainer() override { return this; }
  const DisplayObjectContainer* asContainer() const override { return this; }

 private:
  void insertAt(std::shared_ptr<DisplayObject> child, int index);
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

// Folds a value into an art cache key.
inline void mixArtKey(uint64_t& key, uint64_t value) {
  key = ((key << 5) | (key >> 59)) ^ value;
  key *= 0x9e3779b97f4a7c15ull;
  key ^= key >> 29;
}
inline void mixArtKey(uint64_t& key, double value) {
  value += 0.0;   // -0 and 0 draw alike
  uint64_t bits;  // memcpy, not std::bit_cast: the web toolchain's library lacks it
  std::memcpy(&bits, &value, sizeof bits);
  mixArtKey(key, bits);
}

// Required lookup: the named path must exist; otherwise the assert handler
// is told which link is missing and null comes back.
DisplayObject* requireChild(const DisplayObjectContainer& from, std::string_view path);

// While a frame is being drawn the tree must not change; the renderer holds
// this guard and the mutators assert on it (debug builds).
struct RenderLock {
  RenderLock();
  ~RenderLock();
  static bool held();
};

}  // namespace hc
