/*
 * Drives a Stage by hand and checks what reaches its listeners. Time comes in as the millisecond
 * argument of tick, so results don't depend on a real clock; each tick steps the timelines and
 * then runs the frame callbacks. Key calls go to the listeners registered for that event type.
 * Pointer calls find the object under a point, and the event then passes from it up through its
 * ancestors. Handlers mostly write into local variables, which the tests compare with the expected
 * order.
 */
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include "platform/MovieClip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

using namespace hc;

// --- Frame callbacks -----------------------------------------------------------

TEST(StageCallbacks, RunInRegistrationOrder) {
  Stage stage;
  std::vector<int> ran;
  for (int i = 1; i <= 3; ++i) stage.addFrameCallback([&ran, i] { ran.push_back(i); });
  stage.tick(33);
  stage.tick(66);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

TEST(StageCallbacks, OneRegisteredDuringAFrameFirstRunsNextFrame) {
  Stage stage;
  std::vector<std::string> ran;
  bool added = false;
  stage.addFrameCallback([&] {
    ran.push_back("a");
    if (!added) {
      // Without this flag the second tick would register another copy.
      added = true;
      stage.addFrameCallback([&] { ran.push_back("late"); });
    }
  });
  stage.addFrameCallback([&] { ran.push_back("b"); });
  stage.tick(33);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  stage.tick(66);
  // On the second tick the new callback runs after both older ones, keeping the order of
  // registration.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a", "b", "late"}));
}

TEST(StageCallbacks, RemovedIsNeverCalledAgain) {
  // Removing itself, removing the next one, and removing an earlier one: the
  // rest of the frame still runs, and removed callbacks never run again.
  Stage stage;
  std::vector<std::string> ran;
  // Declared before the callbacks, which capture them by reference: the ids are assigned as
  // registration returns, and are read only during tick.
  Stage::CallbackId self = 0, next = 0, first = 0;
  first = stage.addFrameCallback([&] { ran.push_back("first"); });
  self = stage.addFrameCallback([&] {
    ran.push_back("self");
    stage.removeFrameCallback(self);
    stage.removeFrameCallback(next);
  });
  next = stage.addFrameCallback([&] { ran.push_back("next"); });
  stage.addFrameCallback([&] {
    ran.push_back("last");
    // "first" has already run in this frame, so its removal shows only in the next tick.
    stage.removeFrameCallback(first);
  });
  stage.tick(33);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "self", "last"}));
  ran.clear();
  stage.tick(66);
  EXPECT_EQ(ran, (std::vector<std::string>{"last"}));
  EXPECT_FALSE(stage.hasFrameCallback(self));
  EXPECT_FALSE(stage.hasFrameCallback(first));
}

TEST(StageCallbacks, TimelinesStepBeforeCallbacks) {
  Stage stage;
  auto sym = std::make_shared<ClipSymbol>();
  sym->className = "TwoFrameMC";
  sym->totalFrames = 2;
  sym->autoPlay = true;
  auto clip = std::make_shared<MovieClip>(sym);
  stage.root().addChild(clip);
  int seen = 0;
  stage.addFrameCallback([&] { seen = clip->currentFrame(); });
  // A step at 30 per second lasts 33.3 ms, so 34 ms covers one. The callback sees frame 2 only if
  // the clip moved on before it ran.
  stage.tick(34);
  EXPECT_EQ(seen, 2);
}

TEST(StageCallbacks, TimelinesCatchUpAtMostASecondAfterAClockJump) {
  Stage stage;
  auto sym = std::make_shared<ClipSymbol>();
  sym->className = "LongMC";
  // Long enough that the clip never wraps during the test, so a difference in frame numbers equals
  // the steps taken.
  sym->totalFrames = 100000;
  sym->autoPlay = true;
  auto clip = std::make_shared<MovieClip>(sym);
  stage.root().addChild(clip);
  struct Case {
    int64_t gapMs;
    // Steps are gap * 30 / 1000 rounded down: 33 ms gives 0.99, so none, and 100 ms gives 3. The
    // last gap would be 300,000 steps but is held to one second's worth, 30.
    int steps;
  } cases[] = {{33, 0}, {100, 3}, {1000, 30}, {1001, 30}, {10'000'000, 30}};
  int64_t now = 0;
  stage.tick(now);
  for (const Case& c : cases) {
    // Realign on the 30/s grid so each gap is measured from a whole step.
    now = (now / 100 + 1) * 100;
    // Uses up the time to the next multiple of 100 ms, which is 3 whole steps, before the starting
    // frame is read. After the 33 ms case, for example, now goes from 133 to 200.
    stage.tick(now);
    const int before = clip->currentFrame();
    now += c.gapMs;
    stage.tick(now);
    EXPECT_EQ(clip->currentFrame() - before, c.steps) << c.gapMs << " ms";
  }
}

