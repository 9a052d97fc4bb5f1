#pragma once
// The Painter over Cairo: the desktop player's drawing and the headless
// player's PNG screenshots. Antialiased paths, nonzero fills, round joins and
// caps, group opacity through Cairo groups, and text through Cairo's toy font
// API (fontconfig picks the face: "DejaVu Sans" is the one we ship with).
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Painter.h"
#include "platform/PainterState.h"
#include "platform/Stage.h"
#include "platform/TextLayout.h"

namespace hc {

// Text is laid out by TextLayout (see there) and clipped to its box.
class CairoPainter : public Painter {
 public:
  // Draws through `cr`, which the caller owns and keeps alive. The painter
  // sets its fill rule, line join and cap and font options once here.
  explicit CairoPainter(cairo_t* cr);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void save() override;
  void restore() override;
  // A singular or non-finite matrix makes everything until the matching
  // restore() invisible (Cairo itself would refuse all drawing from then on).
  void transform(const Matrix& m) override;
  void clipRect(const Rect& r) override;
  void beginLayer(double alpha) override;
  void endLayer() override;
  void fillPath(const Path& path, const Color& color) override;
  void strokePath(const Path& path, const Stroke& stroke) override;
  void drawText(std::string_view text, const TextStyle& style, const TextBox& box) override;
  void clear(const Color& color) override;

  // --- Cached art ------------------------------------------------------------------
  // Pieces the renderer offers are rasterised once and composited afterwards.
  //  - Keying: the renderer's key (what the piece draws, relative to its origin,
  //    with the alpha it inherits) plus the device scale of the current
  //    transform. Moving a piece never makes a new entry; changing its art,
  //    frame, scale, colour or inherited alpha does. A piece whose scale or
  //    alpha changes from frame to frame (a zoom, a fade) is keyed instead by
  //    its scale rounded up to a step of 1/64 octave and its alpha rounded up
  //    to a step of 1/32, rasterised there and drawn scaled down by at most
  //    1.1% (bilinear) and a little fainter, so a slow zoom or fade reuses
  //    one entry for many frames.
  //  - Placement: a piece is rasterised with its origin on a whole device pixel
  //    and composited with the transform's translation rounded to whole device
  //    pixels, once, here; so it lands at most half a pixel from where drawing
  //    it directly would put it.
  //  - What is rasterised: a key met in this frame or the one before
  //    (seen twice). Art that changes every frame (a text being typed, a zoom,
  //    a fade) is drawn directly and never fills the cache.
  //  - Never cached: a transform with rotation or skew, and a piece larger
  //    than kMaxArtPixels (drawn directly, its children offered instead).
  //  - Eviction: least recently drawn first, keeping the pixels within the
  //    byte budget (kArtBudgetBytes unless set).
  ArtLookup lookupArt(uint64_t key, double& contentAlpha, double alpha) override;
  void beginArt(const Rect& bounds) override;
  void endArt() override;

  static constexpr size_t kArtBudgetBytes = 16u << 20;
  static constexpr int64_t kMaxArtPixels = 4 * Stage::kWidth * Stage::kHeight;
  // Off: every piece is drawn directly (and the cache is emptied).
  void setArtCacheEnabled(bool on);
  void setArtCacheBudget(size_t bytes);
  struct ArtCacheStats {
    size_t pieces = 0;
    size_t bytes = 0;
    uint64_t hits = 0;
    uint64_t rasterised = 0;
  };
  ArtCacheStats artCacheStats() const;

  // Sets up the font system (fontconfig's configuration, the face files) and
  // the faces the game uses, so the first frame with text does not pay for
  // it. Touches only Cairo's shared caches: any thread may call it, once,
  // while another draws.
  static void warmFonts(const char* family = "DejaVu Sans");

  // --- Text measurement ------------------------------------------------------------
  // Width in pixels of one line of text in this style (no wrapping).
  double measureText(std::string_view text, const TextStyle& style);
  // The lines drawText would draw: byte ranges into `text` and their widths.
  const std::vector<TextLine>& layoutText(std::string_view text, const TextStyle& style,
                                          const TextBox& box);

  cairo_t* context() const { return cr_; }

 private:
  struct FontMetrics;
  FontMetrics& font(const TextStyle& style);
  double advance(FontMetrics& f, uint32_t codepoint);
  TextLayout::Advance advanceOf(FontMetrics& f);

  struct ArtCache;
  void compositeArt(cairo_surface_t* surface, int ox, int oy, double sx, double sy, double alpha);
  bool drawCachedArt(uint64_t key, double alpha, bool& stable);

  cairo_t* cr_;
  std::unique_ptr<ArtCache> art_;
  PainterState<> state_;
  std::vector<std::unique_ptr<FontMetrics>> fonts_;
  FontMetrics* lastFont_ = nullptr;
  cairo_font_options_t* fontOptions_ = nullptr;
  TextLayout layout_;
  std::string lineBuffer_;  // NUL-terminated copy of one line for Cairo
};

// A pixel buffer with a painter on it: the desktop's frame and the headless
// screenshots. Pixels are Cairo ARGB32: premultiplied, one native-endian
// uint32_t each (0xAARRGGBB), rows `stride()` bytes apart.
class CairoCanvas {
 public:
  explicit CairoCanvas(int width = Stage::kWidth, int height = Stage::kHeight);
  ~CairoCanvas();
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  CairoPainter& painter() { return *painter_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const;
  // The pixels after everything drawn so far; valid while the canvas lives.
  const uint8_t* pixels();
  // One pixel as 0xAARRGGBB (premultiplied); 0 outside the canvas.
  uint32_t pixel(int x, int y);
  // Writes the canvas as a PNG file; false (with a debug line on "cairo") on failure.
  bool writePng(const std::string& path);
  cairo_surface_t* surface() const { return surface_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::unique_ptr<CairoPainter> painter_;
};

// Draws the whole stage onto the canvas.
void renderStage(const Stage& stage, CairoCanvas& canvas);

}  // namespace hc
