/*
 * Draws with the cairo painter into in-memory canvases and checks the result by reading pixels
 * back. A typical test clears to white, issues painter calls, then either compares exact pixels or
 * scans the canvas with the ink helpers, which reduce text to a bounding box or to rows per line.
 * Exact colours are compared only where a shape fully covers or fully misses a pixel; antialiased
 * edges and glyphs get ranges, since their values depend on coverage and font. The layout tests
 * skip drawing and look at line breaks and widths directly. Each test owns its canvases, so no
 * drawing state carries over from one to the next.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/cairo/CairoPainter.h"

namespace hc {
namespace {

constexpr Color kWhite = Color::hex(0xffffff);
constexpr Color kRed = Color::hex(0xff0000);
constexpr Color kBlack = Color::hex(0x000000);

struct Rgb {
  int r, g, b;
};

// Unpacks a 0xAARRGGBB pixel and drops the alpha: 0xff3366cc gives 51, 102, 204.
Rgb rgb(uint32_t p) {
  return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

Path rectPath(double x, double y, double w, double h) {
  Path p;
  p.rect(x, y, w, h);
  return p;
}

// Ink: any pixel clearly darker than the white background.
bool inked(CairoCanvas& c, int x, int y) {
  // Green alone decides, so black and pure red both count as ink on white. The threshold lets
  // faint antialiasing pass as background: black must cover a bit over a fifth of a pixel before
  // 255 falls below 200.
  return rgb(c.pixel(x, y)).g < 200;
}

// Bounds are inclusive pixel coordinates. The minimums start huge and the maximums at -1, so the
// first inked pixel replaces all four, and a canvas without ink keeps maxX at -1, which is what
// any() tests.
struct InkBox {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool any() const { return maxX >= 0; }
};

InkBox inkBox(CairoCanvas& c) {
  InkBox b;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (inked(c, x, y)) {
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
      }
  return b;
}

// Bands of consecutive inked rows: one per line of text.
std::vector<std::pair<int, int>> inkBands(CairoCanvas& c) {
  // Each pair holds the first and last inked row of a band, both inclusive. A blank row ends a
  // band, so lines of text count separately only if at least one row between them has no ink.
  std::vector<std::pair<int, int>> bands;
  bool in = false;
  for (int y = 0; y < c.height(); ++y) {
    bool row = false;
    // Stops at the first inked pixel, since one is enough to mark the row.
    for (int x = 0; x < c.width() && !row; ++x) row = inked(c, x, y);
    if (row && !in) bands.push_back({y, y});
    // back() is valid here: an inked row either follows another inked row, whose band exists, or
    // has just pushed its own.
    if (row) bands.back().second = y;
    in = row;
  }
  return bands;
}

// --- Transforms and fills ---------------------------------------------------------------

struct TransformCase {
  const char* name;
  Matrix matrix;
  // Points sit at pixel centres, hence the .5; the test truncates them to get the pixel index, so
  // 19.5 reads pixel 19, the last one covered by an edge at 20.
  Point inside[2];   // stage pixels that the 10x5 rect at (0,0) must cover
  Point outside[2];  // and pixels it must not
};

TEST(CairoPainter, FilledRectLandsWhereTheTransformPutsIt) {
  // In a product the right-hand matrix applies first. In the second case the corner (10, 5) scales
  // to (20, 10) and then moves to (30, 30), so pixel 29 is red and pixel 30 is not. In the third,
  // rotation sends (x, y) to (-y, x), so the rect lands on x 45 to 50 and y 10 to 20.
  const TransformCase cases[] = {
      {"translate",
       Matrix::translate(10, 20),
       {{10.5, 20.5}, {19.5, 24.5}},
       {{9.5, 20.5}, {20.5, 22.5}}},
      {"translate then scale",
       Matrix::translate(10, 20) * Matrix::scale(2, 2),
       {{10.5, 20.5}, {29.5, 29.5}},
       {{30.5, 25.5}, {15.5, 30.5}}},
      {"rotate 90",
       Matrix::translate(50, 10) * Matrix::rotateDegrees(90),
       {{49.5, 10.5}, {45.5, 19.5}},
       {{50.5, 15.5}, {44.5, 15.5}}},
  };
  for (const auto& c : cases) {
    // Names the table row in a failure message, as the expectations are shared by all rows.
    SCOPED_TRACE(c.name);
    CairoCanvas canvas(80, 60);
    CairoPainter& p = canvas.painter();
    p.clear(kWhite);
    p.save();
    p.transform(c.matrix);
    p.fillPath(rectPath(0, 0, 10, 5), kRed);
    p.restore();
    for (Point q : c.inside)
      EXPECT_EQ(canvas.pixel(int(q.x), int(q.y)), 0xffff0000u) << q.x << "," << q.y;
    for (Point q : c.outside)
      EXPECT_EQ(canvas.pixel(int(q.x), int(q.y)), 0xffffffffu) << q.x << "," << q.y;
  }
}

TEST(CairoPainter, RestoreUndoesTransformAndClip) {
  CairoCanvas canvas(40, 40);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  p.save();
  p.transform(Matrix::translate(20, 20));
  p.clipRect({0, 0, 5, 5});
  p.restore();
  // Had the transform and clip leaked past restore, this fill would land at 20 to 25 on both axes:
  // (2, 2) would stay white and (22, 22) would turn red.
  p.fillPath(rectPath(0, 0, 10, 10), kRed);
  EXPECT_EQ(canvas.pixel(2, 2), 0xffff0000u);
  EXPECT_EQ(canvas.pixel(22, 22), 0xffffffffu);
}

TEST(CairoPainter, ClipRectLimitsDrawing) {
  CairoCanvas canvas(40, 40);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  p.save();
  p.transform(Matrix::translate(10, 10));
  p.clipRect({0, 0, 10, 10});
  // After the translation this rect covers the whole 40x40 canvas, so any white left comes from
  // the clip, which spans 10 to 20 on both axes.
  p.fillPath(rectPath(-10, -10, 40, 40), kRed);
  p.restore();
  EXPECT_EQ(canvas.pixel(15, 15), 0xffff0000u);
  EXPECT_EQ(canvas.pixel(9, 15), 0xffffffffu);
  EXPECT_EQ(canvas.pixel(21, 15), 0xffffffffu);
  EXPECT_EQ(canvas.pixel(15, 21), 0xffffffffu);
}

// A clip scaled to nothing must not poison the context for what follows.
TEST(CairoPainter, SingularTransformHidesUntilRestore) {
  CairoCanvas canvas(40, 40);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  p.save();
  // Scaling x by zero gives a matrix with no inverse. Cairo rejects such a matrix by putting the
  // context in an error state, and that state is permanent.
  p.transform(Matrix::scale(0, 1));
  p.fillPath(rectPath(0, 0, 40, 40), kRed);
  // A nested save, a transform and a layer are used while nothing can show, because callers keep
  // pairing their calls without knowing that a parent is collapsed. Both the layer and the two
  // saves must still unwind in order.
  p.save();
  p.transform(Matrix::translate(1, 1));
  p.beginLayer(0.5);
  p.fillPath(rectPath(0, 0, 40, 40), kRed);
  p.endLayer();
  p.restore();
  p.restore();
  EXPECT_EQ(canvas.pixel(20, 20), 0xffffffffu);
  // Back at the outermost state, drawing has to work again; the status check below confirms that
  // no error was latched on the way.
  p.fillPath(rectPath(0, 0, 10, 10), kRed);
  EXPECT_EQ(canvas.pixel(5, 5), 0xffff0000u);
  EXPECT_EQ(cairo_status(p.context()), CAIRO_STATUS_SUCCESS);
}

TEST(CairoPainter, FillIsNonzeroWinding) {
  CairoCanvas canvas(60, 30);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  // Left: inner square wound the same way as the outer one: filled.
  Path same;
  // The winding number in the middle is 2, which is nonzero and so filled. An even-odd rule would
  // leave a hole here, which is how (15, 15) tells the two rules apart.
  same.rect(0, 0, 30, 30).rect(10, 10, 10, 10);
  p.fillPath(same, kRed);
  // Right: inner square wound the other way: a hole.
  Path hole;
  hole.rect(30, 0, 30, 30);
  // Runs down, right, up and back, against the outer square, so the winding numbers cancel to 0
  // inside and the background shows through.
  hole.moveTo(40, 10).lineTo(40, 20).lineTo(50, 20).lineTo(50, 10).close();
  p.fillPath(hole, kRed);
  EXPECT_EQ(canvas.pixel(15, 15), 0xffff0000u);
  EXPECT_EQ(canvas.pixel(45, 15), 0xffffffffu);
  EXPECT_EQ(canvas.pixel(33, 15), 0xffff0000u);
}

TEST(CairoPainter, StrokeHasRoundJoins) {
  CairoCanvas canvas(80, 80);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  // Half of the width, 5 px, falls on each side of the path: the band along the top edge spans y
  // 15 to 25, and a round join is a disc of radius 5 about the corner (20, 20).
  p.strokePath(rectPath(20, 20, 40, 40), {kBlack, 10});
  EXPECT_TRUE(inked(canvas, 40, 17));   // on the edge's width
  EXPECT_TRUE(inked(canvas, 18, 18));   // 2.8 px from the corner
  EXPECT_FALSE(inked(canvas, 15, 15));  // 7 px off: a mitre would cover it
  EXPECT_FALSE(inked(canvas, 40, 40));  // the inside stays empty
}

TEST(CairoPainter, EdgesAreAntialiased) {
  CairoCanvas canvas(20, 20);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  // The left edge at 5.5 covers half of pixel column 5, so its green comes out near 128. The
  // bounds below are wide enough to allow for the rasteriser's rounding.
  p.fillPath(rectPath(5.5, 5, 5, 5), kBlack);
  Rgb edge = rgb(canvas.pixel(5, 7));
  EXPECT_GT(edge.g, 60);
  EXPECT_LT(edge.g, 200);
}

// --- Group opacity ------------------------------------------------------------------------------

TEST(CairoPainter, LayerFadesOverlappingShapesAsOne) {
  // Draws two rects that overlap on x 20 to 30, either opaque inside a half-transparent layer or
  // each at half alpha with no layer.
  auto draw = [](CairoCanvas& canvas, bool layer) {
    CairoPainter& p = canvas.painter();
    p.clear(kWhite);
    if (layer) p.beginLayer(0.5);
    Color c = layer ? kRed : kRed.withAlpha(0.5);
    p.fillPath(rectPath(0, 0, 30, 20), c);
    p.fillPath(rectPath(20, 0, 30, 20), c);
    if (layer) p.endLayer();
  };
  CairoCanvas grouped(50, 20);
  draw(grouped, true);
  Rgb single = rgb(grouped.pixel(10, 10));
  Rgb overlap = rgb(grouped.pixel(25, 10));
  EXPECT_EQ(single.r, 255);
  // Red at half opacity over white leaves about half of the background's green, 255 / 2.
  EXPECT_NEAR(single.g, 128, 2);
  EXPECT_EQ(overlap.g, single.g);
  EXPECT_EQ(overlap.b, single.b);
  EXPECT_EQ(rgb(grouped.pixel(45, 10)).g, single.g);

  // Faded one by one, the overlap shows darker: what the layer is for.
  CairoCanvas separate(50, 20);
  draw(separate, false);
  // Fading twice halves the green twice, to about 64, well under the 98 or so that this limit
  // works out to.
  EXPECT_LT(rgb(separate.pixel(25, 10)).g, single.g - 30);
}

TEST(CairoPainter, RenderStageDrawsTheTreeWithGroupAlpha) {
  Stage stage;
  auto clip = std::make_shared<MovieClip>();
  auto a = std::make_shared<Shape>();
  a->graphics().fill(rectPath(0, 0, 30, 20), kWhite);
  auto b = std::make_shared<Shape>();
  b->graphics().fill(rectPath(20, 0, 30, 20), kWhite);
  clip->addChild(a);
  clip->addChild(b);
  // With the clip at (100, 50), the first shape covers x 100 to 130 and the second 120 to 150.
  // Pixel (110, 60) therefore lies in one shape and (125, 60) in both, and they match only if the
  // clip's alpha applies to the group as a whole.
  clip->x = 100;
  clip->y = 50;
  clip->alpha = 0.5;
  stage.root().addChild(clip);

  CairoCanvas canvas;
  renderStage(stage, canvas);
  EXPECT_EQ(canvas.pixel(10, 10), 0xff000000u);  // the stage background
  Rgb single = rgb(canvas.pixel(110, 60));
  EXPECT_NEAR(single.r, 128, 2);
  EXPECT_EQ(rgb(canvas.pixel(125, 60)).r, single.r);
}

// --- Text ----------------------------------------------------------------------------------------

TextStyle textStyle(double size, TextAlign align = TextAlign::Left) {
  TextStyle s;
  s.size = size;
  s.color = kBlack;
  s.align = align;
  return s;
}

TEST(CairoPainter, TextInksInsideItsBoxOnly) {
  CairoCanvas canvas(200, 60);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  p.save();
  p.transform(Matrix::translate(10, 10));
  p.drawText("Hello world, this line is far too long for its box", textStyle(14),
             {.width = 60, .height = 20});
  p.restore();
  InkBox ink = inkBox(canvas);
  ASSERT_TRUE(ink.any());
  // The box starts at (10, 10) after the translation and measures 60x20, so its last column is 69
  // and its last row 29.
  EXPECT_GE(ink.minX, 10);
  EXPECT_LE(ink.maxX, 69);
  EXPECT_GE(ink.minY, 10);
  EXPECT_LE(ink.maxY, 29);
  EXPECT_GE(ink.maxX, 60);  // it does reach the right edge before the clip
}

TEST(CairoPainter, TextLinesStepBySizePlusLeading) {
  CairoCanvas canvas(100, 120);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  TextStyle s = textStyle(20);
  s.leading = 10;
  // The same capital on every line makes the distance between band tops equal to the line step,
  // here size 20 plus leading 10.
  p.drawText("H\nH\nH", s, {.width = 100, .height = 120, .multiline = true});
  auto bands = inkBands(canvas);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[1].first - bands[0].first, 30);
  EXPECT_EQ(bands[2].first - bands[1].first, 30);
  // The first baseline is one ascent below the top: the capital sits within it.
  EXPECT_GT(bands[0].first, 0);
  EXPECT_LT(bands[0].second, 22);
}

TEST(CairoPainter, WordWrapMakesMoreLines) {
  const std::string text = "one two three four five six seven";
  auto bandsFor = [&](TextBox box) {
    CairoCanvas canvas(120, 200);
    canvas.painter().clear(kWhite);
    canvas.painter().drawText(text, textStyle(14), box);
    return inkBands(canvas);
  };
  auto unwrapped = bandsFor({.width = 110, .height = 200, .wordWrap = false, .multiline = true});
  auto wrapped = bandsFor({.width = 110, .height = 200, .wordWrap = true, .multiline = true});
  // Without wrapping the text stays on one line and is cut off at the box edge. The wrapped count
  // is only a lower bound, because where lines break depends on the font.
  EXPECT_EQ(unwrapped.size(), 1u);
  EXPECT_GE(wrapped.size(), 3u);
}

TEST(CairoPainter, BoxHeightLimitsTheLinesShown) {
  CairoCanvas canvas(100, 100);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  p.drawText("A\nB\nC\nD", textStyle(12), {.width = 100, .height = 30, .multiline = true});
  InkBox ink = inkBox(canvas);
  EXPECT_LE(ink.maxY, 29);
  EXPECT_EQ(inkBands(canvas).size(),
            2u);  // the third line starts at 28: its capital lies below the box
}

TEST(CairoPainter, AlignmentPlacesLinesWithinTheBoxWidth) {
  auto inkFor = [](TextAlign align) {
    CairoCanvas canvas(200, 30);
    canvas.painter().clear(kWhite);
    canvas.painter().drawText("Mid", textStyle(16, align), {.width = 200, .height = 30});
    return inkBox(canvas);
  };
  InkBox left = inkFor(TextAlign::Left), centre = inkFor(TextAlign::Center),
         right = inkFor(TextAlign::Right);
  EXPECT_LE(left.minX, 3);
  EXPECT_GE(right.maxX, 194);
  EXPECT_NEAR((centre.minX + centre.maxX) / 2.0, 100, 3);
  // The ink is the same word in all three canvases, so only its offset differs, and the centred
  // one must lie halfway between the other two. The tolerance absorbs rounding to whole pixels.
  EXPECT_NEAR(right.minX - centre.minX, centre.minX - left.minX, 2);
}

// Turns laid-out lines back into strings. Each line holds byte offsets into the original text,
// with end exclusive, so the breaks can be compared without looking at glyphs.
std::vector<std::string> lineTexts(CairoPainter& p, std::string_view text, const TextBox& box,
                                   const TextStyle& style) {
  std::vector<std::string> out;
  for (const auto& l : p.layoutText(text, style, box))
    out.emplace_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

TEST(CairoPainter, LayoutBreaksLines) {
  CairoCanvas canvas(10, 10);
  CairoPainter& p = canvas.painter();
  TextStyle s = textStyle(12);
  // Box widths are measured from the text rather than fixed, so the cases do not rely on one
  // font's metrics. The small extra keeps a line that fits exactly from being broken by
  // floating-point rounding.
  double twoWords = p.measureText("aaa bbb", s) + 0.5;
  double threeChars = p.measureText("abc", s) + 0.1;
  // One accented character made of two UTF-8 bytes; a break between those bytes would yield
  // invalid text.
  double oneAccent = p.measureText("\xc3\xa9", s) + 0.1;
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    TextBox box;
    Lines lines;
  };
  // Some rows pin down less obvious rules: without multiline, wordWrap has no effect and a newline
  // stays in the line even at width 1; "\r\n" counts as one break, or an empty line would appear
  // between "b" and "c".
  const Case cases[] = {
      {"one line without multiline", "a\nb c", {.width = 1, .wordWrap = true}, {"a\nb c"}},
      {"newlines", "a\nb\r\nc\rd", {.width = 500, .multiline = true}, {"a", "b", "c", "d"}},
      {"empty lines kept", "a\n\nb", {.width = 500, .multiline = true}, {"a", "", "b"}},
      {"no wrap: long line stays",
       "aaa bbb ccc",
       {.width = twoWords, .multiline = true},
       {"aaa bbb ccc"}},
      {"wrap at the last fitting space",
       "aaa bbb ccc",
       {.width = twoWords, .wordWrap = true, .multiline = true},
       {"aaa bbb", "ccc"}},
      {"spaces at a break are dropped",
       "aaa bbb   ccc",
       {.width = twoWords, .wordWrap = true, .multiline = true},
       {"aaa bbb", "ccc"}},
      {"a long word breaks between characters",
       "abcdefg",
       {.width = threeChars, .wordWrap = true, .multiline = true},
       {"abc", "def", "g"}},
      {"long word after a short one",
       "ab abcdefg",
       {.width = threeChars, .wordWrap = true, .multiline = true},
       {"ab", "abc", "def", "g"}},
      {"characters, not bytes",
       "\xc3\xa9\xc3\xa9\xc3\xa9",
       {.width = oneAccent, .wordWrap = true, .multiline = true},
       {"\xc3\xa9", "\xc3\xa9", "\xc3\xa9"}},
      {"a box narrower than one character still progresses",
       "ab",
       {.width = 0.5, .wordWrap = true, .multiline = true},
       {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lineTexts(p, c.text, c.box, s), c.lines);
  }
}

TEST(CairoPainter, LineWidthsLeaveOutTrailingSpaces) {
  CairoCanvas canvas(10, 10);
  CairoPainter& p = canvas.painter();
  TextStyle s = textStyle(12);
  const auto& lines = p.layoutText("abc   ", s, {.width = 500});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].width, p.measureText("abc", s));
  // Spaces between words do have width. If they measured zero, the trailing-space check above
  // would pass without proving anything.
  EXPECT_GT(p.measureText("abc abc", s), p.measureText("abcabc", s));
}

// Cairo stops drawing for good after one invalid UTF-8 string; the painter
// must never hand it one.
TEST(CairoPainter, InvalidUtf8DoesNotBreakTheContext) {
  CairoCanvas canvas(100, 40);
  CairoPainter& p = canvas.painter();
  p.clear(kWhite);
  // Covers different ways to be invalid: bytes that never occur in UTF-8, a sequence cut short, an
  // encoded surrogate, an overlong form, an embedded NUL and a noncharacter. The NUL string needs
  // its explicit length, as the constructor would otherwise stop after "a".
  const std::string bad[] = {
      "\xff\xfe", "a\xc3", "\xed\xa0\x80", "\xc0\xaf", std::string("a\0b", 3), "\xef\xbf\xbf"};
  for (const auto& t : bad)
    p.drawText(t, textStyle(12), {.width = 100, .height = 40, .wordWrap = true, .multiline = true});
  // All the strings went through one context and cairo's error state persists, so a single check
  // at the end catches a failure from any of them.
  EXPECT_EQ(cairo_status(p.context()), CAIRO_STATUS_SUCCESS);
  p.fillPath(rectPath(90, 30, 10, 10), kRed);
  EXPECT_EQ(canvas.pixel(95, 35), 0xffff0000u);
}

TEST(CairoPainter, TextFieldDrawsThroughTheStage) {
  Stage stage;
  auto field = std::make_shared<TextField>(TextFieldDef{.x = 100,
                                                        .y = 100,
                                                        .width = 80,
                                                        .height = 20,
                                                        .text = "Score 120",
                                                        .size = 14,
                                                        .color = kWhite});
  stage.root().addChild(field);
  CairoCanvas canvas;
  renderStage(stage, canvas);
  int lit = 0, stray = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // White text on the black stage is looked for by brightness, the reverse of inked().
      bool on = rgb(canvas.pixel(x, y)).g > 100;
      // The box is half-open, x 100 to 179 and y 100 to 119; any lit pixel beyond it counts as
      // stray, and none is allowed.
      bool inBox = x >= 100 && x < 180 && y >= 100 && y < 120;
      (inBox ? lit : stray) += on;
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(stray, 0);
}

// --- PNG
// ------------------------------------------------------------------------------------------

TEST(CairoCanvas, WritesAReadablePng) {
  CairoCanvas canvas(64, 48);
  canvas.painter().clear(kWhite);
  canvas.painter().fillPath(rectPath(10, 10, 20, 20), Color::hex(0x3366cc));
  auto dir = std::filesystem::temp_directory_path() /
             ("hc_cairo_png_" + std::to_string(reinterpret_cast<uintptr_t>(&canvas)));
  std::filesystem::create_directories(dir);
  std::string file = (dir / "shot.png").string();
  ASSERT_TRUE(canvas.writePng(file));

  cairo_surface_t* read = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(read), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(read), 64);
  EXPECT_EQ(cairo_image_surface_get_height(read), 48);
  const uint8_t* data = cairo_image_surface_get_data(read);
  int stride = cairo_image_surface_get_stride(read);
  auto at = [&](int x, int y) {
    // Rows are reached through the stride because cairo may pad them. The alpha byte is forced to
    // ff since a PNG without alpha loads as RGB24, whose top byte is undefined.
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4) | 0xff000000u;
  };
  EXPECT_EQ(at(20, 20), 0xff3366ccu);
  EXPECT_EQ(at(5, 5), 0xffffffffu);
  // Frees the pixel memory that data points into, so the reads through at() have to come first.
  cairo_surface_destroy(read);
  std::filesystem::remove_all(dir);

  // The directory was just removed, so the target's parent does not exist and the write has to
  // report failure.
  EXPECT_FALSE(canvas.writePng((dir / "missing" / "shot.png").string()));
}

TEST(CairoCanvas, ExposesPixelsAndStride) {
  CairoCanvas canvas(33, 7);
  canvas.painter().clear(kRed);
  EXPECT_EQ(canvas.width(), 33);
  EXPECT_EQ(canvas.height(), 7);
  // Only a lower bound: 33 pixels of 4 bytes need 132 bytes, and cairo may align rows to more.
  EXPECT_GE(canvas.stride(), 33 * 4);
  const uint8_t* px = canvas.pixels();
  ASSERT_NE(px, nullptr);
  // Reads the last pixel, row 6 and column 32, which is found only if stride is the true distance
  // between rows.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(px + 6 * canvas.stride() + 32 * 4), 0xffff0000u);
}

}  // namespace
}  // namespace hc
