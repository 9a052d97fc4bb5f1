#include <gtest/gtest.h>

#include "platform/MovieClip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

using namespace hc;

namespace {

// Only a fill and no stroke, so the bounds are exactly the given rectangle.
std::shared_ptr<Shape> rectShape(double x, double y, double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().fill(Path().rect(x, y, w, h), Color::hex(0xff0000));
  return s;
}

// The new clip shares ownership of the child and becomes its parent, so nested calls build a tree
// from the inside out.
std::shared_ptr<MovieClip> clipWith(std::shared_ptr<DisplayObject> child, std::string name = "") {
  auto c = std::make_shared<MovieClip>();
  c->name = std::move(name);
  c->addChild(std::move(child));
  return c;
}

}  // namespace

TEST(DisplayTree, ChildrenOrderAndReparenting) {
  auto root = std::make_shared<MovieClip>();
  auto a = std::make_shared<MovieClip>(), b = std::make_shared<MovieClip>(),
       c = std::make_shared<MovieClip>();
  a->name = "a";
  b->name = "b";
  c->name = "c";
  root->addChild(a);
  root->addChild(b);
  root->addChildAt(c, 0);
  EXPECT_EQ(root->getChildAt(0), c.get());
  EXPECT_EQ(root->getChildIndex(b.get()), 2);
  EXPECT_EQ(root->getChildByName("a"), a.get());
  EXPECT_EQ(root->getChildByName("zz"), nullptr);

  root->setChildIndex(c.get(), 99);  // clamped to the top
  EXPECT_EQ(root->getChildIndex(c.get()), 2);
  root->addChild(a);  // already a child: moves to the top
  EXPECT_EQ(root->getChildIndex(a.get()), 2);

  auto other = std::make_shared<MovieClip>();
  other->addChild(b);  // taken from root
  EXPECT_EQ(b->parent(), other.get());
  EXPECT_EQ(root->numChildren(), 2);

  // Removing does not destroy while held, and clears the parent.
  std::weak_ptr<DisplayObject> weak = c;
  c.reset();
  auto removed = root->removeChild(root->getChildByName("c"));
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->parent(), nullptr);
  removed.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(root->removeChild(b.get()), nullptr);  // not a child

  // A child held elsewhere outlives its container, with no parent left to reach.
  other.reset();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->root(), b.get());
}

// Each part of the path names a direct child of the previous one, starting below the clip that is
// asked, so "Main" itself is not in the path. A missing step at either level gives null.
TEST(DisplayTree, PathLookup) {
  auto inner = std::make_shared<MovieClip>();
  inner->name = "options_menu_key_talk";
  auto panel = clipWith(inner, "options_menu_bg");
  auto root = clipWith(panel, "Main");
  EXPECT_EQ(root->findPath("options_menu_bg/options_menu_key_talk"), inner.get());
  EXPECT_EQ(root->findPath("options_menu_bg/nothing"), nullptr);
  EXPECT_EQ(root->findPath("nothing/options_menu_key_talk"), nullptr);
}

TEST(DisplayTree, BoundsAndWidthThroughTransforms) {
  auto clip = clipWith(rectShape(10, 20, 100, 50));
  clip->x = 5;
  clip->y = 7;
  clip->scaleX = 2;
  EXPECT_DOUBLE_EQ(clip->width(), 200);
  EXPECT_DOUBLE_EQ(clip->height(), 50);
  // Measured in its own space, a clip's position and scale do not count, so the width is 100 and
  // not 200.
  Rect own = clip->getBounds(clip.get());
  EXPECT_DOUBLE_EQ(own.x, 10);
  EXPECT_DOUBLE_EQ(own.width, 100);

  auto root = clipWith(clip);
  root->x = 100;
  // In the parent's space the clip's own transform counts but the parent's x of 100 does not.
  Rect inRoot = clip->getBounds(root.get());
  EXPECT_DOUBLE_EQ(inRoot.x, 5 + 2 * 10);
  EXPECT_DOUBLE_EQ(inRoot.y, 7 + 20);

  // The scale is set from the unscaled content: 360 / 100 = 3.6, whatever it was before.
  clip->setWidth(360);  // rescales: the loader relies on it
  EXPECT_DOUBLE_EQ(clip->width(), 360);
  EXPECT_DOUBLE_EQ(clip->scaleX, 3.6);

  // Local x 10 becomes 10 * 3.6 + 5 + 100 = 141, going out through both parents' offsets.
  Point g = clip->localToGlobal({10, 20});
  EXPECT_DOUBLE_EQ(g.x, 100 + 5 + 36);
  EXPECT_DOUBLE_EQ(g.y, 27);
  Point back = clip->globalToLocal(g);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 20, 1e-9);

  auto empty = std::make_shared<MovieClip>();
  empty->setWidth(50);  // no content: nothing to scale
  EXPECT_EQ(empty->scaleX, 1);
  EXPECT_EQ(empty->width(), 0);
}

