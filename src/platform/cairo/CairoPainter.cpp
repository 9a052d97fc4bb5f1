/*
 * Draws paths, text and opacity layers through a Cairo context, and keeps bitmaps of pieces that
 * come back from frame to frame. Before Cairo is called, state_ decides whether drawing is hidden
 * and what kind of layer is open. For cached art the caller first asks lookupArt; on Record it
 * calls beginArt, draws, then calls endArt, and in between cr_ may point at the piece's own
 * surface instead of the target. Text goes from font() through the cached advances to TextLayout,
 * and the resulting lines are shown one by one. clear() moves the frame counter by which the cache
 * tells recurring art from changing art.
 */
#include "platform/cairo/CairoPainter.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <unordered_map>

#include "platform/Debug.h"

namespace hc {
namespace {

void appendPath(cairo_t* cr, const Path& path) {
  // Cairo keeps its current path across calls, so one left over would be drawn together with this
  // one.
  cairo_new_path(cr);
  for (const Path::Cmd& c : path.cmds()) {
    switch (c.verb) {
      case Path::Verb::Move:
        cairo_move_to(cr, c.p[0].x, c.p[0].y);
        break;
      case Path::Verb::Line:
        cairo_line_to(cr, c.p[0].x, c.p[0].y);
        break;
      case Path::Verb::Cubic:
        cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
        break;
      case Path::Verb::Close:
        cairo_close_path(cr);
        break;
    }
  }
}

void setColor(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(c.a, 0.0, 1.0));
}

}  // namespace

// One face at one size: its vertical metrics and the advance of every code
// point met so far. The toy text API places glyphs by their advances alone
// (no kerning), so a line's width is the sum of its characters' advances.
struct CairoPainter::FontMetrics {
  // family, bold and size are the key that font() compares; colour and leading are not part of it,
  // as they change no metric.
  std::string family;
  bool bold = false;
  double size = 0;
  // Both handles are references owned by this entry and released in its destructor.
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* scaled = nullptr;  // identity transform, for measuring
  double ascent = 0;
  double descent = 0;
  AdvanceCache advances;

  ~FontMetrics() {
    if (scaled) cairo_scaled_font_destroy(scaled);
    if (face) cairo_font_face_destroy(face);
  }
};

namespace {

// Every context the painter draws through (the target and each cached
// piece's) is set up alike, so a piece looks as it would drawn directly.
void setUp(cairo_t* cr, const cairo_font_options_t* fontOptions) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  // A quarter pixel off the true curve cannot be seen, and flattening curves
  // that finely is a fifth of the cost of drawing shapes at the default 0.1.
  cairo_set_tolerance(cr, 0.25);
  cairo_set_font_options(cr, fontOptions);
}

}  // namespace

// lru owns the surfaces, index finds a piece's node by key, and bytes is the sum over lru; the
// three must change together. A std::list serves because its iterators, which index stores,
// survive insertions and moves of other nodes.
struct CairoPainter::ArtCache {
  struct Piece {
    uint64_t key;
    cairo_surface_t* surface;
    // Often negative: the padding beginArt adds puts the surface's corner left of and above the
    // origin.
    int ox, oy;     // device offset of the surface from the piece's origin
    double sx, sy;  // the device scale it was rasterised at
    size_t bytes;
  };
  struct Seen {
    // The frame in which the key was last looked up without being found in the cache.
    uint64_t frame;
    bool refused;  // too large: always drawn directly
  };
  // A piece being rasterised: drawing goes to its surface meanwhile.
  struct Recording {
    uint64_t key;
    // Opacity for the composite in endArt, not for the drawing into the surface.
    double alpha;
    double sx, sy;
    // The context that endArt puts back into cr_.
    cairo_t* outer = nullptr;
    cairo_surface_t* surface = nullptr;  // null: passed through to the target
    int ox = 0, oy = 0;
  };

