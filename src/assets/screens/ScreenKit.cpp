/*
 * Builds the placements, clip symbols and vector shapes that the interface screens are assembled
 * from. A shape is drawn once through a callback and then held as shared, constant geometry;
 * placements carry factory closures that make a new shape over it, a text field or a library clip
 * when they are run. The closures own their arguments, except that symbol() keeps the address of
 * the library, which must therefore outlive its placements. Buttons combine these pieces into a
 * one-frame clip and register it.
 */
#include "assets/screens/ScreenKit.h"

#include <cmath>

namespace hc::assets::ui {

// Runs draw before returning, so the callback may capture locals by reference.
Geo geo(const std::function<void(ShapeGeometry&)>& draw) {
  auto g = std::make_shared<ShapeGeometry>();
  draw(*g);
  return g;
}

void panel(ShapeGeometry& g, double x, double y, double w, double h, double r, Color face,
           Color edge, double drop) {
  // The edge copy goes down first, shifted by drop, so the face covers all but a strip at the
  // bottom; a drop of 0 skips it.
  if (drop > 0) g.fill(Path().roundRect(x, y + drop, w, h, r), edge);
  g.fill(Path().roundRect(x, y, w, h, r), face);
}

Path star(double cx, double cy, double outer, double inner) {
  Path p;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting at -90 degrees, which is straight up because y grows
    // downwards.
    double a = -M_PI / 2 + i * M_PI / 5;
    double r = i % 2 ? inner : outer;
    double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
    if (i == 0)
      p.moveTo(px, py);
    else
      p.lineTo(px, py);
  }
  return p.close();
}

Path heart(double cx, double cy, double w) {
  // Offsets are in half widths: the tip lies 0.85 s below the centre and the notch 0.5 s above it.
  double s = w / 2;
  Path p;
  p.moveTo(cx, cy + 0.85 * s);
  p.cubicTo(cx - 0.2 * s, cy + 0.6 * s, cx - s, cy + 0.15 * s, cx - s, cy - 0.35 * s);
  p.cubicTo(cx - s, cy - 0.8 * s, cx - 0.45 * s, cy - 0.95 * s, cx, cy - 0.5 * s);
  p.cubicTo(cx + 0.45 * s, cy - 0.95 * s, cx + s, cy - 0.8 * s, cx + s, cy - 0.35 * s);
  p.cubicTo(cx + s, cy + 0.15 * s, cx + 0.2 * s, cy + 0.6 * s, cx, cy + 0.85 * s);
  return p.close();
}

Placement art(Geo g, int first, int last, double x, double y) {
  return {"", first, last, [g = std::move(g), x, y] {
            auto s = std::make_shared<Shape>(g);
            s->x = x;
            s->y = y;
            return std::static_pointer_cast<DisplayObject>(s);
          }};
}

Placement text(TextFieldDef def, int first, int last) {
  // Copied out before def is moved into the closure.
  std::string name = def.name;
  return {name, first, last, [def = std::move(def)] {
            return std::static_pointer_cast<DisplayObject>(std::make_shared<TextField>(def));
          }};
}

Placement passiveText(TextFieldDef def, int first, int last) {
  return {"", first, last, [def = std::move(def)] {
            auto t = std::make_shared<TextField>(def);
            t->mouseEnabled = false;
            return std::static_pointer_cast<DisplayObject>(t);
          }};
}

Placement symbol(std::string name, const Library& lib, std::string className, double x, double y,
                 int first, int last, std::function<void(MovieClip&)> setup) {
  const Library* l = &lib;
  return {std::move(name), first, last,
          [l, className = std::move(className), x, y, setup = std::move(setup)] {
            auto c = l->createClip(className);
            // When no clip comes back the factory returns null and setup is skipped.
            if (!c) return std::shared_ptr<DisplayObject>();
            c->x = x;
            c->y = y;
            if (setup) setup(*c);
            return std::static_pointer_cast<DisplayObject>(c);
          }};
}

void flipbook(ClipSymbol& s, const std::string& childName, int first,
              std::vector<FlipFrame> frames) {
  if (frames.empty()) return;
  // Inclusive: three frames starting at 5 end at 7.
  int last = first + static_cast<int>(frames.size()) - 1;
  s.placements.push_back({childName, first, last, [f = frames.front()] {
                            auto shape = std::make_shared<Shape>(f.look);
                            shape->x = f.x;
                            shape->y = f.y;
                            return std::static_pointer_cast<DisplayObject>(shape);
                          }});
  // The placement gives the shape its first look; the scripts set the look on each frame, the
  // first included, so jumping back to it restores that look.
  for (int i = 0; i < static_cast<int>(frames.size()); ++i)
    s.frameScripts.push_back({first + i, [childName, f = frames[i]](MovieClip& c) {
                                auto* shape = c.getChild<Shape>(childName);
                                if (!shape) return;
                                shape->setGeometry(f.look);
                                shape->x = f.x;
                                shape->y = f.y;
                              }});
}

ClipSymbol clip(std::string className, int frames, std::vector<Placement> placements) {
  ClipSymbol s;
  s.className = std::move(className);
  s.totalFrames = frames;
  s.placements = std::move(placements);
  return s;
}

void defineButton(Library& lib, const std::string& className, const std::string& label,
                  const ButtonLook& look) {
  double w = look.width, h = look.height;
  // The ink outline is h + 8 tall: it starts 2 px above the face and ends 6 px below it, which
  // leaves 2 px under the 4 px drop edge.
  Geo face = geo([&](ShapeGeometry& g) {
    g.fill(Path().roundRect(-w / 2 - 2, -h / 2 - 2, w + 4, h + 8, h / 2 + 2), kInk);
    panel(g, -w / 2, -h / 2, w, h, h / 2, look.face, look.edge, 4);
    // A soft shine across the top half.
    g.fill(Path().roundRect(-w / 2 + h / 3, -h / 2 + 4, w - h / 1.5, h / 3, h / 6),
           kWhite.withAlpha(0.22));
  });
  // The field's position follows the font size to keep the label near the centre: at size 18 it
  // runs from y -11.16 to 14.04.
  ClipSymbol s = clip(className, 1,
                      {art(face), text({.x = -w / 2,
                                        .y = -look.size * 0.62,
                                        .width = w,
                                        .height = look.size * 1.4,
                                        .text = label,
                                        .size = look.size,
                                        .color = look.label,
                                        .bold = true,
                                        .align = TextAlign::Center,
                                        .font = kFont})});
  s.init = [](MovieClip& c) { c.buttonMode = true; };
  lib.defineClip(std::move(s));
}

}  // namespace hc::assets::ui
