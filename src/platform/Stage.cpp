#include "platform/Stage.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/Painter.h"

namespace hc {

Stage::Stage() : root_(std::make_shared<DisplayObjectContainer>()) {
  root_->name = "stage";
}

Stage::~Stage() {
  root_.reset();
}

Stage::CallbackId Stage::addFrameCallback(std::function<void()> fn) {
  CallbackId id = nextId_++;
  callbacks_.push_back({id, std::move(fn), false});
  return id;
}

void Stage::removeFrameCallback(CallbackId id) {
  for (auto& c : callbacks_)
    if (c.id == id) c.removed = true;
  if (!inTick_) std::erase_if(callbacks_, [](const Callback& c) { return c.removed; });
}

bool Stage::hasFrameCallback(CallbackId id) const {
  return std::any_of(callbacks_.begin(), callbacks_.end(),
                     [&](const Callback& c) { return c.id == id && !c.removed; });
}

void Stage::tick(int64_t nowMs) {
  // Timeline steps due on the nominal 30/s grid since the previous tick.
  auto step = [](int64_t ms) { return ms * kNominalFps / 1000; };
  const int steps =
      static_cast<int>(std::clamp<int64_t>(step(nowMs) - step(lastTickMs_), 0, kMaxCatchUpSteps));
  lastTickMs_ = std::max(lastTickMs_, nowMs);
  advanceTimelines(*root_, steps);

  ++frames_;
  inTick_ = true;
  // Callbacks added during the walk land past `count` and wait for the next tick.
  // Entries are looked up by index because the vector may grow under us.
  const size_t count = callbacks_.size();
  for (size_t i = 0; i < count; ++i) {
    if (callbacks_[i].removed) continue;
    auto fn = callbacks_[i].fn;  // the callback may remove itself
    fn();
  }
  inTick_ = false;
  std::erase_if(callbacks_, [](const Callback& c) { return c.removed; });
}

void Stage::addKeyListener(KeyEventType type, std::string key, KeyHandler handler) {
  for (const auto& l : keyListeners_)
    if (l.type == type && l.key == key) return;
  keyListeners_.push_back({type, std::move(key), std::move(handler)});
}

void Stage::removeKeyListener(KeyEventType type, std::string_view key) {
  std::erase_if(keyListeners_,
                [&](const KeyListener& l) { return l.type == type && l.key == key; });
}

void Stage::dispatchKey(const KeyEvent& e) {
  std::vector<KeyHandler> handlers;
  for (const auto& l : keyListeners_)
    if (l.type == e.type) handlers.push_back(l.handler);
  for (auto& h : handlers) h(e);
}

void Stage::keyDown(int keyCode) {
  dispatchKey({KeyEventType::Down, keyCode});
}
void Stage::keyUp(int keyCode) {
  dispatchKey({KeyEventType::Up, keyCode});
}

namespace {

// Topmost-first search for the deepest interactive object under a root-space
// point. Returns the object that becomes the target: a non-interactive hit
// (a shape) makes its nearest interactive ancestor the target, and a
// container with mouseChildren off takes hits on its children itself.
std::shared_ptr<DisplayObject> findTarget(const std::shared_ptr<DisplayObject>& obj, Point local) {
  if (!obj->visible) return nullptr;
  Point p = obj->localMatrix().inverted().apply(local);
  if (auto* c = obj->asContainer()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      auto hit = findTarget(*it, p);
      if (!hit) continue;
      if (!c->mouseChildren) return obj->mouseEnabled ? obj : nullptr;
      if (hit->isInteractive() && hit->mouseEnabled) return hit;
      // A shape (or a pass-through object) was hit: this container takes it.
      if (obj->mouseEnabled) return obj;
      return nullptr;
    }
    return nullptr;
  }
  if (!obj->hitLocal(p)) return nullptr;
  // A disabled text field lets the press through; a shape is handed to its parent.
  if (obj->isInteractive() && !obj->mouseEnabled) return nullptr;
  return obj;
}

}  // namespace

std::shared_ptr<DisplayObject> Stage::hitTarget(double x, double y) const {
  const auto& kids = root_->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto hit = findTarget(*it, {x, y});
    if (hit && hit->isInteractive() && hit->mouseEnabled) return hit;
  }
  return nullptr;
}

void Stage::dispatchAlongPath(PointerEventType type, const std::shared_ptr<DisplayObject>& target,
                              double x, double y) {
  if (!target) return;
  // The whole path is fixed (and kept alive) before any handler runs.
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (DisplayObject* o = target.get(); o; o = o->parent()) path.push_back(o->shared_from_this());
  PointerEvent e{type, target, nullptr, x, y};
  for (auto& o : path) o->dispatchPointer(e);
}

void Stage::updateHover(double x, double y, bool inside) {
  auto now = inside ? hitTarget(x, y) : nullptr;
  auto before = hover_.lock();
  if (now == before) return;
  hover_ = now;
  if (before) dispatchAlongPath(PointerEventType::Out, before, x, y);
  if (now) dispatchAlongPath(PointerEventType::Over, now, x, y);
}

void Stage::pointerDown(double x, double y) {
  updateHover(x, y, true);
  auto target = hitTarget(x, y);
  pressed_ = target;
  dispatchAlongPath(PointerEventType::Down, target, x, y);
}

