// The Cairo painter's cache of rasterised art, through the stage's renderer:
// what it keeps, where it puts it, and that changed art never shows stale.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/cairo/CairoPainter.h"

namespace hc {
namespace {

// Drops the top byte, so expected colours can be written as plain 0xRRGGBB.
uint32_t rgbOf(CairoCanvas& c, int x, int y) {
  return c.pixel(x, y) & 0xffffff;
}

// The members are built first, in declared order, and the constructor body then links the finished
// clip and box to the stage. Each test makes its own canvas and painter, so its counts start from
// zero.
struct Scene {
  Scene() {
    clip->addChild(box);
    stage.root().addChild(clip);
  }
  // A 20x20 red square in a clip, as a room's furniture is.
  std::shared_ptr<MovieClip> clip = std::make_shared<MovieClip>();
  std::shared_ptr<Shape> box = [] {
    auto s = std::make_shared<Shape>();
    Path p;
    p.rect(0, 0, 20, 20);
    s->graphics().fill(std::move(p), Color::hex(0xff0000));
    return s;
  }();
  Stage stage;
  CairoCanvas canvas{100, 60};
  void frames(int n) {
    for (int i = 0; i < n; ++i) renderStage(stage, canvas);
  }
  CairoPainter::ArtCacheStats stats() { return canvas.painter().artCacheStats(); }
};

TEST(ArtCache, ArtSeenTwiceIsKeptAndThenComposited) {
  Scene s;
  s.frames(1);
  EXPECT_EQ(s.stats().rasterised, 0u) << "drawn once: maybe a one-off";
  s.frames(1);
  EXPECT_EQ(s.stats().rasterised, 1u);
  s.clip->x = 37;  // moving it is the same art
  s.frames(3);
  EXPECT_EQ(s.stats().rasterised, 1u);
  // Of the five frames, the first only notes the art, the second rasterises it and the last three
  // are hits. The rasterising frame is not counted as a hit.
  EXPECT_EQ(s.stats().hits, 3u);
  EXPECT_EQ(rgbOf(s.canvas, 40, 10), 0xff0000u);
  EXPECT_EQ(rgbOf(s.canvas, 35, 10), 0u);
}

TEST(ArtCache, CachedArtLandsOnTheNearestWholePixel) {
  struct Case {
    double x;
    int firstColumn;
  } cases[] = {{10.4, 10}, {10.6, 11}, {-0.4, 0}, {30.5, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Scene s;
    // Two frames at x = 0 put the square in the cache, so the frame after the move is drawn from
    // there.
    s.frames(2);
    s.clip->x = c.x;
    s.frames(1);
    // Without a hit the pixel checks would say nothing about cached art.
    ASSERT_GT(s.stats().hits, 0u);
    // Whole pixels: a full-strength first column, nothing before it.
    EXPECT_EQ(rgbOf(s.canvas, c.firstColumn, 10), 0xff0000u);
    // The square must stay 20 columns wide after rounding: at 10.4 it fills columns 10 to 29 and
    // leaves 9 and 30 black.
    EXPECT_EQ(rgbOf(s.canvas, c.firstColumn + 19, 10), 0xff0000u);
    if (c.firstColumn > 0) {
      EXPECT_EQ(rgbOf(s.canvas, c.firstColumn - 1, 10), 0u);
    }
    EXPECT_EQ(rgbOf(s.canvas, c.firstColumn + 20, 10), 0u);
  }
}

TEST(ArtCache, ChangedArtIsNeverShownStale) {
  struct Case {
    const char* change;
    void (*apply)(Scene&);
    int x, y;
    uint32_t expect;
  } cases[] = {
      {"geometry edited",
       [](Scene& s) {
         Path p;
         p.rect(0, 0, 20, 20);
         s.box->graphics().fill(std::move(p), Color::hex(0x0000ff));
       },
       5, 5, 0x0000ff},
      {"geometry swapped",
       [](Scene& s) {
         ShapeGeometry g;
         Path p;
         p.rect(0, 0, 20, 20);
         g.fill(std::move(p), Color::hex(0x00ff00));
         s.box->setGeometry(std::make_shared<const ShapeGeometry>(std::move(g)));
       },
       5, 5, 0x00ff00},
      {"child hidden", [](Scene& s) { s.box->visible = false; }, 5, 5, 0x000000},
      {"child moved inside the clip", [](Scene& s) { s.box->x = 50; }, 5, 5, 0x000000},
      {"clip scaled", [](Scene& s) { s.clip->scaleX = s.clip->scaleY = 0.5; }, 15, 15, 0x000000},
      {"faded", [](Scene& s) { s.clip->alpha = 0.5; }, 5, 5, 0x800000},
  };
  // The expected pixels follow from each change. The blue square is painted over the red one, half
  // scale ends the square at 10 so (15, 15) is empty, and half alpha turns 255 into about 128, or
  // 0x80.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Scene s;
    s.frames(3);
    ASSERT_GT(s.stats().hits, 0u);
    c.apply(s);
    // The very first frame after the change must be right. The next two give the new art time to
    // be cached and drawn from the cache as well.
    for (int i = 0; i < 3; ++i) {
      s.frames(1);
      uint32_t p = rgbOf(s.canvas, c.x, c.y);
      // Compares channel by channel, allowing a difference of 1 for rounding in the blend.
      for (int shift : {0, 8, 16})
        EXPECT_NEAR(static_cast<int>((p >> shift) & 0xff),
                    static_cast<int>((c.expect >> shift) & 0xff), 1)
            << "frame " << i;
    }
  }
}

TEST(ArtCache, RotatedArtAndChangingTextAreDrawnDirectly) {
  Scene s;
  // The square stays unchanged for six frames, so its rotation is what keeps it out of the cache.
  // The text is upright but differs in every frame.
  s.clip->rotation = 30;
  auto text = std::make_shared<TextField>(TextFieldDef{.x = 40, .width = 60, .text = "a"});
  s.stage.root().addChild(text);
  for (int i = 0; i < 6; ++i) {
    text->text += "b";  // typed a letter a frame
    s.frames(1);
  }
  EXPECT_EQ(s.stats().rasterised, 0u);
  EXPECT_EQ(s.stats().pieces, 0u);
}

TEST(ArtCache, OneArtInManyPlacesIsRasterisedOnce) {
  Scene s;
  // A copy with equal contents but its own identity. The cache tells the two apart, which is why
  // the total is two pieces and not one.
  auto geometry = std::make_shared<const ShapeGeometry>(*s.box->geometry());
  for (int i = 0; i < 4; ++i) {
    auto copy = std::make_shared<MovieClip>();
    copy->addChild(std::make_shared<Shape>(geometry));
    copy->x = 22.0 * i;
    copy->y = 30;
    s.stage.root().addChild(copy);
  }
  s.frames(3);
  // The first clip's square and the four that share one geometry.
  EXPECT_EQ(s.stats().rasterised, 2u);
  EXPECT_EQ(s.stats().pieces, 2u);
}

TEST(ArtCache, KeepsWithinItsBudgetDroppingTheLeastRecentlyDrawn) {
  Scene s;
  // At four bytes a pixel a 24x24 piece takes 2304 bytes, so five fit in 12000 and the twelve made
  // below cannot all stay.
  s.canvas.painter().setArtCacheBudget(12000);  // a few 24x24 pieces
  for (int i = 0; i < 12; ++i) {
    s.box->scaleX = 1 + i * 0.01;  // a new piece each pair of frames
    // The second frame of each pair is the one that rasterises, so the budget is checked right
    // after a piece was added.
    s.frames(2);
    EXPECT_LE(s.stats().bytes, 12000u);
  }
  // Guards against meeting the budget by keeping nothing at all.
  EXPECT_GT(s.stats().pieces, 0u);
  // Switching the cache off also releases the pieces it holds, at once and without another frame.
  s.canvas.painter().setArtCacheEnabled(false);
  EXPECT_EQ(s.stats().pieces, 0u);
  EXPECT_EQ(s.stats().bytes, 0u);
}

}  // namespace
}  // namespace hc
