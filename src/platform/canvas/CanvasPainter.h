#pragma once
// The Painter over the browser's canvas 2D context (web player). Draws what
// the Cairo painter draws: nonzero fills, round joins and caps, group opacity
// through an offscreen canvas composited once, and text laid out by the
// shared TextLayout from the canvas's own glyph advances (kerning and
// ligatures off, as Cairo's toy text places glyphs), clipped to its box.
// Fonts are those the page has loaded ("DejaVu Sans" ships with it).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Painter.h"
#include "platform/PainterState.h"
#include "platform/Stage.h"
#include "platform/TextLayout.h"

namespace hc {

class CanvasPainter : public Painter {
 public:
  // Draws on the page's canvas with this CSS selector (e.g. "#canvas").
  explicit CanvasPainter(const std::string& canvasSelector);
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // --- Frames --------------------------------------------------------------------
  // Starts a frame on a canvas of pixelWidth x pixelHeight device pixels
  // (resized when different), the stage scaled to fill it. Every save and
  // layer opened in a frame is closed by endFrame.
  void beginFrame(int pixelWidth, int pixelHeight);
  void endFrame();

  void save() override;
  void restore() override;
  // A singular or non-finite matrix makes everything until the matching
  // restore() invisible, as with Cairo.
  void transform(const Matrix& m) override;
  void clipRect(const Rect& r) override;
  void beginLayer(double alpha) override;
  void endLayer() override;
  void fillPath(const Path& path, const Color& color) override;
  void strokePath(const Path& path, const Stroke& stroke) override;
  void drawText(std::string_view text, const TextStyle& style, const TextBox& box) override;
  void clear(const Color& color) override;

  // --- Text measurement ----------------------------------------------------------
  double measureText(std::string_view text, const TextStyle& style);
  const std::vector<TextLine>& layoutText(std::string_view text, const TextStyle& style,
                                          const TextBox& box);

 private:
  struct FontMetrics;
  FontMetrics& font(const TextStyle& style);
  TextLayout::Advance advanceOf(FontMetrics& f);
  void sendPath(const Path& path);

  int id_;                      // the JavaScript side's painter
  PainterState<Matrix> state_;  // saved: the transform, stage units to device pixels
  std::vector<std::unique_ptr<FontMetrics>> fonts_;
  FontMetrics* lastFont_ = nullptr;
  TextLayout layout_;
  std::vector<double> pathData_;  // reused: 7 doubles a command
  std::string lineBuffer_;
};

}  // namespace hc
