#pragma once
// Where things stand in the flat, in room-map pixels. One source for the
// collision clips, the teleports, the door and object anchors and the room
// art, so the drawn walls and the walkable floor cannot drift apart.
//
// Map conventions: every room shares one origin. A character standing at
// world (X, Z) has its floor line on map y = Z, so the floor rectangles and
// furniture footprints below are in the same numbers as world X and Z.
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace hc::assets::flat {

// Rectangle from its corners (x0, y0)-(x1, y1).
constexpr Rect box(double x0, double y0, double x1, double y1) {
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// What a piece of furniture looks like; the room art draws it by kind.
enum class Kind {
  Couch, Armchair, CoffeeTable, TvStand, Bookshelf, Speaker, Plant, Rug, Bench, Cabinet,
  Console, Bed, Nightstand, Desk, Wardrobe, Dresser, Tub, Toilet, Sink, Counter, Stove,
  Fridge, DiningTable, Trash, Arcade, PoolTable, BeanBag, ShoeRack, CoatRack, Lamp,
  Painting, Window, Mirror, Shelf, Umbrella, Towel, Shower, Keg
};

struct Furniture {
  Kind kind;
  Rect foot;         // floor footprint (map x, world Z)
  double height;     // drawn height above the floor, pixels up the screen
  bool solid = true; // a collision obstacle
  int variant = 0;   // colour scheme / facing, per kind
};

// A door as the room art draws it.
enum class DoorSide { Back, Left, Right, Front };
struct DoorArt {
  DoorSide side;
  Rect opening;                    // the walkable gap in the wall
  std::string_view doorClip = {};  // a lockable door: its anchor in gamemap
};

struct Room {
  std::string_view name;       // "Hallway"
  std::string_view bg;         // "hallway_bg"
  std::string_view collision;  // "hallway_collis_map"
  Rect visible;                // map rectangle the camera can show
  std::vector<Rect> floor;     // walkable tiles; they must not overlap
  std::vector<Furniture> furniture;
  std::vector<DoorArt> doors;
  int palette = 0;
};

struct Teleport {
  std::string_view name;
  std::string_view room;
  Rect at;             // where it works (open, for a door teleport)
  bool door = false;   // starts out of reach until its door event
};

// A lockable door: its clip is the menu's anchor while locked; the event moves
// the clip away and the teleport into the doorway.
struct Door {
  int event;
  std::string_view clip;
  std::string_view teleport;
  std::string_view room;
  Point closedAt;  // the clip while locked (near the doorway)
};

struct Anchor {
  std::string_view name;
  std::string_view room;
  Point at;
};

// Out-of-reach offset for door teleports before their event and for door
// clips after it: far above every room.
inline constexpr double kParkedShiftY = -2000;

const std::vector<Room>& rooms();
const Room* room(std::string_view name);
const std::vector<Teleport>& teleports();
const std::vector<Door>& doors();
// Static-object anchors (the door clips are in doors()).
const std::vector<Anchor>& anchors();

// The glass in the MasterBath: the art inside masterbath_bg and the menu
// anchor directly in gamemap stand here.
inline constexpr Point kGlassAt{560, 375};

// The Kitchen blockade (a stack of beer crates). Its shape is drawn where it
// stands with the clip at (0, 0): pushed against the right wall, out of the
// way. The clip starts at kBlockadeStart, which puts the stack across the
// pantry alcove; the story step that moves the clip to (0, 0) clears it.
Rect blockadeShape();
inline constexpr Point kBlockadeStart{50, -195};

// Teleport clip position: its top-left corner (the shape starts at 0, 0).
inline Point teleportStart(const Teleport& t) {
  return {t.at.x, t.at.y + (t.door ? kParkedShiftY : 0)};
}
inline Point doorOpenAt(const Door& d) { return {d.closedAt.x, d.closedAt.y + kParkedShiftY}; }

}  // namespace hc::assets::flat
