/*
 * Implements the display tree: transforms, bounds, hit tests, pointer listeners and the ordered
 * child lists. Geometry queries walk up the parents to build a matrix, then go down through the
 * children to collect boxes or test shapes. Child list changes end in three places, insertion,
 * removal and reordering, which assert that no render lock is held on the current thread and keep
 * the parent back-pointers in step with the lists.
 */
#include "platform/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"

namespace hc {
namespace {
// A count rather than a flag, so nested locks work: the tree is free again when the last one goes.
// Each thread has its own count.
thread_local int gRenderLocks = 0;

void assertUnlocked() {
  HC_ASSERT(gRenderLocks == 0, "display tree changed while drawing");
}
}  // namespace

RenderLock::RenderLock() {
  ++gRenderLocks;
}
RenderLock::~RenderLock() {
  --gRenderLocks;
}
bool RenderLock::held() {
  return gRenderLocks > 0;
}

DisplayObject::~DisplayObject() = default;

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Matrix DisplayObject::localMatrix() const {
  // Multiplying in this order scales a point first, then rotates it, then moves it, so x and y are
  // not affected by the object's own scale or rotation.
  Matrix m = Matrix::translate(x, y);
  if (rotation != 0) m = m * Matrix::rotateDegrees(rotation);
  if (scaleX != 1 || scaleY != 1) m = m * Matrix::scale(scaleX, scaleY);
  return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor goes on the left, as its transform applies after those below it. A child at x 5
  // in a parent at x 10 with scaleX 2 has its origin at 10 + 2 * 5 = 20.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix m;  // identity: own space
  // Goes from own space up to the root and back down into the other space, so both objects need
  // the same root for the result to mean anything.
  if (space != this && space) m = space->concatenatedMatrix().inverted() * concatenatedMatrix();
  BoundsBuilder b;
  accumulateBounds(m, b);
  if (!b.any) {
    // Without content the box collapses to this object's origin, expressed in the requested space.
    Point o = m.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return b.rect();
}

namespace {
Rect parentBox(const DisplayObject& o) {
  BoundsBuilder b;
  o.accumulateBounds(o.localMatrix(), b);
  return b.rect();
}
// Sizes are reported in twentieths of a pixel, so a size that was set reads
// back exactly and can be compared with the value it was set to.
double twips(double v) {
  // 10.03 becomes 200.6 twentieths, rounds to 201 and reads back as 10.05.
  return std::round(v * 20) / 20;
}
}  // namespace

double DisplayObject::width() const {
  return twips(parentBox(*this).width);
}

double DisplayObject::height() const {
  return twips(parentBox(*this).height);
}

void DisplayObject::setWidth(double w) {
  // Scale so that the parent-space width becomes w; rotation is kept.
  double current = parentBox(*this).width;
  // An empty or zero-width box has no usable ratio, so the scale stays as it was and nothing is
  // divided by zero.
  if (current <= 0) return;
  // Multiplying keeps the sign of the scale, so a mirrored object stays mirrored. An unrotated box
  // 50 wide at scaleX 1, set to 100, ends with scaleX 2.
  scaleX *= w / current;
}

void DisplayObject::setHeight(double h) {
  double current = parentBox(*this).height;
  if (current <= 0) return;
  scaleY *= h / current;
}

bool DisplayObject::hitTestPoint(double rootX, double rootY, bool shapeFlag) const {
  if (!shapeFlag) {
    // The box is built in root space, so for a rotated object it is the upright box around the
    // content and can include points outside the shapes.
    BoundsBuilder b;
    accumulateBounds(concatenatedMatrix(), b);
    return b.any && b.rect().contains({rootX, rootY});
  }
  return hitLocal(globalToLocal({rootX, rootY}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  BoundsBuilder a, b;
  accumulateBounds(concatenatedMatrix(), a);
  other.accumulateBounds(other.concatenatedMatrix(), b);
  return a.any && b.any && a.rect().intersects(b.rect());
}

// The base object has no content: it adds no points here and is never hit below. Types with
// content override both.
void DisplayObject::accumulateBounds(const Matrix&, BoundsBuilder&) const {}

bool DisplayObject::hitLocal(Point) const {
  return false;
}

void DisplayObject::addEventListener(PointerEventType type, std::string key,
                                     PointerHandler handler) {
  for (const Listener& l : listeners_)
    if (l.type == type && l.key == key) return;
  listeners_.push_back({type, std::move(key), std::move(handler)});
}

void DisplayObject::removeEventListener(PointerEventType type, std::string_view key) {
  // Removing an unknown key does nothing. A handler already copied by a running dispatch still
  // gets its call.
  std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

bool DisplayObject::hasEventListener(PointerEventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type; });
}

void DisplayObject::dispatchPointer(PointerEvent& event) {
  // Handlers may add or remove listeners (or the object itself): call a copy.
  std::vector<PointerHandler> handlers;
  for (const Listener& l : listeners_)
    if (l.type == event.type) handlers.push_back(l.handler);
  if (handlers.empty()) return;
  // Holds a reference until the loop ends, since a handler may drop the last other one. The object
  // must therefore be owned by a shared_ptr as soon as it has a matching listener.
  auto self = shared_from_this();
  for (auto& h : handlers) {
    // Set again before each call, because a handler can dispatch further or the event may have
    // been used on another object.
    event.currentTarget = this;
    h(event);
  }
}

// --- Containers ------------------------------------------------------------------

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children held elsewhere outlive the container, and their back-pointer would otherwise dangle.
  for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::insertAt(std::shared_ptr<DisplayObject> child, int index) {
  assertUnlocked();
  index = std::clamp(index, 0, numChildren());
  child->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
  if (!child) return nullptr;
  if (child->parent_ == this) {
    // Re-adding a present child only raises it to the top; its parent never changes.
    setChildIndex(child.get(), numChildren() - 1);
    return child.get();
  }
  return addChildAt(std::move(child), numChildren());
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child) return nullptr;
  // A cycle would make the parent walks and the recursive bounds and hit tests run without end.
  HC_ASSERT(child.get() != this && !(child->asContainer() && child->asContainer()->contains(this)),
            "a display object cannot contain itself");
  DisplayObject* raw = child.get();
  if (raw->parent_ == this) {
    setChildIndex(raw, index);
    return raw;
  }
  // The old parent lets go first, so a child is never in two lists. The shared_ptr parameter keeps
  // it alive in between.
  if (raw->parent_) raw->parent_->removeChild(raw);
  insertAt(std::move(child), index);
  return raw;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) return nullptr;
  return removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  assertUnlocked();
  // Moved out before the erase, so the caller receives the list's own reference; dropping the
  // result may destroy the child.
  std::shared_ptr<DisplayObject> child = std::move(children_[index]);
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  return child;
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view childName) const {
  // Searches from the bottom up, so among children with equal names the lowest one wins.
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  assertUnlocked();
  // The index is the final position, counted after the child is taken out. Moving A to 2 in A, B,
  // C leaves B, C, then inserts at 2 to give B, C, A.
  index = std::clamp(index, 0, numChildren() - 1);
  if (from == index) return;
  std::shared_ptr<DisplayObject> keep = std::move(children_[from]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(keep));
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  // Climbs from the object towards the root instead of searching downwards, so the cost depends on
  // depth only. Null gives false.
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

DisplayObject* DisplayObjectContainer::findPath(std::string_view path) const {
  const DisplayObjectContainer* at = this;
  DisplayObject* found = nullptr;
  while (!path.empty()) {
    // The previous link was found but is not a container, so the rest of the path cannot exist.
    if (!at) return nullptr;
    size_t slash = path.find('/');
    std::string_view link = path.substr(0, slash);
    found = at->getChildByName(link);
    if (!found) return nullptr;
    at = found->asContainer();
    // An empty path returns null, while a trailing slash is harmless: "a/" finds a.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return found;
}

void DisplayObjectContainer::accumulateBounds(const Matrix& m, BoundsBuilder& b) const {
  for (const auto& c : children_) c->accumulateBounds(m * c->localMatrix(), b);
}

bool DisplayObjectContainer::hitLocal(Point local) const {
  // The inverse child matrix takes the point into that child's own space. One hit is enough, so
  // the order of children does not matter here.
  for (const auto& c : children_)
    if (c->hitLocal(c->localMatrix().inverted().apply(local))) return true;
  return false;
}

DisplayObject* requireChild(const DisplayObjectContainer& from, std::string_view path) {
  DisplayObject* found = from.findPath(path);
  if (!found)
    assertFailed(__FILE__, __LINE__,
                 "missing display object '" + std::string(path) + "' under '" + from.name + "'");
  // Still null when an installed assert handler returns, so callers must be ready for that.
  return found;
}

}  // namespace hc
