#pragma once
// A text box: the text is laid out by the painter inside (0, 0, width, height).
#include <optional>
#include <string>

#include "platform/DisplayObject.h"
#include "platform/Painter.h"

namespace hc {

struct TextFieldDef {
  std::string name;
  double x = 0;
  double y = 0;
  double width = 100;
  double height = 20;
  std::string text;
  double size = 12;
  Color color = Color::hex(0x000000);
  bool bold = false;
  TextAlign align = TextAlign::Left;
  bool wordWrap = false;
  bool multiline = false;
  std::string font = "DejaVu Sans";
  std::optional<Color> background;
};

class TextField : public DisplayObject {
 public:
  TextField() = default;
  explicit TextField(const TextFieldDef& def);

  std::string text;
  TextStyle style;
  TextBox box;
  std::optional<Color> background;

  // The box is the content: bounds and presses cover it, even where no glyph is.
  void accumulateBounds(const Matrix& m, BoundsBuilder& b) const override;
  bool hitLocal(Point local) const override;
  void drawContent(Painter& painter, double alpha) const override;
  bool artKey(uint64_t& key) const override;
  bool isInteractive() const override { return true; }
};

}  // namespace hc