  ~ArtCache() { clearPieces(); }
  // Forgets the seen keys too, refusals included, so afterwards a piece must be met twice again
  // before it is rasterised. The hit and raster counters run on.
  void clearPieces() {
    for (Piece& p : lru) cairo_surface_destroy(p.surface);
    lru.clear();
    index.clear();
    seen.clear();
    bytes = 0;
  }
  // Drops pieces from the least recently drawn end until the total fits. With 6, 5 and 7 MB from
  // newest to oldest and a limit of 16 MB, the total of 18 is too much, so the 7 goes and 11 MB
  // stay.
  void evictTo(size_t limit) {
    while (bytes > limit && !lru.empty()) {
      Piece& p = lru.back();
      bytes -= p.bytes;
      // The index entry goes before the node is popped, since its iterator would otherwise point
      // at a freed node.
      index.erase(p.key);
      cairo_surface_destroy(p.surface);
      lru.pop_back();
    }
  }

  bool enabled = true;
  size_t budget = kArtBudgetBytes;
  uint64_t frame = 1;
  std::list<Piece> lru;  // most recently drawn first
  std::unordered_map<uint64_t, std::list<Piece>::iterator> index;
  // A cache hit does not update this map, so a piece evicted after a long run of hits counts as
  // new and is drawn directly once before it is rasterised again.
  std::unordered_map<uint64_t, Seen> seen;
  // Holds at most one entry: lookupArt answers Direct while it is not empty, so pieces inside a
  // recorded piece are drawn into that piece's surface.
  std::vector<Recording> recording;
  size_t bytes = 0;
  uint64_t hits = 0;
  uint64_t rasterised = 0;
};

CairoPainter::CairoPainter(cairo_t* cr) : cr_(cr), art_(std::make_unique<ArtCache>()) {
  // Unhinted metrics: a line measures the same at every scale, so a text that
  // fits its box still fits when its clip is scaled.
  fontOptions_ = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fontOptions_, CAIRO_ANTIALIAS_GRAY);
  // Needs the font options filled in above; beginArt passes the same ones to each piece's context.
  setUp(cr_, fontOptions_);
}

// Ending an open recording destroys the context beginArt created and puts the caller's back into
// cr_. The caller's context itself is left alone, as it is not owned here.
CairoPainter::~CairoPainter() {
  HC_ASSERT(art_->recording.empty(), "CairoPainter destroyed while rasterising art");
  while (!art_->recording.empty()) endArt();
  art_.reset();
  fonts_.clear();
  cairo_font_options_destroy(fontOptions_);
}

// --- State ---------------------------------------------------------------------------

void CairoPainter::save() {
  // Done even while hidden, so that Cairo's stack and state_'s keep the same depth and restore()
  // can pop both.
  cairo_save(cr_);
  state_.save();
}

// state_ is asked first because an unmatched cairo_restore would put the context into an error
// status that stops all later drawing.
void CairoPainter::restore() {
  bool open = state_.restore();
  HC_ASSERT(open, "CairoPainter::restore without save");
  if (open) cairo_restore(cr_);
}

void CairoPainter::transform(const Matrix& m) {
  if (state_.hidden) return;
  cairo_matrix_t local{m.a, m.b, m.c, m.d, m.tx, m.ty};
  cairo_matrix_t ctm, result;
  cairo_get_matrix(cr_, &ctm);
  // Applies local first and the current matrix second: under a scale of 2, a translation by 10
  // gives x0 = 20.
  cairo_matrix_multiply(&result, &local, &ctm);
  // The product is tested before Cairo sees it. When it hides everything, the context keeps its
  // last usable matrix and the drawing calls return early on state_.hidden.
  if (HidesEverything(result.xx, result.yx, result.xy, result.yy, result.x0, result.y0)) {
    state_.hidden = true;
    return;
  }
  cairo_set_matrix(cr_, &result);
}

void CairoPainter::clipRect(const Rect& r) {
  if (state_.hidden) return;
  // Anything left in the current path would become part of the clip. The clip can only shrink from
  // here until restore() or endLayer() brings the older one back.
  cairo_new_path(cr_);
  cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
  cairo_clip(cr_);
}