TEST(DisplayTree, ShapeHitVersusBoundingBox) {
  // A ring-like L shape: its bounding box covers points the shape does not.
  auto s = std::make_shared<Shape>();
  s->graphics().fill(Path().polygon({{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}}),
                     Color::hex(0));
  auto map = clipWith(s);
  map->x = 50;
  map->y = 50;
  auto root = clipWith(map);

  struct Case {
    double x, y;
    bool shape, box;
  } cases[] = {
      {60, 60, true, true},     // in the L's corner
      {120, 120, false, true},  // inside the box, outside the L
      {160, 60, false, false},  // right of the box
      {55, 140, true, true},    // down the L's leg
  };
  for (const Case& c : cases) {
    EXPECT_EQ(map->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
    EXPECT_EQ(map->hitTestPoint(c.x, c.y, false), c.box) << c.x << "," << c.y;
  }

  // Never-drawn collision art still answers, and so does a moved clip's child.
  map->visible = false;
  map->alpha = 0;
  EXPECT_TRUE(map->hitTestPoint(60, 60, true));
  map->x = 250;
  EXPECT_FALSE(map->hitTestPoint(60, 60, true));
  EXPECT_TRUE(map->hitTestPoint(260, 60, true));
}

TEST(DisplayTree, CurvesAndStrokesHit) {
  auto s = std::make_shared<Shape>();
  s->graphics().fill(Path().circle(0, 0, 10), Color::hex(0));
  s->graphics().stroke(Path().moveTo(50, 0).lineTo(100, 0), Stroke{Color::hex(0), 6});
  // (6, 6) is about 8.5 from the centre and (8, 8) about 11.3, against a radius of 10. The stroke
  // of 6 reaches 3 px to each side of its line.
  EXPECT_TRUE(s->hitTestPoint(6, 6, true));     // inside the circle
  EXPECT_FALSE(s->hitTestPoint(8, 8, true));    // inside its box only
  EXPECT_TRUE(s->hitTestPoint(75, 2.5, true));  // within half the stroke width
  EXPECT_FALSE(s->hitTestPoint(75, 4, true));
}

TEST(DisplayTree, BoundingBoxOverlapIgnoresVisibility) {
  auto root = std::make_shared<MovieClip>();
  auto teleport = clipWith(rectShape(0, 0, 40, 40));
  auto sensor = clipWith(rectShape(0, 0, 10, 10));
  teleport->visible = false;
  sensor->alpha = 0;
  root->addChild(teleport);
  root->addChild(sensor);
  // At 35 the sensor covers 35 to 45 and meets the teleport's 0 to 40. At 41 it is clear in x
  // although it still overlaps in y.
  sensor->x = 35;
  sensor->y = 35;
  EXPECT_TRUE(sensor->hitTestObject(*teleport));
  sensor->x = 41;
  EXPECT_FALSE(sensor->hitTestObject(*teleport));
  EXPECT_FALSE(std::make_shared<MovieClip>()->hitTestObject(*teleport));  // no content
}

TEST(DisplayTree, TextFieldBoxIsItsContent) {
  // The box runs from x 10 to 210 and y 10 to 40, and counts as solid even for the shape test on
  // an empty field.
  auto t = std::make_shared<TextField>(TextFieldDef{.x = 10, .y = 10, .width = 200, .height = 30});
  EXPECT_DOUBLE_EQ(t->width(), 200);
  EXPECT_TRUE(t->hitTestPoint(205, 35, true));  // even where no glyph is
  EXPECT_FALSE(t->hitTestPoint(5, 35, true));
}

// A transformed path is the path drawn in the transformed place: every point
// of every verb moves, and a later close or line continues from the moved one.
TEST(DisplayTree, PathTransformMovesEveryPoint) {
  const Matrix m = Matrix::translate(10, 20) * Matrix::scale(2, 3);
  struct Case {
    const char* what;
    Path local;
    Path placed;
  } cases[] = {
      {"ellipse", Path().ellipse(1, 2, 3, 4), Path().ellipse(12, 26, 6, 12)},
      {"rounded rect", Path().roundRect(0, 0, 4, 2, 1), Path()},
      {"polygon", Path().polygon({{0, 0}, {1, 0}, {0, 1}}),
       Path().polygon({{10, 20}, {12, 20}, {10, 23}})},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Path::Cmd> before = c.local.cmds();
    c.local.transform(m);
    const auto& after = c.local.cmds();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].verb, before[i].verb);
      const int points = after[i].verb == Path::Verb::Cubic   ? 3
                         : after[i].verb == Path::Verb::Close ? 0
                                                              : 1;
      for (int k = 0; k < points; ++k) {
        Point want = m.apply(before[i].p[k]);
        EXPECT_DOUBLE_EQ(after[i].p[k].x, want.x);
        EXPECT_DOUBLE_EQ(after[i].p[k].y, want.y);
      }
    }
    if (!c.placed.empty()) {
      ASSERT_EQ(c.placed.cmds().size(), after.size());
      for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].p[0].x, c.placed.cmds()[i].p[0].x, 1e-9);
        EXPECT_NEAR(after[i].p[0].y, c.placed.cmds()[i].p[0].y, 1e-9);
      }
    }
  }
  // Drawing on after the transform starts from the moved point.
  Path open;
  open.moveTo(1, 1).transform(m).lineTo(0, 0);
  EXPECT_EQ(open.flatten().front().front().x, 12);
  EXPECT_EQ(open.flatten().front().front().y, 23);
}
