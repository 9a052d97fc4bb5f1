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

  cairo_t* cr_;
  bool hidden_ = false;               // under a singular transform
  std::vector<uint8_t> hiddenStack_;  // hidden_ at each open save()
  std::vector<double> layers_;        // alpha of each open layer; < 0: not pushed (hidden)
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