// --- Keys ------------------------------------------------------------------------

TEST(StageKeys, ListenersGetEveryKeyAndDedupeByKey) {
  Stage stage;
  std::vector<int> downs;
  int ups = 0;
  stage.addKeyListener(KeyEventType::Down, "k",
                       [&](const KeyEvent& e) { downs.push_back(e.keyCode); });
  // The same event type and key as above, so this registration has no effect and -1 never appears.
  // The Up listener below may share the key because its type differs.
  stage.addKeyListener(KeyEventType::Down, "k", [&](const KeyEvent& e) { downs.push_back(-1); });
  stage.addKeyListener(KeyEventType::Up, "k", [&](const KeyEvent&) { ++ups; });
  stage.keyDown(37);
  stage.keyDown(32);
  stage.keyUp(32);
  EXPECT_EQ(downs, (std::vector<int>{37, 32}));
  EXPECT_EQ(ups, 1);
  stage.removeKeyListener(KeyEventType::Down, "k");
  stage.keyDown(13);
  EXPECT_EQ(downs.size(), 2u);
}

// --- Pointer routing -----------------------------------------------------------------

namespace {

// Makes a clip whose only content is a filled rectangle, w by h from its own origin. Pointer tests
// need the drawn area, since a clip with nothing in it can't be hit.
std::shared_ptr<MovieClip> button(std::string name, double x, double y, double w = 40,
                                  double h = 20) {
  auto clip = std::make_shared<MovieClip>();
  clip->name = std::move(name);
  clip->x = x;
  clip->y = y;
  auto s = std::make_shared<Shape>();
  s->graphics().fill(Path().rect(0, 0, w, h), Color::hex(0x336699));
  clip->addChild(s);
  return clip;
}

// Records each event as who:kind:currentTarget<target, for example "r:click:a<a". The kinds table
// is indexed by the event type, so its order must match the enum. Handlers keep a pointer to the
// Log, which has to be alive whenever an event is sent.
struct Log {
  std::vector<std::string> lines;
  PointerHandler handler(std::string who) {
    return [this, who](const PointerEvent& e) {
      static const char* kinds[] = {"down", "up", "click", "over", "out"};
      lines.push_back(who + ":" + kinds[static_cast<int>(e.type)] + ":" + e.currentTarget->name +
                      "<" + e.target->name);
    };
  }
};

}  // namespace

TEST(StagePointer, PressReachesRegisteredAncestorAsRoutedClip) {
  Stage stage;
  Log log;
  auto panel = std::make_shared<MovieClip>();
  panel->name = "options_menu_bg";
  auto key = button("options_menu_key_talk", 10, 10);
  panel->addChild(key);
  stage.root().addChild(panel);
  // The panel draws nothing itself, so it hears only presses that landed on its child. The child
  // is called first, and the target stays the child in both lines.
  panel->addEventListener(PointerEventType::Down, "router", log.handler("router"));
  key->addEventListener(PointerEventType::Down, "router", log.handler("router"));

  stage.pointerDown(15, 15);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"router:down:options_menu_key_talk<options_menu_key_talk",
                                      "router:down:options_menu_bg<options_menu_key_talk"}));
  log.lines.clear();
  // The key covers x 10 to 50 and y 10 to 30, so this point misses it.
  stage.pointerDown(100, 100);  // nothing there
  EXPECT_TRUE(log.lines.empty());
}

