/*
 * Draws paths, text and opacity layers on a web page's canvas. The C++ methods decide what is
 * visible, lay out the text and cache fonts; small JavaScript functions, which find their painter
 * by its id, do the drawing. Drawing belongs between beginFrame, which sets the size and the stage
 * scale, and endFrame. state_.saved follows the canvas's transform on the C++ side, so a matrix
 * that hides everything is noticed before it is sent. An open group layer puts its own offscreen
 * context on top of the stack, and later calls land there until endLayer.
 */
#include "platform/canvas/CanvasPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/NumberText.h"

// The JavaScript half: one object per painter in Module.hcPainters, holding
// the page's canvas, a stack of the contexts being drawn on (the top one is
// an open layer's offscreen canvas) and a pool of offscreen canvases.

// clang-format off
EM_JS(int, hc_cv_create, (const char* selector), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var measure = document.createElement('canvas').getContext('2d');
  Module.hcPainters = Module.hcPainters || [];
  Module.hcPainters.push({canvas: canvas, stack: [], pool: [], used: 0, measure: measure,
                          scale: 1});
  return Module.hcPainters.length - 1;
});

// Sets up the context, saves it, then applies the stage scale, so the restore in hc_cv_end_frame
// takes the scale off again. The layer pool is kept from frame to frame; only its use count starts
// over.
EM_JS(void, hc_cv_begin_frame, (int id, int width, int height, double scale), {
  var p = Module.hcPainters[id];
  if (p.canvas.width != width || p.canvas.height != height) {
    // Assigning either size clears the canvas and resets its context, even when the value is the
    // same, so it is done on a change only.
    p.canvas.width = width;
    p.canvas.height = height;
  }
  var ctx = p.canvas.getContext('2d', {alpha: false});
  p.setUp = function(c) {
    // Canvas state belongs to one context, so these settings are applied to the page's context and
    // to each layer's as well.
    c.lineJoin = 'round';
    c.lineCap = 'round';
    c.fontKerning = 'none';
    c.textRendering = 'optimizeSpeed';
    c.textBaseline = 'alphabetic';
    c.imageSmoothingQuality = 'high';
  };
  p.setUp(ctx);
  ctx.save();
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  p.stack = [ctx];
  p.used = 0;
});

// The emptied stack leaves no context to draw on until the next hc_cv_begin_frame.
EM_JS(void, hc_cv_end_frame, (int id), {
  var p = Module.hcPainters[id];
  p.stack[0].restore();
  p.stack = [];
});

// Acts on the top context alone. Each context has its own stack of saves, so one opened inside a
// layer must be restored before that layer ends.
EM_JS(void, hc_cv_save, (int id), { var s = Module.hcPainters[id].stack; s[s.length - 1].save(); });
EM_JS(void, hc_cv_restore, (int id), {
  var s = Module.hcPainters[id].stack; s[s.length - 1].restore();
});

// Multiplies onto the context's current transform instead of replacing it, which is why the C++
// side sends just the new step.
EM_JS(void, hc_cv_transform, (int id, double a, double b, double c, double d, double e, double f), {
  var s = Module.hcPainters[id].stack; s[s.length - 1].transform(a, b, c, d, e, f);
});

// beginPath drops the previous path, which would otherwise join the clip. The new clip is
// intersected with the old one and lasts until a restore.
EM_JS(void, hc_cv_clip_rect, (int id, double x, double y, double w, double h), {
  var s = Module.hcPainters[id].stack;
  var ctx = s[s.length - 1];
  ctx.beginPath();
  ctx.rect(x, y, w, h);
  ctx.clip();
});

// A layer draws on an offscreen canvas the size of the page's, under the same
// transform; endLayer paints it back once at the layer's alpha.
EM_JS(void, hc_cv_begin_layer, (int id), {
  var p = Module.hcPainters[id];
  var parent = p.stack[p.stack.length - 1];
  if (p.used == p.pool.length) p.pool.push(document.createElement('canvas'));
  var layer = p.pool[p.used++];
  if (layer.width != p.canvas.width || layer.height != p.canvas.height) {
    // A pooled canvas may date from a frame of another size. One that already fits is wiped by the
    // clearRect below.
    layer.width = p.canvas.width;
    layer.height = p.canvas.height;
  }
  var ctx = layer.getContext('2d');
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, layer.width, layer.height);
  p.setUp(ctx);
  ctx.setTransform(parent.getTransform());
  p.stack.push(ctx);
});