// --- Group opacity ---------------------------------------------------------------------

void CairoPainter::beginLayer(double alpha) {
  // state_ remembers the chosen kind so that endLayer can undo the same one: Save needs a plain
  // restore, Group a composite, Hidden nothing at all.
  switch (state_.beginLayer(alpha)) {
    case LayerKind::Hidden:
      break;
    case LayerKind::Save:
      cairo_save(cr_);
      break;
    case LayerKind::Group:
      cairo_push_group(cr_);
      break;
  }
}

void CairoPainter::endLayer() {
  std::optional<ClosedLayer> closed = state_.endLayer();
  HC_ASSERT(closed, "CairoPainter::endLayer without beginLayer");
  if (!closed || closed->kind == LayerKind::Hidden) return;
  if (closed->kind == LayerKind::Save) {
    cairo_restore(cr_);
    return;
  }
  // Popping the group also restores the state from before the push, so transforms and clips made
  // inside the layer end here. Painting the group once at its alpha keeps overlaps even: two
  // opaque shapes in a 0.5 layer give 0.5 where they overlap, not 0.75.
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, closed->alpha);
}

// --- Drawing ------------------------------------------------------------------------------

void CairoPainter::fillPath(const Path& path, const Color& color) {
  // Written as !(a > 0) so that a NaN alpha is skipped as well.
  if (state_.hidden || !(color.a > 0) || path.empty()) return;
  appendPath(cr_, path);
  setColor(cr_, color);
  cairo_fill(cr_);
}

void CairoPainter::strokePath(const Path& path, const Stroke& stroke) {
  if (state_.hidden || !(stroke.color.a > 0) || !(stroke.width > 0) || path.empty()) return;
  appendPath(cr_, path);
  setColor(cr_, stroke.color);
  // The width is in user units and follows the transform: 2 under a scale of 3 strokes 6 device
  // pixels.
  cairo_set_line_width(cr_, stroke.width);
  cairo_stroke(cr_);
}

