/*
 * Registers the main timeline as one four-frame clip symbol. Its placements pair frame numbers
 * with a factory, so the loader text and bar, the title and the room map are described here but
 * built by their own callbacks. The room map is included only if its symbol already exists when
 * this code runs.
 */
#include "assets/AssetParts.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

namespace hc::assets {
namespace {

const Color kNight = Color::hex(0x1d1b33);
const Color kCream = Color::hex(0xfff4d6);
const Color kCoral = Color::hex(0xff6f59);

// Runs draw at once on the new shape's own graphics and does not keep it, so the callback may hold
// short-lived references.
std::shared_ptr<DisplayObject> shape(std::function<void(ShapeGeometry&)> draw, double x = 0,
                                     double y = 0) {
  auto s = std::make_shared<Shape>();
  draw(s->graphics());
  s->x = x;
  s->y = y;
  return s;
}

std::shared_ptr<DisplayObject> text(TextFieldDef def) { return std::make_shared<TextField>(def); }

}  // namespace

void defineScreens(Library& library) {
  ClipSymbol main;
  main.className = "Main";
  main.totalFrames = 4;
  main.labels = {{"loader", 1}, {"TitleScreen", 3}, {"gameboard", 4}};
  main.placements.push_back({"", 1, 0, [] {
                               return shape([](ShapeGeometry& g) {
                                 g.fill(Path().rect(0, 0, 640, 480), kNight);
                               });
                             }});
  main.placements.push_back({"", 1, 2, [] {
                               return text({.x = 140, .y = 190, .width = 360, .height = 30,
                                            .text = "Loading...", .size = 20, .color = kCream,
                                            .align = TextAlign::Center});
                             }});
  // The bar's art is 360 px wide; it starts squeezed to 12 px and the loader
  // widens it.
  main.placements.push_back({"loader_bar", 1, 2, [] {
                               auto bar = std::make_shared<MovieClip>();
                               bar->addChild(shape([](ShapeGeometry& g) {
                                 g.fill(Path().roundRect(0, 0, 360, 16, 8), kCoral);
                               }));
                               bar->x = 140;
                               bar->y = 232;
                               // The art begins at x = 0 in the clip, so scaling widens it to the
                               // right only: from 12 px now to 360 px at scaleX 1, ending at x =
                               // 500 like the text above.
                               bar->scaleX = 12.0 / 360.0;
                               return bar;
                             }});
  main.placements.push_back({"", 3, 3, [] {
                               return text({.x = 0, .y = 170, .width = 640, .height = 80,
                                            .text = "Housecrash", .size = 64, .color = kCoral,
                                            .bold = true, .align = TextAlign::Center});
                             }});
  // The room map comes from the flat's symbols when they are defined.
  const Library* lib = &library;
  // The check happens once, at definition time; defined too early, the timeline has no gamemap on
  // frame 4. The callback keeps a plain pointer, so the library must stay at the same address for
  // as long as the symbol can be used.
  if (library.hasClip(kGameMapSymbol))
    main.placements.push_back({"gamemap", 4, 4, [lib] { return lib->createClip(kGameMapSymbol); }});
  library.defineClip(std::move(main));
}

}  // namespace hc::assets