// The layer already holds device pixels, so it is painted under an identity transform; the
// parent's own would apply twice. The layer starts without the parent's clip, which takes effect
// here. Lowering used gives the canvas back to the pool for the next layer.
EM_JS(void, hc_cv_end_layer, (int id, double alpha), {
  var p = Module.hcPainters[id];
  var layer = p.stack.pop();
  var parent = p.stack[p.stack.length - 1];
  p.used--;
  parent.save();
  parent.setTransform(1, 0, 0, 1, 0, 0);
  parent.globalAlpha = alpha;
  parent.drawImage(layer.canvas, 0, 0);
  parent.restore();
});

// Path commands: 7 doubles each (verb, then up to three points).
EM_JS(void, hc_cv_path, (int id, const double* data, int count, int stroke, double r, double g,
                         double b, double a, double width), {
  var s = Module.hcPainters[id].stack;
  var ctx = s[s.length - 1];
  ctx.beginPath();
  var k = data >> 3;
  for (var i = 0; i < count; i++, k += 7) {
    // The numbers are Path::Verb values cast in sendPath, so this chain depends on the enum's
    // order. k indexes doubles, hence the shift by 3 above: byte address 4096 is element 512.
    var v = HEAPF64[k];
    if (v == 0) ctx.moveTo(HEAPF64[k + 1], HEAPF64[k + 2]);
    else if (v == 1) ctx.lineTo(HEAPF64[k + 1], HEAPF64[k + 2]);
    else if (v == 2) ctx.bezierCurveTo(HEAPF64[k + 1], HEAPF64[k + 2], HEAPF64[k + 3],
                                       HEAPF64[k + 4], HEAPF64[k + 5], HEAPF64[k + 6]);
    else ctx.closePath();
  }
  var colour = 'rgba(' + r * 255 + ',' + g * 255 + ',' + b * 255 + ',' + a + ')';
  if (stroke) {
    // Colour channels come in as 0 to 1 and were scaled to 0 to 255 above; alpha stays as it is,
    // as CSS expects.
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.stroke();
  } else {
    ctx.fillStyle = colour;
    ctx.fill('nonzero');
  }
});

// Wipes the pixels before filling, so a translucent colour on a layer does not blend with what was
// there. The identity transform makes the rectangle cover the canvas at any zoom.
EM_JS(void, hc_cv_clear, (int id, double r, double g, double b, double a), {
  var s = Module.hcPainters[id].stack;
  var ctx = s[s.length - 1];
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  ctx.fillStyle = 'rgba(' + r * 255 + ',' + g * 255 + ',' + b * 255 + ',' + a + ')';
  ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  ctx.restore();
});

// The browser rounds a font's ascent and descent to whole pixels; measured on
// a 1000 px face they keep the fractions Cairo gives them.
EM_JS(void, hc_cv_font_metrics, (int id, const char* css1000, double size, double* ascentDescent), {
  var m = Module.hcPainters[id].measure;
  m.font = UTF8ToString(css1000);
  var t = m.measureText('H');
  HEAPF64[ascentDescent >> 3] = t.fontBoundingBoxAscent * size / 1000;
  HEAPF64[(ascentDescent >> 3) + 1] = t.fontBoundingBoxDescent * size / 1000;
});

// Uses the kerning and rendering settings of the drawing contexts, so that measured widths match
// drawn ones. The measuring context is separate and unscaled, so this also works outside a frame.
EM_JS(double, hc_cv_advance, (int id, const char* css, int codepoint), {
  var m = Module.hcPainters[id].measure;
  m.fontKerning = 'none';
  m.textRendering = 'optimizeSpeed';
  m.font = UTF8ToString(css);
  return m.measureText(String.fromCodePoint(codepoint)).width;
});

// Saves the context whether or not it clips, so hc_cv_text_end can restore without knowing which.
// Font and colour set here are undone by that restore too.
EM_JS(void, hc_cv_text_begin, (int id, const char* css, double r, double g, double b, double a,
                               int clip, double w, double h), {
  var s = Module.hcPainters[id].stack;
  var ctx = s[s.length - 1];
  ctx.save();
  if (clip) {
    ctx.beginPath();
    ctx.rect(0, 0, w, h);
    ctx.clip();
  }
  ctx.font = UTF8ToString(css);
  ctx.fillStyle = 'rgba(' + r * 255 + ',' + g * 255 + ',' + b * 255 + ',' + a + ')';
});

// length counts bytes, not characters. y is the baseline, because setUp chose the alphabetic one.
EM_JS(void, hc_cv_text_line, (int id, const char* text, int length, double x, double y), {
  var s = Module.hcPainters[id].stack;
  s[s.length - 1].fillText(UTF8ToString(text, length), x, y);
});