void CairoPainter::clear(const Color& color) {
  // This is the cache's only clock: a clear of the target starts a new frame, while one made
  // inside a recorded piece does not.
  if (art_->recording.empty()) ++art_->frame;
  cairo_save(cr_);
  // Clip and matrix are lifted inside the save, so the whole surface is covered whatever state the
  // caller is in.
  cairo_reset_clip(cr_);
  cairo_identity_matrix(cr_);
  // SOURCE replaces the pixels; the default operator would blend a translucent colour with the old
  // frame.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  setColor(cr_, color);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

// --- Cached art -----------------------------------------------------------------------------

void CairoPainter::setArtCacheEnabled(bool on) {
  art_->enabled = on;
  if (!on) art_->clearPieces();
}

void CairoPainter::setArtCacheBudget(size_t bytes) {
  art_->budget = bytes;
  // A lower budget frees pieces at once. endArt also reads it to decide which pieces are too big
  // to keep.
  art_->evictTo(bytes);
}

// Pieces and bytes describe what is held now; hits and rasterised count from construction.
CairoPainter::ArtCacheStats CairoPainter::artCacheStats() const {
  return {art_->lru.size(), art_->bytes, art_->hits, art_->rasterised};
}

namespace {

// Zooming art is rasterised at scales in steps of 1/64 octave, at the step
// just above the true scale, and drawn slightly scaled down from there;
// fading art likewise at the alpha step above, composited a little fainter.
constexpr double kAlphaSteps = 32;
// A scale of 1.5 is 37.4 steps above 1, goes up to step 38 and gives about 1.509; powers of two
// are their own step. The sign is kept so that mirrored art stays mirrored. The scale must not be
// 0, which deviceScale makes sure of.
double zoomStep(double scale) {
  double step = std::exp2(std::ceil(std::log2(std::fabs(scale)) * 64) / 64);
  return std::copysign(step, scale);
}

// The transform's axis-aligned scale; false when it rotates, skews or is not finite.
bool deviceScale(cairo_t* cr, cairo_matrix_t& m) {
  cairo_get_matrix(cr, &m);
  // Zero scales are turned away too, because zoomStep takes a logarithm and compositeArt divides
  // by the scale.
  return m.xy == 0 && m.yx == 0 && std::isfinite(m.xx) && std::isfinite(m.yy) &&
         std::isfinite(m.x0) && std::isfinite(m.y0) && m.xx != 0 && m.yy != 0;
}

uint64_t scaledKey(uint64_t key, double sx, double sy) {
  mixArtKey(key, sx);
  mixArtKey(key, sy);
  return key;
}

}  // namespace

// Places the surface by the current matrix's translation and scale, within the current clip. A
// translation of 10.4 rounds to 10 and 10.5 to 11; with ox = -3 and an exact scale, the surface's
// left edge then lands on pixel 7.
void CairoPainter::compositeArt(cairo_surface_t* surface, int ox, int oy, double sx, double sy,
                                double alpha) {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_translate(cr_, std::floor(m.x0 + 0.5), std::floor(m.y0 + 0.5));
  // With equal scales, surface pixels fall on device pixels one to one and need no filtering.
  bool exact = m.xx == sx && m.yy == sy;
  // The surface already holds the scale it was rasterised at, so only the ratio is left: 1.5 over
  // a step of 1.509 is about 0.994. Mirrored art has the same sign in both, which cancels.
  if (!exact) cairo_scale(cr_, m.xx / sx, m.yy / sy);
  cairo_set_source_surface(cr_, surface, ox, oy);
  if (!exact) cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  if (alpha >= 1)
    cairo_paint(cr_);
  else
    cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

// True when the piece was drawn from the cache; otherwise says whether it has
// been asked for in this frame or the one before.
bool CairoPainter::drawCachedArt(uint64_t key, double alpha, bool& stable) {
  ArtCache& art = *art_;
  if (auto it = art.index.find(key); it != art.index.end()) {
    // splice relinks the node without invalidating its iterator, so index needs no update.
    art.lru.splice(art.lru.begin(), art.lru, it->second);
    const ArtCache::Piece& p = *it->second;
    compositeArt(p.surface, p.ox, p.oy, p.sx, p.sy, alpha);
    ++art.hits;
    return true;
  }
  auto [seen, added] = art.seen.try_emplace(key, ArtCache::Seen{art.frame, false});
  // A key first met in frame 7 is not stable then, is stable in frame 8, and is not if it next
  // comes in frame 9. A second request within the same frame counts as stable.
  stable = !added && !seen->second.refused && art.frame - seen->second.frame <= 1;
  // Must follow the test above, which needs the previous frame number.
  seen->second.frame = art.frame;
  return false;
}

// Tries the exact scale and alpha first and the rounded-up ones second. Drawn means nothing is
// left to do, Direct that the caller draws as usual, and Record that beginArt and endArt must
// follow around the drawing. contentAlpha is changed only when a stepped piece is to be recorded.
Painter::ArtLookup CairoPainter::lookupArt(uint64_t key, double& contentAlpha, double alpha) {
  ArtCache& art = *art_;
  if (!art.enabled || !art.recording.empty()) return ArtLookup::Direct;
  if (state_.hidden) return ArtLookup::Drawn;  // nothing of it would show
  cairo_matrix_t m;
  if (!deviceScale(cr_, m)) return ArtLookup::Direct;
  // Keys that stopped coming (the frames of a zoom) are let go now and then.
  if (art.seen.size() > 8192)
    std::erase_if(art.seen, [&](const auto& e) {
      return e.second.frame + 1 < art.frame && !e.second.refused;
    });
  bool stable = false;
  uint64_t exact = key;
  // contentAlpha ends up in the pixels and so belongs in the key; alpha is applied when
  // compositing and stays out of it.
  mixArtKey(exact, contentAlpha);
  exact = scaledKey(exact, m.xx, m.yy);
  if (drawCachedArt(exact, alpha, stable)) return ArtLookup::Drawn;
  if (stable) {
    art.recording.push_back({exact, alpha, m.xx, m.yy});
    return ArtLookup::Record;
  }
  // Not as it was last frame: perhaps a zoom or a fade, which the nearest
  // steps above its scale and alpha serve.
  double sx = zoomStep(m.xx), sy = zoomStep(m.yy);
  // For 0.7 this is ceil(22.4) / 32 = 23/32, about 0.719.
  double stepAlpha = std::min(1.0, std::ceil(contentAlpha * kAlphaSteps) / kAlphaSteps);
  // Already on the steps, so a stepped entry would only repeat the exact one that was just looked
  // up.
  if (sx == m.xx && sy == m.yy && stepAlpha == contentAlpha) return ArtLookup::Direct;
  // Stepped keys start from a different value than exact ones, so the two kinds are tracked apart.
  uint64_t stepped = key ^ 0x5a0f;
  mixArtKey(stepped, stepAlpha);
  stepped = scaledKey(stepped, sx, sy);
  // Makes up for the raised alpha: 0.7 / 0.71875 composites at about 0.974 of alpha.
  double fade = alpha * contentAlpha / stepAlpha;
  if (drawCachedArt(stepped, fade, stable)) return ArtLookup::Drawn;
  if (!stable) return ArtLookup::Direct;
  art.recording.push_back({stepped, fade, sx, sy});
  // The caller must draw the contents at the raised alpha, since the recorded fade is worked out
  // for it.
  contentAlpha = stepAlpha;
  return ArtLookup::Record;
}

void CairoPainter::beginArt(const Rect& bounds) {
  ArtCache& art = *art_;
  HC_ASSERT(!art.recording.empty(), "CairoPainter::beginArt without a Record lookup");
  if (art.recording.empty()) return;
  ArtCache::Recording& r = art.recording.back();
  // Curves were measured as polylines (half a pixel inside at worst), and
  // antialiasing reaches a pixel further.
  double pad = 2 + 0.5 * std::max(std::fabs(r.sx), std::fabs(r.sy));
  // A negative scale swaps the two ends, hence the min and max below. Bounds from 0 to 10 at a
  // scale of 2 in both directions, with a pad of 3, give -3 to 23, so 26 pixels.
  double x0 = r.sx * bounds.x, x1 = r.sx * bounds.right();
  double y0 = r.sy * bounds.y, y1 = r.sy * bounds.bottom();
  double left = std::floor(std::min(x0, x1) - pad), top = std::floor(std::min(y0, y1) - pad);
  double right = std::ceil(std::max(x0, x1) + pad), bottom = std::ceil(std::max(y0, y1) + pad);
  double pixels = (right - left) * (bottom - top);
  // The negated comparison refuses a NaN size as well. The recording stays on the stack without a
  // surface, so drawing goes on to the target and endArt still has an entry to pop.
  if (!(pixels <= static_cast<double>(kMaxArtPixels))) {
    art.seen[r.key].refused = true;
    return;
  }
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(right - left), static_cast<int>(bottom - top));
  // Cairo reports failure through the returned surface's status and not by a null pointer; even a
  // failed surface may be destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    art.seen[r.key].refused = true;
    return;
  }
  r.outer = cr_;
  r.surface = surface;
  r.ox = static_cast<int>(left);
  r.oy = static_cast<int>(top);
  // The new context does not carry the target's clip, so the whole piece is rasterised even if
  // just a part of it is visible now.
  cr_ = cairo_create(surface);
  setUp(cr_, fontOptions_);
  // Moves the surface's corner to pixel 0: with left = -3 the piece's origin lies 3 pixels in.
  cairo_matrix_t local{r.sx, 0, 0, r.sy, -left, -top};
  cairo_set_matrix(cr_, &local);
}

