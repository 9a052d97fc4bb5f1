#include "assets/LibrarySections.h"
#include "assets/flat/FlatArt.h"

namespace hc::assets {
namespace {

using namespace flat;

const Color kObstacle = Color::hex(0xff00ff);

// Walls are everything around the room outside its floor tiles: an outer
// rectangle well past the camera's reach with the tiles cut out as holes
// (reversed winding), so probes beyond the drawn walls still hit.
std::shared_ptr<const ShapeGeometry> collisionGeometry(const Room& room) {
  auto g = std::make_shared<ShapeGeometry>();
  Rect outer = room.visible;
  Path walls;
  walls.rect(outer.x - 300, outer.y - 300, outer.width + 600, outer.height + 600);
  for (const Rect& t : room.floor)
    walls.polygon({{t.x, t.y}, {t.x, t.bottom()}, {t.right(), t.bottom()}, {t.right(), t.y}});
  g->fill(std::move(walls), kObstacle);
  for (const Furniture& f : room.furniture)
    if (f.solid) g->fill(Path().rect(f.foot.x, f.foot.y, f.foot.width, f.foot.height), kObstacle);
  return g;
}

std::shared_ptr<MovieClip> clipWith(std::shared_ptr<const ShapeGeometry> g) {
  auto clip = std::make_shared<MovieClip>();
  if (g) clip->addChild(std::make_shared<Shape>(std::move(g)));
  return clip;
}

std::shared_ptr<const ShapeGeometry> rectGeometry(double x, double y, double w, double h) {
  auto g = std::make_shared<ShapeGeometry>();
  g->fill(Path().rect(x, y, w, h), kObstacle);
  return g;
}

void defineCollisionMaps(Library& library) {
  for (const Room& room : rooms()) {
    ClipSymbol s;
    s.className = collisionMapSymbol(room.collision);
    auto geometry = collisionGeometry(room);
    s.placements.push_back({"", 1, 0, [geometry] { return std::make_shared<Shape>(geometry); }});
    if (room.name == "Kitchen") {
      Rect b = blockadeShape();
      auto crates = std::make_shared<ShapeGeometry>();
      crates->fill(Path().rect(b.x, b.y, b.width, b.height), kObstacle);
      std::shared_ptr<const ShapeGeometry> shared = crates;
      s.placements.push_back({"kitchen_blockade", 1, 0, [shared] {
                                auto clip = clipWith(shared);
                                clip->x = kBlockadeStart.x;
                                clip->y = kBlockadeStart.y;
                                return clip;
                              }});
    }
    // Collision art is never drawn; shape hit tests ignore visibility.
    s.init = [](MovieClip& clip) { clip.visible = false; };
    library.defineClip(std::move(s));
  }
}

void defineGameMap(Library& library) {
  ClipSymbol map;
  map.className = std::string(kGameMapSymbol);
  // Backgrounds first: the active one is moved to index 0 and the depth sort
  // puts the characters right above it.
  for (const Room& room : rooms()) {
    const Room* r = &room;
    map.placements.push_back({std::string(room.bg), 1, 0, [r] { return makeRoomBackground(*r); }});
  }
  // Everything below is drawn above every character in every room, so none of
  // it draws anything: teleports are alpha-0 boxes, anchors empty clips.
  for (const Teleport& t : teleports()) {
    auto g = rectGeometry(t.at.x - t.reg.x, t.at.y - t.reg.y, t.at.width, t.at.height);
    Point at = teleportStart(t);
    map.placements.push_back({std::string(t.name), 1, 0, [g, at] {
                                auto clip = clipWith(g);
                                clip->x = at.x;
                                clip->y = at.y;
                                clip->alpha = 0;
                                return clip;
                              }});
  }
  auto anchorAt = [&map](std::string_view name, Point at) {
    map.placements.push_back({std::string(name), 1, 0, [at] {
                                auto clip = std::make_shared<MovieClip>();
                                clip->x = at.x;
                                clip->y = at.y;
                                return clip;
                              }});
  };
  for (const Door& d : doors()) anchorAt(d.clip, d.closedAt);
  for (const Anchor& a : anchors()) anchorAt(a.name, a.at);
  library.defineClip(std::move(map));
}

}  // namespace

void defineFlat(Library& library) {
  defineCharacters(library);
  defineCollisionMaps(library);
  defineGameMap(library);
}

}  // namespace hc::assets
