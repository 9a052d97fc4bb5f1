/*
 * Builds a room's background clip from its layout: a dark slab, the floor rectangles painted over
 * it, and for one room a separate named glass clip on top.
 */
#include "assets/FlatParts.h"

namespace hc::assets {

using namespace flat;

std::shared_ptr<MovieClip> makeRoomBackground(const Room& room) {
  auto g = std::make_shared<ShapeGeometry>();
  Rect v = room.visible;
  // The slab reaches 40 pixels past the visible rectangle on every side, hence the extra 80 in
  // width and height.
  g->fill(Path().rect(v.x - 40, v.y - 40, v.width + 80, v.height + 80), Color::hex(0x2a2438));
  for (const Rect& t : room.floor) g->fill(Path().rect(t.x, t.y, t.width, t.height), Color::hex(0xc8a27a));
  auto clip = std::make_shared<MovieClip>();
  clip->addChild(std::make_shared<Shape>(std::move(g)));
  if (room.name == "MasterBath") {
    auto glass = std::make_shared<MovieClip>();
    glass->name = "masterbath_glass1";
    glass->x = kGlassAt.x;
    glass->y = kGlassAt.y;
    auto gg = std::make_shared<ShapeGeometry>();
    gg->fill(Path().rect(-5, -14, 10, 14), Color::hex(0xddeeff));
    glass->addChild(std::make_shared<Shape>(std::move(gg)));
    clip->addChild(glass);
  }
  return clip;
}

}  // namespace hc::assets