void CairoPainter::endArt() {
  ArtCache& art = *art_;
  HC_ASSERT(!art.recording.empty(), "CairoPainter::endArt without beginArt");
  if (art.recording.empty()) return;
  ArtCache::Recording r = art.recording.back();
  art.recording.pop_back();
  if (!r.surface) return;  // drawn directly
  cairo_destroy(cr_);
  // Must come before compositeArt, which draws through cr_.
  cr_ = r.outer;
  cairo_surface_flush(r.surface);
  // Shows the piece in the very frame that rasterised it, whether or not it is kept afterwards.
  compositeArt(r.surface, r.ox, r.oy, r.sx, r.sy, r.alpha);
  ++art.rasterised;
  size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(r.surface)) *
                 static_cast<size_t>(cairo_image_surface_get_height(r.surface));
  // With the default budget the limit is 4 MB: a 1000 by 1000 piece takes 4,000,000 bytes and is
  // kept, while a bigger one is shown and then freed.
  if (bytes > art.budget / 4) {
    cairo_surface_destroy(r.surface);
    return;
  }
  art.lru.push_front({r.key, r.surface, r.ox, r.oy, r.sx, r.sy, bytes});
  art.index[r.key] = art.lru.begin();
  art.bytes += bytes;
  // The new piece is at the front and at most a quarter of the budget, so eviction from the back
  // stops before reaching it.
  art.evictTo(art.budget);
}