EM_JS(void, hc_cv_text_end, (int id), {
  var s = Module.hcPainters[id].stack; s[s.length - 1].restore();
});
// clang-format on

namespace hc {

// One family, weight and size with its measurements. It holds no browser object, just the font
// string that is passed with each call.
struct CanvasPainter::FontMetrics {
  std::string family;
  bool bold = false;
  double size = 0;
  std::string css;  // the canvas font shorthand, e.g. "bold 12px \"DejaVu Sans\""
  double ascent = 0;
  double descent = 0;
  AdvanceCache advances;
};

// The id is the painter's index in Module.hcPainters and the one link between the two halves.
CanvasPainter::CanvasPainter(const std::string& canvasSelector)
    : id_(hc_cv_create(canvasSelector.c_str())) {}

CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::beginFrame(int pixelWidth, int pixelHeight) {
  // Taken from the width alone and used for both axes: a frame twice as wide as the stage draws at
  // a scale of 2.
  double scale = static_cast<double>(pixelWidth) / Stage::kWidth;
  hc_cv_begin_frame(id_, pixelWidth, pixelHeight, scale);
  state_.reset();
  // Must equal the transform that hc_cv_begin_frame has just set, since transform() builds on it.
  state_.saved = Matrix::scale(scale, scale);
}

void CanvasPainter::endFrame() {
  HC_ASSERT(state_.balanced(), "CanvasPainter frame left a save open");
  hc_cv_end_frame(id_);
}

void CanvasPainter::save() {
  // Also done while hidden, so both stacks keep the same depth.
  hc_cv_save(id_);
  state_.save();
}

void CanvasPainter::restore() {
  bool open = state_.restore();
  HC_ASSERT(open, "CanvasPainter::restore without save");
  // An unmatched restore on the page's context would pop the save made by hc_cv_begin_frame and
  // lose the stage scale.
  if (open) hc_cv_restore(id_);
}

void CanvasPainter::transform(const Matrix& m) {
  if (state_.hidden) return;
  // The full product is what is tested: a usable scale of 2 times a new scale of 0 gives 0, which
  // hides everything. In that case neither saved nor the canvas is changed.
  Matrix result = state_.saved * m;
  if (HidesEverything(result.a, result.b, result.c, result.d, result.tx, result.ty)) {
    state_.hidden = true;
    return;
  }
  state_.saved = result;
  // Sends m and not result, because the canvas multiplies by its own current transform.
  hc_cv_transform(id_, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

void CanvasPainter::clipRect(const Rect& r) {
  if (state_.hidden) return;
  hc_cv_clip_rect(id_, r.x, r.y, r.width, r.height);
}

void CanvasPainter::beginLayer(double alpha) {
  // A plain save is enough for kind Save; Group costs a canvas as large as the page's.
  switch (state_.beginLayer(alpha)) {
    case LayerKind::Hidden:
      break;
    case LayerKind::Save:
      hc_cv_save(id_);
      break;
    case LayerKind::Group:
      hc_cv_begin_layer(id_);
      break;
  }
}

void CanvasPainter::endLayer() {
  std::optional<ClosedLayer> closed = state_.endLayer();
  HC_ASSERT(closed, "CanvasPainter::endLayer without beginLayer");
  // A hidden layer made no canvas call when it began, so it must make none here.
  if (!closed || closed->kind == LayerKind::Hidden) return;
  if (closed->kind == LayerKind::Save)
    hc_cv_restore(id_);
  else
    hc_cv_end_layer(id_, closed->alpha);
}

// Flattens the path into pathData_ for the fill or stroke call that follows. A line becomes 1, x,
// y and four numbers that are not read: all three points are written whatever the verb, so each
// command takes the 7 doubles that the JavaScript loop steps by.
void CanvasPainter::sendPath(const Path& path) {
  pathData_.clear();
  for (const Path::Cmd& c : path.cmds()) {
    pathData_.push_back(static_cast<double>(c.verb));
    for (const Point& p : c.p) {
      pathData_.push_back(p.x);
      pathData_.push_back(p.y);
    }
  }
}

void CanvasPainter::fillPath(const Path& path, const Color& color) {
  // A NaN alpha fails the comparison and is skipped too.
  if (state_.hidden || !(color.a > 0) || path.empty()) return;
  sendPath(path);
  // JavaScript reads the buffer during the call, so the next path may overwrite it. The last
  // argument is a line width, which a fill does not use.
  hc_cv_path(id_, pathData_.data(), static_cast<int>(path.cmds().size()), 0, color.r, color.g,
             color.b, std::clamp(color.a, 0.0, 1.0), 0);
}

// Shares hc_cv_path with fillPath, the 1 choosing a stroke. The width is in user units and grows
// with the transform.
void CanvasPainter::strokePath(const Path& path, const Stroke& stroke) {
  if (state_.hidden || !(stroke.color.a > 0) || !(stroke.width > 0) || path.empty()) return;
  sendPath(path);
  const Color& c = stroke.color;
  hc_cv_path(id_, pathData_.data(), static_cast<int>(path.cmds().size()), 1, c.r, c.g, c.b,
             std::clamp(c.a, 0.0, 1.0), stroke.width);
}

void CanvasPainter::clear(const Color& color) {
  hc_cv_clear(id_, color.r, color.g, color.b, std::clamp(color.a, 0.0, 1.0));
}

// --- Text ----------------------------------------------------------------------------

CanvasPainter::FontMetrics& CanvasPainter::font(const TextStyle& style) {
  // Sizes are compared exactly, so 12 and 12.01 are two fonts with separate advances.
  auto matches = [&](const FontMetrics& f) {
    return f.size == style.size && f.bold == style.bold && f.family == style.font;
  };
  if (lastFont_ && matches(*lastFont_)) return *lastFont_;
  for (auto& f : fonts_)
    if (matches(*f)) return *(lastFont_ = f.get());
  // Clearing frees every entry, so references from earlier calls end here, and lastFont_ is not
  // usable again until the last line sets it.
  if (fonts_.size() >= 256) fonts_.clear();

  auto f = std::make_unique<FontMetrics>();
  f->family = style.font;
  f->bold = style.bold;
  f->size = style.size;
  // Family names are ours (no quotes or backslashes in them).
  auto css = [&](double px) {
    std::string out = style.bold ? "bold " : "";
    appendShortest(out, px);
    return out + "px \"" + style.font + "\"";
  };
  f->css = css(style.size);
  double ad[2] = {0, 0};
  // Measured at 1000 px and scaled down: an ascent of 928 there gives 11.136 at size 12.
  hc_cv_font_metrics(id_, css(1000).c_str(), style.size, ad);
  f->ascent = ad[0];
  f->descent = ad[1];
  fonts_.push_back(std::move(f));
  return *(lastFont_ = fonts_.back().get());
}

TextLayout::Advance CanvasPainter::advanceOf(FontMetrics& f) {
  // Keeps a reference to f, so it may be called only while that entry is in fonts_.
  return [this, &f](uint32_t cp) {
    return f.advances.get(cp, [&](uint32_t c) {
      // Crossing into JavaScript is slow next to a lookup, which is why the result goes into
      // f.advances.
      double a = hc_cv_advance(id_, f.css.c_str(), static_cast<int>(c));
      return std::isfinite(a) ? a : 0.0;
    });
  };
}

double CanvasPainter::measureText(std::string_view text, const TextStyle& style) {
  return TextLayout::measure(text, advanceOf(font(style)));
}

const std::vector<TextLine>& CanvasPainter::layoutText(std::string_view text,
                                                       const TextStyle& style, const TextBox& box) {
  return layout_.layout(text, box, advanceOf(font(style)));
}

void CanvasPainter::drawText(std::string_view text, const TextStyle& style, const TextBox& box) {
  if (state_.hidden || text.empty() || !(style.color.a > 0) || !(style.size > 0) ||
      !(box.width > 0) || !(box.height > 0))
    return;
  const std::vector<TextLine>& lines = layoutText(text, style, box);
  // Finds the entry layoutText used a moment ago, through lastFont_.
  FontMetrics& f = font(style);
  double step = style.size + style.leading;

  auto [shown, needClip] = TextLayout::fit(lines, style, box, f.ascent, f.descent);
  const Color& c = style.color;
  // Opens a save that hc_cv_text_end closes, so nothing between the two may return early.
  hc_cv_text_begin(id_, f.css.c_str(), c.r, c.g, c.b, std::clamp(c.a, 0.0, 1.0), needClip,
                   box.width, box.height);
  for (size_t k = 0; k < shown; ++k) {
    const TextLine& line = lines[k];
    TextLayout::lineText(text, line, lineBuffer_);
    // An empty line is not sent, yet k moves on and its height is kept.
    if (lineBuffer_.empty()) continue;
    double x = TextLayout::lineX(style.align, box.width, line.width);
    // The byte count is passed along. The y below is the baseline: with ascent 11.1 and step 15,
    // the third line (k = 2) sits at 41.1.
    hc_cv_text_line(id_, lineBuffer_.data(), static_cast<int>(lineBuffer_.size()), x,
                    f.ascent + static_cast<double>(k) * step);
  }
  hc_cv_text_end(id_);
}

}  // namespace hc