TEST(StagePointer, VisibilityAlphaAndPassThrough) {
  struct Case {
    const char* what;
    std::function<void(MovieClip& top)> setup;
    const char* expected;  // who takes the press at the overlap
  } cases[] = {
      {"topmost wins", [](MovieClip&) {}, "top"},
      {"alpha 0 still takes presses", [](MovieClip& t) { t.alpha = 0; }, "top"},
      {"hidden does not", [](MovieClip& t) { t.visible = false; }, "under"},
      {"transparent to presses",
       [](MovieClip& t) {
         t.mouseEnabled = false;
         t.mouseChildren = false;
       },
       "under"},
  };
  for (const Case& c : cases) {
    Stage stage;
    std::string got = "nobody";
    auto under = button("under", 0, 0, 100, 100);
    auto top = button("top", 50, 50, 100, 100);
    stage.root().addChild(under);
    stage.root().addChild(top);
    for (auto* b : {under.get(), top.get()})
      b->addEventListener(PointerEventType::Down, "r",
                          [&got](const PointerEvent& e) { got = e.currentTarget->name; });
    c.setup(*top);
    // under covers 0 to 100 and top covers 50 to 150 on both axes, so (75, 75) lies in both, and
    // the one added later is in front.
    stage.pointerDown(75, 75);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

TEST(StagePointer, ClickNeedsPressAndReleaseOnTheSameClip) {
  Stage stage;
  Log log;
  auto a = button("a", 0, 0), b = button("b", 100, 0);
  stage.root().addChild(a);
  stage.root().addChild(b);
  for (auto* o : {a.get(), b.get()})
    o->addEventListener(PointerEventType::Click, "r", log.handler("r"));
  stage.pointerDown(5, 5);
  // x = 105 is on b, which spans 100 to 140. Neither clip may report a click: a had only the
  // press, b only the release.
  stage.pointerUp(105, 5);  // released elsewhere: no click
  EXPECT_TRUE(log.lines.empty());
  stage.pointerDown(5, 5);
  stage.pointerUp(6, 6);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"r:click:a<a"}));
}

TEST(StagePointer, OverAndOutFollowTheTarget) {
  Stage stage;
  Log log;
  auto pad = std::make_shared<MovieClip>();
  pad->name = "dpad";
  auto left = button("dpadleft", 0, 0), right = button("dpadright", 100, 0);
  pad->addChild(left);
  pad->addChild(right);
  stage.root().addChild(pad);
  for (auto* o : {left.get(), right.get()}) {
    o->addEventListener(PointerEventType::Over, "r", log.handler("r"));
    o->addEventListener(PointerEventType::Out, "r", log.handler("r"));
  }
  stage.pointerMove(5, 5);
  stage.pointerMove(6, 6);  // same target: nothing new
  stage.pointerMove(105, 5);
  // Leaving the stage ends the hover, so the last target still gets its out event.
  stage.pointerLeave();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"r:over:dpadleft<dpadleft", "r:out:dpadleft<dpadleft",
                                      "r:over:dpadright<dpadright", "r:out:dpadright<dpadright"}));
}

TEST(StagePointer, HandlerMayRemoveItsOwnClipAndListenersDedupe) {
  Stage stage;
  int calls = 0;
  auto b = button("b", 0, 0);
  stage.root().addChild(b);
  std::weak_ptr<DisplayObject> weak = b;
  auto handler = [&](const PointerEvent& e) {
    ++calls;
    // Takes the clip out of the tree while its own event is being delivered.
    e.currentTarget->parent()->removeChild(e.currentTarget);
  };
  b->addEventListener(PointerEventType::Down, "buttonPressed", handler);
  b->addEventListener(PointerEventType::Down, "buttonPressed", handler);  // no further effect
  // Drops the test's own reference, so the parent holds the clip and removing it there would free
  // it.
  b.reset();
  stage.pointerDown(5, 5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(weak.expired());  // freed after the dispatch, not during it
}

TEST(StagePointer, TextFieldsAreTargetsAndHandCursorFollowsButtons) {
  Stage stage;
  auto bubble = button("ui_chat_bubble", 0, 0, 300, 100);
  auto text = std::make_shared<TextField>(
      TextFieldDef{.name = "ui_chat_bubble_text", .x = 10, .y = 10, .width = 200, .height = 50});
  bubble->addChild(text);
  stage.root().addChild(bubble);
  // (20, 20) lies inside the text field, which spans 10 to 210 by 10 to 60. (250, 90) is outside
  // it but on the bubble's rectangle, and there the target is the clip, not the Shape that draws
  // it.
  EXPECT_EQ(stage.hitTarget(20, 20).get(), text.get());
  EXPECT_EQ(stage.hitTarget(250, 90).get(), bubble.get());

  bubble->buttonMode = true;
  stage.pointerMove(250, 90);
  EXPECT_TRUE(stage.handCursor());
  bubble->useHandCursor = false;
  // No pointer move comes in between: the cursor answer follows the clip's current flags.
  EXPECT_FALSE(stage.handCursor());
}