// --- Text ----------------------------------------------------------------------------------

CairoPainter::FontMetrics& CairoPainter::font(const TextStyle& style) {
  // The returned reference lasts until a later call finds 256 fonts and clears the list, so it
  // must not be kept for long.
  auto matches = [&](const FontMetrics& f) {
    return f.size == style.size && f.bold == style.bold && f.family == style.font;
  };
  if (lastFont_ && matches(*lastFont_)) return *lastFont_;
  for (auto& f : fonts_)
    if (matches(*f)) return *(lastFont_ = f.get());
  // Sizes are few in a game; a run that keeps inventing new ones starts over.
  if (fonts_.size() >= 256) fonts_.clear();

  auto f = std::make_unique<FontMetrics>();
  f->family = style.font;
  f->bold = style.bold;
  f->size = style.size;
  f->face =
      cairo_toy_font_face_create(style.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                                 style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t fontMatrix, identity;
  cairo_matrix_init_scale(&fontMatrix, style.size, style.size);
  cairo_matrix_init_identity(&identity);
  // With an identity transform the metrics come out in user units, whatever the zoom.
  f->scaled = cairo_scaled_font_create(f->face, &fontMatrix, &identity, fontOptions_);
  // The entry is stored even so, which means later draws in this style find it and do not trace
  // again.
  if (cairo_scaled_font_status(f->scaled) != CAIRO_STATUS_SUCCESS)
    debug::trace("cairo", "font ", style.font, " at ", style.size, " unavailable");
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(f->scaled, &fe);
  f->ascent = fe.ascent;
  f->descent = fe.descent;
  fonts_.push_back(std::move(f));
  return *(lastFont_ = fonts_.back().get());
}

// Encodes the code point as UTF-8, because Cairo measures strings: U+20AC becomes e2 82 ac. The
// result is kept in f.advances.
double CairoPainter::advance(FontMetrics& f, uint32_t cp) {
  return f.advances.get(cp, [&f](uint32_t c) {
    // Room for four bytes and the terminating NUL, which the zero fill provides.
    char buf[5] = {};
    if (c < 0x80) {
      buf[0] = static_cast<char>(c);
    } else if (c < 0x800) {
      buf[0] = static_cast<char>(0xc0 | (c >> 6));
      buf[1] = static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      buf[0] = static_cast<char>(0xe0 | (c >> 12));
      buf[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      buf[2] = static_cast<char>(0x80 | (c & 0x3f));
    } else {
      buf[0] = static_cast<char>(0xf0 | (c >> 18));
      buf[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3f));
      buf[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
      buf[3] = static_cast<char>(0x80 | (c & 0x3f));
    }
    cairo_text_extents_t te;
    cairo_scaled_font_text_extents(f.scaled, buf, &te);
    // One bad glyph must not turn the width of its whole line into NaN or infinity.
    return std::isfinite(te.x_advance) ? te.x_advance : 0.0;
  });
}

TextLayout::Advance CairoPainter::advanceOf(FontMetrics& f) {
  // Holds f by reference, so the function is good only while that entry stays in fonts_.
  return [this, &f](uint32_t cp) { return advance(f, cp); };
}

void CairoPainter::warmFonts(const char* family) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 16);
  cairo_t* cr = cairo_create(surface);
  for (auto weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD}) {
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, 0, 12);
    // Selecting a face merely names it; showing text makes Cairo find and load it. The surface is
    // scratch and thrown away.
    cairo_show_text(cr, "Housecrash 0123456789");
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

