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
  Couch,
  Armchair,
  CoffeeTable,
  TvStand,
  Bookshelf,
  Stereo,
  Plant,
  Rug,
  Bench,
  Cabinet,
  Bed,
  BunkBed,
  Daybed,
  Nightstand,
  Desk,
  Wardrobe,
  Dresser,
  Vanity,
  ToyChest,
  Altar,
  HotTub,
  Toilet,
  Sink,
  Counter,
  Stove,
  Fridge,
  DiningTable,
  Trash,
  Recycling,
  Laundry,
  Arcade,
  PoolTable,
  BeanBag,
  ShoeRack,
  CoatRack,
  Lamp,
  SideTable,
  Magazines,
  Pantry,
  Keg,
  // Hung on the back wall (see wallArt in the layout).
  Painting,
  Window,
  Mirror,
  Router,
  Safe,
  Thermostat,
  Closet,
  Cupboard,
  MedicineCabinet,
  PartyLights,
  Towel
};

struct Furniture {
  Kind kind;
  Rect foot;          // floor footprint (map x, world Z)
  double height;      // drawn height above the floor, pixels up the screen
  bool solid = true;  // a collision obstacle
  int variant = 0;    // colour scheme / facing, per kind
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
  Rect at;            // where it works (open, for a door teleport)
  bool door = false;  // starts out of reach until its door event
  // The clip's position when it works: a door event sets exactly this, so
  // the shape is drawn around it. Others stand at their top-left corner.
  Point reg = {};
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

// Door teleports wait this far above their doorway, out of every room, until
// their door event moves them in.
inline constexpr double kParkedShiftY = -2000;

const std::vector<Room>& rooms();
const Room* room(std::string_view name);
const std::vector<Teleport>& teleports();
const std::vector<Door>& doors();
// Static-object anchors (the door clips are in doors()).
const std::vector<Anchor>& anchors();

// The glass in the MasterBath: the art inside masterbath_bg and the menu
// anchor directly in gamemap stand here.
inline constexpr Point kGlassAt{480, 190};

// The Kitchen blockade, Theodore's camera cart. Its shape is drawn where it
// stands with the clip at (0, 0): rolled against the left wall below the
// pantry, in nobody's way. The clip starts at kBlockadeStart, which puts the
// cart across the mouth of the pantry alcove; the story step that moves the
// clip to (0, 0) frees the pantry.
Rect blockadeShape();
inline constexpr Point kBlockadeStart{-2, -192};

// Where a teleport clip is made; its shape covers `at` once it stands at `reg`.
inline Point teleportStart(const Teleport& t) {
  return {t.reg.x, t.reg.y + (t.door ? kParkedShiftY : 0)};
}

}  // namespace hc::assets::flat