void Stage::pointerUp(double x, double y) {
  updateHover(x, y, true);
  auto target = hitTarget(x, y);
  auto pressed = pressed_.lock();
  pressed_.reset();
  dispatchAlongPath(PointerEventType::Up, target, x, y);
  if (target && target == pressed) dispatchAlongPath(PointerEventType::Click, target, x, y);
}

void Stage::pointerMove(double x, double y) {
  updateHover(x, y, true);
}

void Stage::pointerLeave() {
  updateHover(-1, -1, false);
}

bool Stage::handCursor() const {
  for (DisplayObject* o = hover_.lock().get(); o; o = o->parent()) {
    if (auto* c = o->asContainer(); c && c->buttonMode && c->useHandCursor) return true;
  }
  return false;
}

void renderObject(Painter& painter, const DisplayObject& object, double parentAlpha) {
  if (!object.visible || object.alpha <= 0) return;
  const auto* container = object.asContainer();
  double alpha = parentAlpha * std::min(object.alpha, 1.0);
  bool layer = container && object.alpha < 1 && container->numChildren() > 1;
  painter.save();
  painter.transform(object.localMatrix());
  if (layer) {
    painter.beginLayer(object.alpha);
    alpha = 1;
  }
  object.drawContent(painter, alpha);
  if (container)
    for (const auto& c : container->children()) renderObject(painter, *c, alpha);
  if (layer) painter.endLayer();
  painter.restore();
}

namespace {

// --- Cached art --------------------------------------------------------------------------
// Before drawing, one pass names every drawn object's subtree by a key of what
// it draws relative to its own origin; the drawing pass then offers each
// subtree to the painter's cache by that key, top down, and goes into the
// children only where the painter draws the piece itself.

struct ArtNode {
  uint64_t key = 0;
  uint32_t end = 0;    // index after this subtree's last node
  bool keyed = false;  // everything in it can be named
};

bool drawn(const DisplayObject& o) {
  return o.visible && o.alpha > 0;
}

// A container fading as a whole is composited once, as renderObject does.
bool fadesAsLayer(const DisplayObject& o) {
  const auto* container = o.asContainer();
  return container && o.alpha < 1 && container->numChildren() > 1;
}

uint32_t indexArt(const DisplayObject& o, std::vector<ArtNode>& nodes) {
  auto at = static_cast<uint32_t>(nodes.size());
  nodes.emplace_back();
  uint64_t key = 0x6a09e667f3bcc908ull;
  bool keyed = o.artKey(key);
  if (const auto* container = o.asContainer()) {
    for (const auto& c : container->children()) {
      if (!drawn(*c)) continue;
      const ArtNode& child = nodes[indexArt(*c, nodes)];
      keyed = keyed && child.keyed;
      Matrix m = c->localMatrix();
      for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty, std::min(c->alpha, 1.0)}) mixArtKey(key, v);
      mixArtKey(key, static_cast<uint64_t>(fadesAsLayer(*c)));
      mixArtKey(key, child.key);
    }
  }
  nodes[at] = {key, static_cast<uint32_t>(nodes.size()), keyed};
  return at;
}

// The box of what the subtree draws (hidden parts left out), in `m`'s space.
void drawnBounds(const DisplayObject& o, const Matrix& m, BoundsBuilder& b) {
  if (const auto* container = o.asContainer()) {
    for (const auto& c : container->children())
      if (drawn(*c)) drawnBounds(*c, m * c->localMatrix(), b);
    return;
  }
  o.accumulateBounds(m, b);
}

void renderOffered(Painter& painter, const DisplayObject& object, double parentAlpha,
                   const std::vector<ArtNode>& nodes, uint32_t at) {
  const auto* container = object.asContainer();
  double alpha = parentAlpha * std::min(object.alpha, 1.0);
  bool layer = fadesAsLayer(object);
  painter.save();
  painter.transform(object.localMatrix());
  if (nodes[at].keyed) {
    // A layer's content is drawn opaque and faded when composited; other
    // content carries the alpha it inherits.
    double inner = layer ? 1.0 : alpha;
    switch (painter.lookupArt(nodes[at].key, inner, layer ? object.alpha : 1.0)) {
      case Painter::ArtLookup::Drawn:
        painter.restore();
        return;
      case Painter::ArtLookup::Record: {
        BoundsBuilder b;
        drawnBounds(object, Matrix{}, b);
        painter.beginArt(b.rect());
        object.drawContent(painter, inner);
        if (container)
          for (const auto& c : container->children()) renderObject(painter, *c, inner);
        painter.endArt();
        painter.restore();
        return;
      }
      case Painter::ArtLookup::Direct:
        break;
    }
  }
  if (layer) {
    painter.beginLayer(object.alpha);
    alpha = 1;
  }
  object.drawContent(painter, alpha);
  if (container) {
    uint32_t next = at + 1;
    for (const auto& c : container->children()) {
      if (!drawn(*c)) continue;
      renderOffered(painter, *c, alpha, nodes, next);
      next = nodes[next].end;
    }
  }
  if (layer) painter.endLayer();
  painter.restore();
}

}  // namespace

void Stage::render(Painter& painter) const {
  RenderLock lock;
  painter.clear(Color::hex(0x000000));
  static thread_local std::vector<ArtNode> nodes;
  nodes.clear();
  for (const auto& c : root_->children())
    if (drawn(*c)) indexArt(*c, nodes);
  uint32_t next = 0;
  for (const auto& c : root_->children()) {
    if (!drawn(*c)) continue;
    renderOffered(painter, *c, 1.0, nodes, next);
    next = nodes[next].end;
  }
}

}  // namespace hc