double CairoPainter::measureText(std::string_view text, const TextStyle& style) {
  return TextLayout::measure(text, advanceOf(font(style)));
}

const std::vector<TextLine>& CairoPainter::layoutText(std::string_view text, const TextStyle& style,
                                                      const TextBox& box) {
  return layout_.layout(text, box, advanceOf(font(style)));
}

void CairoPainter::drawText(std::string_view text, const TextStyle& style, const TextBox& box) {
  if (state_.hidden || text.empty() || !(style.color.a > 0) || !(style.size > 0) ||
      !(box.width > 0) || !(box.height > 0))
    return;
  const std::vector<TextLine>& lines = layoutText(text, style, box);
  // Same style as in layoutText just before, so this returns the entry that the lines were
  // measured with.
  FontMetrics& f = font(style);
  double step = style.size + style.leading;

  // fit says how many lines to draw and whether they need the box as a clip; without that need the
  // save and restore are skipped.
  auto [shown, needClip] = TextLayout::fit(lines, style, box, f.ascent, f.descent);
  if (needClip) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, box.width, box.height);
    cairo_clip(cr_);
  }
  cairo_set_font_face(cr_, f.face);
  cairo_set_font_size(cr_, style.size);
  setColor(cr_, style.color);
  for (size_t k = 0; k < shown; ++k) {
    const TextLine& line = lines[k];
    TextLayout::lineText(text, line, lineBuffer_);
    // Empty lines draw nothing but still count in k, so the lines below keep their place.
    if (lineBuffer_.empty()) continue;
    double x = TextLayout::lineX(style.align, box.width, line.width);
    // Cairo places text by its baseline: with ascent 11 and step 14 the lines sit at 11, 25 and
    // 39.
    cairo_move_to(cr_, x, f.ascent + static_cast<double>(k) * step);
    cairo_show_text(cr_, lineBuffer_.c_str());
  }
  // cairo_show_text leaves a current point behind, which is dropped here.
  cairo_new_path(cr_);
  if (needClip) cairo_restore(cr_);
}

// --- Canvas ----------------------------------------------------------------------------------

CairoCanvas::CairoCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)),
      painter_(std::make_unique<CairoPainter>(cr_)) {
  HC_ASSERT(cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS, "cannot create a canvas");
}

CairoCanvas::~CairoCanvas() {
  // Order matters: the painter may still use the context while it is destroyed, so it goes first,
  // then the context, then the surface.
  painter_.reset();
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

int CairoCanvas::stride() const {
  return cairo_image_surface_get_stride(surface_);
}

const uint8_t* CairoCanvas::pixels() {
  // Cairo may hold back drawing; the flush completes it before the memory is read directly.
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

uint32_t CairoCanvas::pixel(int x, int y) {
  const uint8_t* data = pixels();
  // data is null when the surface is in an error state.
  if (!data || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Rows are found by stride, not by width: with a stride of 400 bytes, pixel (3, 2) starts at
  // byte 812.
  return *reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride() + x * 4);
}

bool CairoCanvas::writePng(const std::string& path) {
  cairo_surface_flush(surface_);
  cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    debug::trace("cairo", "writing ", path, " failed: ", cairo_status_to_string(status));
    return false;
  }
  return true;
}

void renderStage(const Stage& stage, CairoCanvas& canvas) {
  stage.render(canvas.painter());
  cairo_surface_flush(canvas.surface());
}

}  // namespace hc
