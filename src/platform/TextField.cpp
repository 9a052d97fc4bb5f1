/*
 * Turns a TextFieldDef into a display object that draws an optional background box and then its
 * text through the painter. Bounds, hits and drawing all work from the same box with its origin at
 * (0, 0); position and fading come from outside, through the matrix and the alpha passed in.
 */
#include "platform/TextField.h"

#include <functional>

namespace hc {

TextField::TextField(const TextFieldDef& def) : text(def.text), background(def.background) {
  name = def.name;
  x = def.x;
  y = def.y;
  style.font = def.font;
  style.size = def.size;
  style.color = def.color;
  style.bold = def.bold;
  style.align = def.align;
  box.width = def.width;
  box.height = def.height;
  box.wordWrap = def.wordWrap;
  box.multiline = def.multiline;
}

// All four corners go in because a rotated or skewed matrix can make any of them the extreme one.
void TextField::accumulateBounds(const Matrix& m, BoundsBuilder& b) const {
  b.add(m.apply({0, 0}));
  b.add(m.apply({box.width, 0}));
  b.add(m.apply({0, box.height}));
  b.add(m.apply({box.width, box.height}));
}

bool TextField::hitLocal(Point p) const {
  return p.x >= 0 && p.y >= 0 && p.x <= box.width && p.y <= box.height;
}

void TextField::drawContent(Painter& painter, double alpha) const {
  if (background) {
    Path r;
    r.rect(0, 0, box.width, box.height);
    painter.fillPath(r, background->withAlpha(background->a * alpha));
  }
  if (text.empty()) return;
  // The style is copied so that fading leaves the stored colour alone: 0.5 colour alpha at 0.5
  // inherited alpha draws at 0.25.
  TextStyle s = style;
  s.color.a *= alpha;
  painter.drawText(text, s, box);
}

// Must cover everything drawContent reads, or a changed field could be drawn from stale cached
// art. Position and object alpha stay out, since indexArt mixes those in for each child.
bool TextField::artKey(uint64_t& key) const {
  auto mixColor = [&key](const Color& c) {
    for (double v : {c.r, c.g, c.b, c.a}) mixArtKey(key, v);
  };
  mixArtKey(key, static_cast<uint64_t>(std::hash<std::string>{}(text)));
  mixArtKey(key, static_cast<uint64_t>(std::hash<std::string>{}(style.font)));
  mixArtKey(key, style.size);
  mixColor(style.color);
  mixArtKey(key, static_cast<uint64_t>(style.bold) | static_cast<uint64_t>(style.align) << 1 |
                     static_cast<uint64_t>(box.wordWrap) << 3 |
                     static_cast<uint64_t>(box.multiline) << 4);
  mixArtKey(key, style.leading);
  mixArtKey(key, box.width);
  mixArtKey(key, box.height);
  mixArtKey(key, static_cast<uint64_t>(background.has_value()));
  if (background) mixColor(*background);
  return true;
}

}  // namespace hc
