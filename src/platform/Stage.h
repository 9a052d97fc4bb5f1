#pragma once
// The 640x480 stage: root of the display tree, frame callbacks, key and
// pointer input, drawing. All on the one game thread: players call tick()
// once per frame and deliver input between ticks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DisplayObject.h"
#include "platform/MovieClip.h"

namespace hc {

class Painter;

enum class KeyEventType : uint8_t { Down, Up };

struct KeyEvent {
  KeyEventType type;
  int keyCode = 0;  // 37-40 arrows, 65-90 letters, 32 Space, 13 Enter, ...
};

using KeyHandler = std::function<void(const KeyEvent&)>;

class Stage {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kNominalFps = 30;
  // Most timeline steps one tick takes: a second's worth. A longer gap is a
  // stall (a suspended laptop, a debugger), and catching up on all of it
  // would freeze the frame that follows.
  static constexpr int kMaxCatchUpSteps = kNominalFps;

  Stage();
  // The tree goes first: objects leaving it may still remove their callbacks.
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The root container; the game's main timeline is its child.
  DisplayObjectContainer& root() { return *root_; }
  const DisplayObjectContainer& root() const { return *root_; }

  // --- Frame callbacks --------------------------------------------------------------
  // Called once per tick in registration order. One registered during a tick
  // first runs in the next tick; one removed (by itself or another callback)
  // is not called again, not even later in the same tick.
  using CallbackId = uint64_t;
  CallbackId addFrameCallback(std::function<void()> fn);
  void removeFrameCallback(CallbackId id);
  bool hasFrameCallback(CallbackId id) const;

  // One frame at millisecond clock `nowMs`: playing clips take their nominal
  // 30/s timeline steps due since the last tick, then the frame callbacks run.
  void tick(int64_t nowMs);
  uint64_t frameCount() const { return frames_; }

  // --- Keys ---------------------------------------------------------------------------
  // Same (type, key) again has no further effect. Listeners added or removed
  // inside a handler take effect from the next key event.
  void addKeyListener(KeyEventType type, std::string key, KeyHandler handler);
  void removeKeyListener(KeyEventType type, std::string_view key);
  void keyDown(int keyCode);
  void keyUp(int keyCode);
  // Keyboard focus has no effect on delivery: the stage's key listeners get
  // every key. Kept so the game can state where the focus is.
  const DisplayObject* focus = nullptr;

  // --- Pointer (stage coordinates) ------------------------------------------------------
  // Each hit-tests from the top down (hidden objects and mouseEnabled=false
  // ones are passed over; alpha 0 is not), then dispatches along the path from
  // the target up to the root. A click follows a release over the object that
  // took the press. Moves (and presses) produce out/over when the target changes.
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerMove(double x, double y);
  void pointerLeave();  // the pointer left the window
  // The deepest interactive object at a stage point, or null.
  std::shared_ptr<DisplayObject> hitTarget(double x, double y) const;
  // Should the pointer show a hand (over a button-mode clip)?
  bool handCursor() const;

  // --- Drawing ------------------------------------------------------------------------------
  void render(Painter& painter) const;

 private:
  struct Callback {
    CallbackId id;
    std::function<void()> fn;
    bool removed = false;
  };
  struct KeyListener {
    KeyEventType type;
    std::string key;
    KeyHandler handler;
  };
  void dispatchKey(const KeyEvent& e);
  void dispatchAlongPath(PointerEventType type, const std::shared_ptr<DisplayObject>& target,
                         double x, double y);
  void updateHover(double x, double y, bool inside);

  std::shared_ptr<DisplayObjectContainer> root_;
  std::vector<Callback> callbacks_;
  CallbackId nextId_ = 1;
  bool inTick_ = false;
  uint64_t frames_ = 0;
  int64_t lastTickMs_ = 0;
  std::vector<KeyListener> keyListeners_;
  std::weak_ptr<DisplayObject> pressed_;
  std::weak_ptr<DisplayObject> hover_;
};

// Draws one object and its subtree (the stage uses it for the root).
void renderObject(Painter& painter, const DisplayObject& object, double parentAlpha);

}  // namespace hc
