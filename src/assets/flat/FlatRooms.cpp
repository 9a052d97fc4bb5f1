// The twelve room backgrounds: floors, walls, doors and the furniture the
// story's objects name, seen from a three-quarter top view. A box standing on
// footprint x0..x1, z0..z1 with height h shows its top face from y z0-h to
// z1-h and its front face from z1-h to z1.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "assets/flat/FlatArt.h"

namespace hc::assets {
namespace {

using namespace flat;

Color H(uint32_t rgb, double a = 1) {
  return Color::hex(rgb, a);
}
// Below 1 the factor scales a channel towards black; from 1 up it moves the channel that share of
// the way to white. A channel of 0.4 becomes 0.32 at 0.8 and 0.4 + 0.6 * 0.15 = 0.49 at 1.15, so 1
// changes nothing and 2 gives white. Alpha passes through, which keeps a see-through top's front
// face just as see-through.
Color shade(Color c, double f) {
  auto ch = [f](double v) { return std::clamp(f < 1 ? v * f : v + (1 - v) * (f - 1), 0.0, 1.0); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Selects the case in drawFloor. Planks, Tiles and Carpet add to one line path stroked at the end;
// Checker fills its dark squares at once and adds no lines.
enum class Floor { Planks, Tiles, Carpet, Checker };

// Filled by position in kPalettes, so the order of the fields must match the order of values in
// its rows.
struct Palette {
  // The base fill under the pattern; the pattern's lines are a darker shade of it.
  Color floor;
  Floor pattern;
  // The upright face drawn above a floor edge that has no floor behind it.
  Color wall;
  // Shared by the wall's top band, its skirting and the door frames, so these change together.
  Color trim;
  // Fills everything around the floor first; a lighter shade of it outlines the floor's side and
  // front edges.
  Color wallTop;
};

// roomArt picks a row with room.palette % 10, so palette 12 lands on row 2. The 10 is written out
// there: a new row stays out of reach until that number grows with the table, and a removed row
// would let the index run past the end.
const Palette kPalettes[] = {
    {H(0xc99a6b), Floor::Planks, H(0xe8d8b8), H(0x8a6a4a), H(0x4a3b52)},   // hallway
    {H(0xb9845a), Floor::Planks, H(0xf0c987), H(0x7a4e2e), H(0x4a3650)},   // living room
    {H(0xa57b55), Floor::Planks, H(0xd9cfe8), H(0x6d5a80), H(0x3e3452)},   // corridors
    {H(0x8fa8c9), Floor::Carpet, H(0xe9e2d0), H(0x6b7b99), H(0x3f3a55)},   // guest room 1
    {H(0x9cc59a), Floor::Carpet, H(0xf6e3b4), H(0x5f8a5c), H(0x3f3a55)},   // guest room 2
    {H(0xe4a9b7), Floor::Carpet, H(0xf3e6ea), H(0xa0667a), H(0x45344f)},   // guest room 3
    {H(0x9b6b48), Floor::Planks, H(0xbfd5e6), H(0x51708a), H(0x36304a)},   // master bedroom
    {H(0xd8eef0), Floor::Tiles, H(0xa9dbe0), H(0x4e9aa3), H(0x35415a)},    // bathrooms
    {H(0x5b5f8a), Floor::Carpet, H(0x3b3f6b), H(0xff4fa3), H(0x1e1b33)},   // game room
    {H(0xf1f1ea), Floor::Checker, H(0xf7e9c5), H(0xc0392b), H(0x4a3b52)},  // kitchen
};

const Color kWood = H(0x9a6a44);
const Color kDarkWood = H(0x6b4528);
const Color kInk = H(0x2b2233);
const Color kWhite = H(0xffffff);
const Color kMetal = H(0xb8c2cc);

// The face runs from this far above a floor rect's top edge down to that edge. drawDoorway's back
// frame is 104 tall, so it starts 11 below the wall's top, just where the 8 of trim and the 3 of
// shadow end. Changing this height moves the trim away from the door frames.
constexpr double kWallHeight = 115;

// Shorthand over one ShapeGeometry. The drawing routines work back to front and count on a later
// call covering an earlier one, so the order of calls in them is part of the picture.
class Art {
 public:
  explicit Art(ShapeGeometry& g) : g(g) {}
  void rect(double x, double y, double w, double h, Color c) { g.fill(Path().rect(x, y, w, h), c); }
  void rectLine(double x, double y, double w, double h, Color c, Color line, double lw = 1.5) {
    g.fillStroke(Path().rect(x, y, w, h), c, {line, lw});
  }
  void round(double x, double y, double w, double h, double r, Color c) {
    g.fill(Path().roundRect(x, y, w, h, r), c);
  }
  void roundLine(double x, double y, double w, double h, double r, Color c, Color line,
                 double lw = 1.5) {
    g.fillStroke(Path().roundRect(x, y, w, h, r), c, {line, lw});
  }
  void ellipse(double cx, double cy, double rx, double ry, Color c) {
    g.fill(Path().ellipse(cx, cy, rx, ry), c);
  }
  void ellipseLine(double cx, double cy, double rx, double ry, Color c, Color line,
                   double lw = 1.5) {
    g.fillStroke(Path().ellipse(cx, cy, rx, ry), c, {line, lw});
  }
  void poly(std::initializer_list<Point> pts, Color c) { g.fill(Path().polygon(pts), c); }
  void line(double x0, double y0, double x1, double y1, Color c, double w) {
    g.stroke(Path().moveTo(x0, y0).lineTo(x1, y1), {c, w});
  }
  // A box on a footprint: top face and front face, outlined.
  void box(Rect f, double h, Color top, Color front) {
    // The outline comes from the front colour for both faces, so the box reads as one piece even
    // when top and front differ.
    Color line = shade(front, 0.6);
    // For a footprint from y 100 to 120 and h 30, the top covers 70 to 90 and the front 90 to 120,
    // meeting at 90. A footprint without depth has no top face to show and gets the front alone.
    if (f.height > 0) g.fillStroke(Path().rect(f.x, f.y - h, f.width, f.height), top, {line, 1.2});
    g.fillStroke(Path().rect(f.x, f.bottom() - h, f.width, h), front, {line, 1.2});
  }
  // Held by reference, so the geometry must outlive this object; the builders below create it
  // first and return it after the last call. It is public because some shapes, such as the rounded
  // tub or the sagging wire, need paths the helpers don't offer.
  ShapeGeometry& g;
};

// --- Floors and walls ---------------------------------------------------------------------

bool isOpening(const Room& room, const Rect& t, bool side) {
  // A floor rect counts as a doorway when its top left corner lies within half a unit of a door's
  // opening; its size is not compared. With side set only Left and Right doors are tried, without
  // it only Back doors. A Front door matches neither, so its floor is treated like ordinary floor.
  for (const DoorArt& d : room.doors)
    if ((side ? d.side == DoorSide::Left || d.side == DoorSide::Right : d.side == DoorSide::Back) &&
        std::abs(d.opening.x - t.x) < 0.5 && std::abs(d.opening.y - t.y) < 0.5)
      return true;
  return false;
}

// A back doorway's floor is the depth of the wall: the wall face runs on in
// front of it and the door stands in that face.
bool coveredAbove(const Room& room, const Rect& t, double x) {
  // Looks for another floor rect whose bottom edge meets t's top edge at x. Rects are told apart
  // by address, so t must be an element of room.floor and not a copy, or it would no longer be
  // skipped. Back doorways are left out of the search, which lets the wall face continue in front
  // of them.
  for (const Rect& o : room.floor)
    if (&o != &t && std::abs(o.bottom() - t.y) < 0.5 && x >= o.x && x <= o.right() &&
        !isOpening(room, o, false))
      return true;
  return false;
}

void drawFloor(Art& a, const Room& room, const Palette& p) {
  Rect v = room.visible;
  // The wall tops are painted as one sheet reaching 60 past the visible area, and the floors are
  // laid on it. This must come first, as it would cover whatever had been drawn before.
  a.rect(v.x - 60, v.y - 60, v.width + 120, v.height + 120, p.wallTop);
  // The base colour goes down for the whole room before any pattern, so that a rect overlapping an
  // earlier one cannot paint over its squares.
  for (const Rect& t : room.floor) a.rect(t.x, t.y, t.width, t.height, p.floor);
  Path lines;
  Color lineColor = shade(p.floor, 0.85);
  for (const Rect& t : room.floor) {
    switch (p.pattern) {
      case Floor::Planks: {
        // Rows are 22 deep. The joints between planks start at 30, 77 or 124 from the left edge,
        // depending on row % 3, and repeat every 140, so neighbouring rows never line up. The last
        // joint is cut at the rect's bottom, where a row may be shallower than 22.
        int row = 0;
        for (double y = t.y; y < t.bottom(); y += 22, ++row) {
          lines.moveTo(t.x, y).lineTo(t.right(), y);
          double off = (row % 3) * 47;
          for (double x = t.x + 30 + off; x < t.right(); x += 140)
            lines.moveTo(x, y).lineTo(x, std::min(y + 22, t.bottom()));
        }
        break;
      }
      case Floor::Tiles:
        // The comparison includes the far edge, so a rect whose size is a multiple of 32 gets a
        // closing line there.
        for (double y = t.y; y <= t.bottom(); y += 32) lines.moveTo(t.x, y).lineTo(t.right(), y);
        for (double x = t.x; x <= t.right(); x += 32) lines.moveTo(x, t.y).lineTo(x, t.bottom());
        break;
      case Floor::Checker: {
        Path dark;
        // A square's colour comes from its position in the room, not its number within the rect: x
        // 40, y 80 gives 1 + 2 = 3, odd, so dark. floor keeps the pattern regular below zero,
        // where a cast alone would round towards zero, and an odd negative sum leaves -1, which
        // still counts as dark. Squares at the right and bottom are trimmed to the rect.
        for (double y = t.y; y < t.bottom(); y += 40)
          for (double x = t.x; x < t.right(); x += 40)
            if ((int(std::floor(x / 40)) + int(std::floor(y / 40))) % 2)
              dark.rect(x, y, std::min(40.0, t.right() - x), std::min(40.0, t.bottom() - y));
        a.g.fill(std::move(dark), H(0x3d3a4a));
        break;
      }
      case Floor::Carpet:
        // Short dashes 3 long on a 26 grid, with alternate rows moved by 13. For a rect starting
        // at y 0 the rows are at 12, 38 and 64, and int(y) / 26 % 2 gives 0, 1, 0.
        for (double y = t.y + 12; y < t.bottom(); y += 26)
          for (double x = t.x + 10 + (int(y) / 26 % 2) * 13; x < t.right(); x += 26)
            lines.moveTo(x, y).lineTo(x + 3, y);
        break;
    }
  }
  // A checkered floor reaches this point with no lines collected, so there is nothing to stroke.
  if (!lines.empty()) a.g.stroke(std::move(lines), {lineColor, 1.4});
}

// Side doorways are gaps in a side wall: no wall face stands over them.
bool sideOpening(const Room& room, const Rect& t) {
  return isOpening(room, t, true);
}

void drawWalls(Art& a, const Room& room, const Palette& p) {
  for (const Rect& t : room.floor) {
    // Doorways carry no face of their own: a side one stays a gap, and a back one lies behind the
    // face that the floor rect in front of it draws.
    if (sideOpening(room, t) || isOpening(room, t, false)) continue;
    // Runs of the tile's top edge with no floor above them carry a wall face.
    double start = -1;
    // Walks the top edge one unit at a time, testing the middle of each unit, and gathers
    // neighbouring uncovered units into one run. With an edge from 0 to 200 and floor above it
    // from 80 to 120, the runs are 0 to 80 and 120 to 200. A start of -1 means no run is under
    // way, so the method relies on x values of zero or more.
    for (double x = t.x; x <= t.right() + 0.5; x += 1) {
      // At the right end this is false whatever lies above, which closes a run still under way;
      // the loop goes up to the edge itself so that this last step happens.
      bool open = x < t.right() - 0.5 && !coveredAbove(room, t, x + 0.5);
      if (open && start < 0) start = x;
      if (!open && start >= 0) {
        double w = x - start;
        double top = t.y - kWallHeight;
        // The face goes down first, then the top band, the skirting and the shadow under the band
        // on top of it. In the other order the face would hide them.
        a.rect(start, top, w, kWallHeight, p.wall);
        a.rect(start, top, w, 8, p.trim);
        a.rect(start, t.y - 9, w, 9, shade(p.trim, 0.9));
        a.rect(start, top + 8, w, 3, H(0x000000, 0.12));
        a.rect(start, t.y, w, 10, H(0x000000, 0.12));  // the wall's shade on the floor
        start = -1;
      }
    }
  }
  // A light cap along every floor edge that meets the wall tops.
  Path caps;
  for (const Rect& t : room.floor) {
    // Tells whether a point lies on another floor rect, with half a unit of tolerance so that
    // rects that merely touch count as joined.
    auto covered = [&](double x, double y) {
      for (const Rect& o : room.floor)
        if (&o != &t && x >= o.x - 0.5 && x <= o.right() + 0.5 && y >= o.y - 0.5 &&
            y <= o.bottom() + 0.5)
          return true;
      return false;
    };
    // One point 2 units outside the middle of an edge decides for the whole edge. With a right
    // edge at 300, a neighbour starting at 300 contains 302, so the edge lies inside the floor and
    // gets no line. Top edges are not tested here, as the wall faces already mark them.
    if (!covered(t.x - 2, t.y + t.height / 2)) caps.moveTo(t.x, t.y).lineTo(t.x, t.bottom());
    if (!covered(t.right() + 2, t.y + t.height / 2))
      caps.moveTo(t.right(), t.y).lineTo(t.right(), t.bottom());
    if (!covered(t.x + t.width / 2, t.bottom() + 2))
      caps.moveTo(t.x, t.bottom()).lineTo(t.right(), t.bottom());
  }
  a.g.stroke(std::move(caps), {shade(p.wallTop, 1.35), 3});
}

// Door art that does not change: frames, dark doorways, mats.
void drawDoorway(Art& a, const DoorArt& d, const Palette& p) {
  Rect o = d.opening;
  Color dark = H(0x1a1424);
  Color mat = H(0x8c3b3b);
  switch (d.side) {
    case DoorSide::Back: {
      // doorLeaf repeats these figures for x, width and top, so that the shut leaf covers the dark
      // doorway exactly. Change them in both places.
      double w = o.width - 14, x = o.x + 7, top = o.bottom() - 98;
      // The trim is drawn as a full slab and the dark doorway over it, leaving a frame 5 wide at
      // the sides and 6 high at the top.
      a.rect(o.x + 2, top - 6, o.width - 4, 104, p.trim);
      a.rect(x, top, w, 98, dark);
      a.rect(x, o.bottom() - 6, w, 6, shade(dark, 1.6));
      a.round(o.x + 12, o.bottom() + 2, o.width - 24, 12, 3, mat);
      break;
    }
    case DoorSide::Left:
    case DoorSide::Right: {
      // Both sides share one set of figures, mirrored about the opening's outer edge. The dark
      // strip extends 30 beyond that edge, away from the room, while the mat lies 4 inside it. Two
      // small posts mark the ends of the gap.
      bool left = d.side == DoorSide::Left;
      double edge = left ? o.x : o.right();
      a.rect(left ? edge - 30 : edge, o.y, 30, o.height, dark);
      a.rect(left ? edge - 6 : edge - 2, o.y - 8, 8, 10, p.trim);
      a.rect(left ? edge - 6 : edge - 2, o.bottom() - 2, 8, 10, p.trim);
      a.round(left ? o.x + 4 : o.right() - 26, o.y + 12, 22, o.height - 24, 3, mat);
      break;
    }
    case DoorSide::Front: {
      // The passage goes on 40 below the opening, towards the viewer. The side posts begin 4 above
      // the opening and are 44 taller than it, so they end level with the dark strip.
      a.rect(o.x, o.bottom(), o.width, 40, dark);
      a.round(o.x + 8, o.y + 4, o.width - 16, o.height - 10, 3, mat);
      a.rect(o.x - 6, o.y - 4, 8, o.height + 44, p.trim);
      a.rect(o.right() - 2, o.y - 4, 8, o.height + 44, p.trim);
      break;
    }
  }
}

// A door leaf for a lockable door: shut, or swung open.
std::shared_ptr<const ShapeGeometry> doorLeaf(const DoorArt& d, bool open) {
  // The leaf is its own geometry, apart from the room's cached art, because it changes during
  // play. makeRoomBackground builds both states up front and LinkedArt chooses between them at
  // draw time, so nothing is rebuilt when a door opens.
  auto g = std::make_shared<ShapeGeometry>();
  Art a(*g);
  Rect o = d.opening;
  Color leaf = kWood, edge = kDarkWood;
  if (d.side == DoorSide::Back) {
    double w = o.width - 14, x = o.x + 7, top = o.bottom() - 98;
    if (!open) {
      a.rectLine(x, top, w, 98, leaf, edge);
      a.rect(x + 8, top + 10, w - 16, 32, shade(leaf, 1.1));
      a.rect(x + 8, top + 52, w - 16, 36, shade(leaf, 1.1));
      a.ellipse(x + w - 9, top + 52, 3, 3, H(0xf2c14e));
    } else {
      // Seen nearly edge on, the open leaf is a 14 wide sliver at the left of the doorway. Its far
      // side is shorter at top and bottom, which gives the slant, and the dark doorway from
      // drawDoorway shows beside it.
      a.poly({{x, top}, {x + 14, top + 8}, {x + 14, top + 94}, {x, top + 98}}, leaf);
    }
  } else {
    bool left = d.side == DoorSide::Left;
    double edgeX = left ? o.x : o.right();
    if (!open) {
      // Seen from above: the leaf's top edge across the gap, its face below.
      a.rectLine(left ? edgeX - 8 : edgeX, o.y - 2, 8, o.height + 4, shade(leaf, 0.85), edge);
      a.rectLine(left ? edgeX - 8 : edgeX, o.bottom() - 40, 8, 42, leaf, edge);
      a.ellipse(left ? edgeX - 1 : edgeX + 1, o.y + o.height * 0.6, 2.5, 2.5, H(0xf2c14e));
    } else {
      // The open leaf turns a quarter and points 40 outwards from the opening's outer edge, clear
      // of the room's floor.
      a.rectLine(left ? edgeX - 40 : edgeX, o.y - 4, 40, 8, leaf, edge);
    }
  }
  return g;
}

// Draws one of two pictures by the state of a clip found at draw time: a
// door leaf shut while its door clip stands at its locked place, or the
// Kitchen cart following its collision shape.
class LinkedArt : public DisplayObject {
 public:
  using Find = std::function<const DisplayObject*(const DisplayObject& self)>;
  // With follow set, home is drawn wherever the linked object stands, away may be null and homeAt
  // is the place used when nothing is found. Without it both pictures are required, and homeAt is
  // the place at which the linked object counts as not having moved.
  LinkedArt(Find find, std::shared_ptr<const ShapeGeometry> home,
            std::shared_ptr<const ShapeGeometry> away, Point homeAt, bool follow)
      : find_(std::move(find)),
        home_(std::move(home)),
        away_(std::move(away)),
        homeAt_(homeAt),
        follow_(follow) {}

  // Both pictures count, whichever one is showing, so a door's bounds stay the same when it opens
  // and no lookup is needed here. away_ has to be checked because the cart is made without one.
  void accumulateBounds(const Matrix& m, BoundsBuilder& b) const override {
    home_->accumulateBounds(m, b);
    if (away_) away_->accumulateBounds(m, b);
  }
  void drawContent(Painter& painter, double alpha) const override {
    // The lookup runs on every draw and its result is not kept, so a linked object that is added,
    // replaced or removed later cannot leave a stale pointer behind.
    const DisplayObject* linked = find_(*this);
    if (follow_) {
      Point at = linked ? Point{linked->x, linked->y} : homeAt_;
      // save and restore keep the shift to the cart's place from reaching whatever is drawn next
      // with this painter.
      painter.save();
      painter.transform(Matrix::translate(at.x, at.y));
      home_->draw(painter, alpha);
      painter.restore();
      return;
    }
    // A missing object counts as home, so a door whose clip cannot be found is drawn shut. Half a
    // unit of tolerance absorbs rounding: with home at (120, 80), a clip at (120.3, 80) is still
    // shut and one at (120, 60) is open.
    bool home =
        !linked || (std::abs(linked->x - homeAt_.x) < 0.5 && std::abs(linked->y - homeAt_.y) < 0.5);
    (home ? home_ : away_)->draw(painter, alpha);
  }

 private:
  // Gets this object as its argument, since the functions given to it start from self.parent() and
  // search the display tree from there.
  Find find_;
  // The shut and the open leaf for a door; for the cart, home_ is the cart and away_ stays null.
  std::shared_ptr<const ShapeGeometry> home_, away_;
  // A door's locked place to compare with, or the cart's place while its collision shape cannot be
  // found.
  Point homeAt_;
  bool follow_;
};

// --- Furniture ------------------------------------------------------------------------------

void rugBorder(Art& a, Rect r, Color c);

// Also used for shoes, pantry goods, bottles, magazines and balloons. The code that picks from it
// writes % 6 by hand, so a change in the number of colours must be carried to those places.
const Color kBookColors[] = {H(0xd7263d), H(0x2e86de), H(0xf2b705),
                             H(0x3fa34d), H(0x8e4fc7), H(0xff7f50)};

void books(Art& a, double x, double y, double w, double h) {
  double bx = x + 2;
  int i = 0;
  while (bx < x + w - 4) {
    // Widths run 4, 7, 6, 5 and repeat, with a gap of 1, so four books take 26 units. Being
    // computed from the index and not from a random source, a shelf looks the same whenever it is
    // built.
    double bw = 4 + (i * 7 % 4);
    double bh = h - 2 - (i * 5 % 5);
    a.rect(bx, y + h - bh, bw, bh, kBookColors[i % 6]);
    bx += bw + 1;
    ++i;
  }
}

void drawPlant(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double cx = r.x + r.width / 2, base = r.bottom();
  Color pot = f.variant == 1 ? H(0xd9734e) : f.variant == 2 ? H(0xeeeeee) : H(0x7a5c8e);
  a.poly({{cx - r.width * 0.4, base - 30},
          {cx + r.width * 0.4, base - 30},
          {cx + r.width * 0.3, base},
          {cx - r.width * 0.3, base}},
         pot);
  a.ellipse(cx, base - 30, r.width * 0.4, 5, shade(pot, 0.7));
  Color leaf = H(0x3f8f3f), leaf2 = H(0x5fb35f);
  double top = base - f.height;
  for (int i = 0; i < 7; ++i) {
    // The leaves fan out from -2.6 to -0.5 radians. With y growing downwards a negative sine
    // points up, so the fan opens above the pot, and the middle leaf, at -1.55, stands almost
    // straight up and reaches highest.
    double ang = -2.6 + i * 0.35;
    double lx = cx + std::cos(ang) * r.width * 0.55,
           ly = base - 34 + std::sin(ang) * (f.height - 30);
    a.ellipse(lx, ly, 9, 5 + (i % 2) * 2, i % 2 ? leaf : leaf2);
  }
  a.ellipse(cx, top + 10, 10, 10, leaf2);
}

// Shared by the trash, recycling and laundry bins. The rim is an ellipse wider than the body,
// drawn last to cover its top edge. Callers add contents or a badge afterwards so that these lie
// over the bin.
void bin(Art& a, Rect r, double h, Color body, Color rim) {
  a.roundLine(r.x + 2, r.bottom() - h, r.width - 4, h, 4, body, shade(body, 0.6));
  a.ellipseLine(r.x + r.width / 2, r.bottom() - h, r.width / 2, 5, rim, shade(rim, 0.6));
}

void bed(Art& a, const Furniture& f, Color blanket, Color sheet) {
  Rect r = f.foot;
  // Variant 1 has its head at the left wall; other variants have it at the back. The layers are
  // the same in both: headboard, mattress, pillows, then the blanket's top and front.
  bool headLeft = f.variant == 1;
  if (!headLeft) {
    a.box({r.x, r.y, r.width, 8}, f.height + 35, shade(kWood, 1.1), kWood);
    Rect m{r.x + 3, r.y + 8, r.width - 6, r.height - 8};
    a.box(m, f.height, sheet, shade(sheet, 0.85));
    // The pillows end 22 below the mattress's back edge and the blanket starts at 28, so a strip
    // of sheet shows between. That start also means the footprint must be deeper than 36 for the
    // blanket to have any length.
    a.round(m.x + 8, m.y - f.height + 4, m.width / 2 - 12, 18, 6, kWhite);
    a.round(m.x + m.width / 2 + 4, m.y - f.height + 4, m.width / 2 - 12, 18, 6, kWhite);
    a.rect(m.x, m.y - f.height + 28, m.width, m.height - 28, blanket);
    // The blanket hangs down the front but stops 6 above the floor, leaving a strip of the
    // mattress box in view.
    a.rect(m.x, m.bottom() - f.height, m.width, f.height - 6, shade(blanket, 0.8));
    a.rect(m.x, m.y - f.height + 28, m.width, 5, shade(blanket, 1.2));
  } else {
    a.box({r.x, r.y, 10, r.height}, f.height + 35, shade(kWood, 1.1), kWood);
    Rect m{r.x + 10, r.y, r.width - 10, r.height};
    a.box(m, f.height, sheet, shade(sheet, 0.85));
    a.round(m.x + 4, m.y - f.height + 8, 22, m.height - 20, 6, kWhite);
    // Same idea turned sideways: the pillow ends 26 from the headboard and the blanket begins at
    // 32.
    a.rect(m.x + 32, m.y - f.height, m.width - 32, m.height, blanket);
    a.rect(m.x + 32, m.bottom() - f.height, m.width - 32, f.height - 6, shade(blanket, 0.8));
  }
}

void drawRug(Art& a, const Furniture& f) {
  Rect r = f.foot;
  // The colour is copied out of the temporary array before it goes away. The remainder keeps
  // larger variants within the ten colours, so 13 gives the fourth one.
  Color c = std::array<Color, 10>{
      H(0xb5524a), H(0x4a6fa5), H(0x8a5a9e), H(0xd9a441), H(0x5f8a5c),
      H(0xc96a8a), H(0xa8553a), H(0x4e9aa3), H(0x2e2b4f), H(0x6b8e3a)}[f.variant % 10];
  a.round(r.x, r.y, r.width, r.height, 10, c);
  rugBorder(a, r, c);
}

void drawCouch(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  Color c = H(0x6d4c9e), cs = shade(c, 0.8);
  if (f.variant == 1) {
    a.box({r.x, r.y, 16, r.height}, h + 22, shade(c, 1.1), cs);
    a.box({r.x + 16, r.y + 14, r.width - 16, r.height - 28}, h - 12, shade(c, 1.2), c);
    a.box({r.x + 12, r.y, r.width - 12, 14}, h + 2, shade(c, 1.1), cs);
    a.box({r.x + 12, r.bottom() - 14, r.width - 12, 14}, h + 2, shade(c, 1.1), cs);
    // Seams split the seat into three cushions. With a depth of 118 the seat is 90 deep, so seams
    // fall at 44 and 74 from the back; the next, at 104, is past the limit of 98 and would lie on
    // the arm. Subtracting h - 12 lifts them from the floor to the height of the seat.
    for (double y = r.y + 14 + (r.height - 28) / 3; y < r.bottom() - 20; y += (r.height - 28) / 3)
      a.line(r.x + 18, y - h + 12, r.right() - 2, y - h + 12, cs, 1.5);
  } else {
    Color c2 = H(0x3d7fa8), c2s = shade(c2, 0.8);
    // Seen from behind: the backrest towards the viewer.
    a.box({r.x + 12, r.y, r.width - 24, r.height - 16}, h - 14, shade(c2, 1.2), c2);
    a.box({r.x, r.y, 12, r.height}, h, shade(c2, 1.1), c2s);
    a.box({r.right() - 12, r.y, 12, r.height}, h, shade(c2, 1.1), c2s);
    a.round(r.x + 20, r.y - h + 4, 20, 12, 4, H(0xf2b705));
    a.round(r.x + r.width - 46, r.y - h + 6, 22, 11, 4, H(0xff7f50));
    // The backrest, seen from behind: padded panels and a rounded top.
    double bt = r.bottom() - 16 - (h + 12);
    a.roundLine(r.x + 6, bt - 4, r.width - 12, 20, 8, shade(c2, 1.15), c2s, 1.2);
    a.roundLine(r.x + 8, bt + 8, r.width - 16, r.bottom() - bt - 10, 4, c2, c2s, 1.2);
    // Again two seams for three panels. For a width of 196 they sit at 68 and 128 from the left;
    // the limit of 12 before the right edge drops the third, at 188, which would fall on the
    // border.
    for (double sx = r.x + 8 + (r.width - 16) / 3; sx < r.right() - 12; sx += (r.width - 16) / 3)
      a.line(sx, bt + 12, sx, r.bottom() - 6, c2s, 1.5);
    a.rect(r.x + 14, r.bottom() - 8, 6, 8, kDarkWood);
    a.rect(r.right() - 20, r.bottom() - 8, 6, 8, kDarkWood);
  }
}

void drawArmchair(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  Color c = H(0xb5524a);
  // Back, seat, then arms: the arms come last because they stand in front of the seat's sides and
  // must overlap it.
  a.box({r.x, r.y, r.width, 12}, h + 22, shade(c, 1.1), shade(c, 0.85));
  a.box({r.x + 8, r.y + 12, r.width - 16, r.height - 12}, h - 12, shade(c, 1.2), c);
  a.box({r.x, r.y + 8, 10, r.height - 8}, h, shade(c, 1.1), shade(c, 0.85));
  a.box({r.right() - 10, r.y + 8, 10, r.height - 8}, h, shade(c, 1.1), shade(c, 0.85));
}

void drawTable(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  // The kinds sharing this routine differ in the colour of the top and in what stands on it. The
  // coffee table's top is slightly transparent, and so is its front, as shade keeps the alpha.
  Color top = f.kind == Kind::CoffeeTable ? H(0xbfe3ea, 0.9)
              : f.kind == Kind::Desk      ? (f.variant == 1 ? H(0xf4f1e8) : H(0xc69c6d))
                                          : H(0xa87b51);
  for (double lx : {r.x + 4, r.right() - 8}) {
    a.rect(lx, r.y - h + 6, 4, h - 6, kDarkWood);
    a.rect(lx, frontTop + 6, 4, h - 6, kDarkWood);
  }
  a.box({r.x, r.y, r.width, r.height}, h, top, shade(top, 0.8));
  a.g.fill(Path().rect(r.x, frontTop, r.width, 6), shade(kWood, 0.9));
  if (f.kind == Kind::Desk) {
    double mx = r.x + r.width * 0.35;
    // The screen rises 30 above the top's back edge and overlaps it by 2, so it seems to stand at
    // the rear of the desk. It is placed by a share of the width, and so moves along with wider
    // desks.
    a.rectLine(mx, topY - 30, 46, 32, kInk, H(0x000000));
    a.rect(mx + 3, topY - 27, 40, 24, f.variant == 2 ? H(0xff8fc7) : H(0x4fc3f7));
    a.rect(mx + 20, topY + 2, 6, 6, kInk);
    a.round(r.x + 8, topY + 6, 24, 10, 2, H(0xeeeeee));
  } else if (f.kind == Kind::DiningTable) {
    for (double px : {r.x + 25, r.x + r.width / 2, r.right() - 25}) {
      a.ellipseLine(px, topY + r.height / 2, 12, 7, kWhite, H(0xcccccc), 1);
      a.ellipse(px, topY + r.height / 2, 6, 3.5, H(0xf2b705));
    }
    a.poly({{r.x + 50, topY + 30}, {r.x + 62, topY + 28}, {r.x + 60, topY + 46}}, H(0xd7263d));
  } else if (f.kind == Kind::SideTable) {
    // Only variant 0 carries something; the other side tables stay bare, leaving their top free.
    if (f.variant == 0) {
      a.ellipse(r.x + r.width / 2, topY + 4, 7, 3, H(0x4e9aa3));
      a.round(r.x + r.width / 2 - 5, topY - 14, 10, 18, 4, H(0x4e9aa3));
      a.ellipse(r.x + r.width / 2 - 3, topY - 18, 5, 5, H(0xff7f50));
      a.ellipse(r.x + r.width / 2 + 4, topY - 20, 5, 5, H(0xf2b705));
    }
  } else {
    // By the routine table this branch is left for the coffee table alone. A new kind sent to
    // drawTable would get these objects too unless it has a branch of its own.
    a.round(r.x + 12, topY + 8, 20, 14, 3, H(0x3a3a46));
    a.ellipse(r.right() - 22, topY + 16, 8, 5, H(0xd7263d));
  }
}

void drawTvStand(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  a.box(r, h, shade(kDarkWood, 1.2), kDarkWood);
  double tw = r.width - 20;
  a.rectLine(r.x + 10, topY - 52, tw, 52, kInk, H(0x000000));
  a.rect(r.x + 14, topY - 48, tw - 8, 42, f.variant == 1 ? H(0x6cf06c) : H(0x3d8bfd));
  a.poly({{r.x + 14, topY - 48}, {r.x + 14 + tw * 0.4, topY - 48}, {r.x + 14, topY - 20}},
         H(0xffffff, 0.25));
  a.rect(r.x + r.width / 2 - 6, topY, 12, 8, kInk);
  // The two doors are mirrored: both stop 12 from the outer edge and leave 8 between them in the
  // middle.
  a.rect(r.x + 12, frontTop + 8, r.width / 2 - 16, h - 14, shade(kDarkWood, 0.8));
  a.rect(r.x + r.width / 2 + 4, frontTop + 8, r.width / 2 - 16, h - 14, shade(kDarkWood, 0.8));
  if (f.variant == 1) a.round(r.x + 20, topY + 4, 30, 10, 3, H(0xf4f4f4));
}

void drawBookshelf(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double frontTop = f.foot.bottom() - f.height;
  Color c = f.variant == 2 ? H(0xf4f1e8) : kWood;
  a.box(r, h, shade(c, 1.15), c);
  int shelves = 4;
  // The front is divided evenly after taking off a margin of 8. With h 108 a shelf takes 25, of
  // which 21 is the dark opening with its books and 4 the board below it.
  double sh = (h - 8) / shelves;
  for (int i = 0; i < shelves; ++i) {
    double y = frontTop + 4 + i * sh;
    a.rect(r.x + 4, y, r.width - 8, sh - 4, shade(c, 0.6));
    books(a, r.x + 4, y, r.width - 8, sh - 4);
  }
}

void drawStereo(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  a.box(r, h, H(0x3a3a46), H(0x2b2b33));
  a.rectLine(r.x + 6, frontTop + 6, r.width - 12, 10, H(0x111111), H(0x555555), 1);
  a.rect(r.x + 10, frontTop + 9, 16, 4, H(0x6cf06c));
  for (double sx : {r.x + 4, r.right() - 24}) {
    // The speakers stand on the back edge of the top, 46 high, so they rise above the cabinet and
    // not over its front, where the display is.
    a.rectLine(sx, topY - 46, 20, 46, H(0x24242c), H(0x000000), 1);
    a.ellipse(sx + 10, topY - 33, 7, 7, H(0x55556a));
    a.ellipse(sx + 10, topY - 12, 5, 5, H(0x55556a));
  }
  a.ellipse(r.x + r.width / 2, topY + 8, 10, 4, H(0x111111));
}

void drawBenchOrRack(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  Color c = f.variant == 1 ? H(0x6d5a80) : kWood;
  a.box(r, h, shade(c, 1.15), c);
  if (f.kind == Kind::ShoeRack) {
    a.rect(r.x + 4, frontTop + 6, r.width - 8, h - 10, shade(c, 0.55));
    for (double sx = r.x + 8; sx < r.right() - 18; sx += 22) {
      // The colour follows from the shoe's x position, so it varies along the rack yet stays fixed
      // between runs. At x 100 the lower shoe takes colour 4 and the upper one 102 % 6 = 0. The
      // position must not be negative, or the index would be too.
      a.round(sx, r.bottom() - 12, 16, 7, 3, kBookColors[int(sx) % 6]);
      a.round(sx + 2, frontTop + 8, 14, 6, 3, kBookColors[(int(sx) + 2) % 6]);
    }
  } else {
    a.round(r.x + 4, topY + 2, r.width - 8, r.height - 4, 4, H(0xd9a441));
  }
}

void drawCoatRack(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  // Variant 0 is a low cabinet with two doors and things lying on top. Other variants are a pole
  // with hanging coats, which uses the footprint only for its centre and base and f.height for the
  // length of the pole.
  if (f.variant == 0) {
    a.box(r, h, shade(kWood, 1.15), kWood);
    a.line(r.x + r.width / 2, frontTop + 4, r.x + r.width / 2, r.bottom() - 4, kDarkWood, 1.5);
    a.ellipse(r.x + r.width / 2 - 6, frontTop + h / 2, 2, 2, H(0xf2c14e));
    a.ellipse(r.x + r.width / 2 + 6, frontTop + h / 2, 2, 2, H(0xf2c14e));
    a.round(r.x + 10, topY - 10, 26, 14, 5, H(0x2e86de));
    a.round(r.x + 44, topY - 6, 22, 10, 5, H(0xd7263d));
  } else {
    double cx = r.x + r.width / 2, base = r.bottom() - 6;
    a.ellipse(cx, base, r.width / 2 - 2, 5, kDarkWood);
    a.line(cx, base, cx, base - h, kDarkWood, 4);
    a.poly({{cx - 3, base - h + 10},
            {cx - 16, base - h + 20},
            {cx - 14, base - h + 62},
            {cx - 2, base - h + 60}},
           H(0x8e4fc7));
    a.poly({{cx + 3, base - h + 12},
            {cx + 15, base - h + 18},
            {cx + 13, base - h + 55},
            {cx + 2, base - h + 52}},
           H(0xf08a24));
    a.ellipse(cx, base - h, 5, 4, kDarkWood);
  }
}

void drawLamp(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double cx = r.x + r.width / 2, base = r.bottom() - 6;
  a.ellipse(cx, base, 11, 4, kInk);
  a.line(cx, base, cx, base - h + 20, kInk, 3);
  a.poly(
      {{cx - 9, base - h}, {cx + 9, base - h}, {cx + 15, base - h + 22}, {cx - 15, base - h + 22}},
      H(0xf7e9a0));
  // A faint, wide ellipse over the shade and pole stands in for the glow. It is drawn last, so
  // that it tints what is beneath it.
  a.ellipse(cx, base - h + 30, 26, 10, H(0xfff4b0, 0.25));
}

void drawCupboard(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  Color c = f.kind == Kind::Counter  ? (f.variant ? H(0x7fb3d5) : H(0x7fb3d5))
            : f.kind == Kind::Pantry ? H(0xe8d8b8)
            : f.variant == 1         ? H(0xf4f1e8)
            : f.variant == 2         ? H(0x8a6a9e)
            : f.variant == 3         ? H(0x5b4a3a)
                                     : kWood;
  Color top = f.kind == Kind::Counter ? H(0xe8e4dc) : shade(c, 1.15);
  a.box(r, h, top, c);
  if (f.kind == Kind::Dresser) {
    // Three equal drawers after a margin of 8: with h 68 a drawer takes 20, its front 17 and the
    // gap 3.
    double dh = (h - 8) / 3;
    for (int i = 0; i < 3; ++i) {
      a.rectLine(r.x + 4, frontTop + 4 + i * dh, r.width - 8, dh - 3, shade(c, 1.05), shade(c, 0.6),
                 1);
      a.round(r.x + r.width / 2 - 6, frontTop + 4 + i * dh + dh / 2 - 3, 12, 4, 2, H(0xf2c14e));
    }
    if (f.variant == 1) {  // the jewelry box
      a.roundLine(r.x + r.width / 2 - 12, topY + 4, 24, 14, 3, H(0x8e2b4b), H(0x5a1a30), 1);
      a.rect(r.x + r.width / 2 - 12, topY + 8, 24, 2, H(0xf2c14e));
    }
    if (f.variant == 2)
      a.ellipseLine(r.x + r.width / 2, topY - 22, 18, 22, H(0xd9eef5), H(0xf2c14e), 3);
  } else if (f.kind == Kind::Counter) {
    // Doors are 36 wide at steps of 40. A counter 200 wide gets five, starting at 4, 44, 84, 124
    // and 164; the limit of 30 before the right edge keeps a sixth from starting.
    for (double dx = r.x + 4; dx < r.right() - 30; dx += 40) {
      a.rectLine(dx, frontTop + 10, 36, h - 14, shade(c, 1.05), shade(c, 0.65), 1);
      a.round(dx + 16, frontTop + 14, 6, 3, 1.5, kMetal);
    }
    a.rect(r.x, frontTop, r.width, 8, H(0xd8d2c4));
    a.round(r.x + 30, topY + 6, 24, 16, 3, H(0xf2b705));
    a.ellipse(r.x + 80, topY + 14, 8, 5, kWhite);
  } else if (f.kind == Kind::Pantry) {
    for (int i = 0; i < 4; ++i) {
      // The shelves are spaced along the top face, starting from its back edge, and not down the
      // front, so the footprint's depth decides whether the four of them fit.
      double y = topY + 10 + i * 22;
      a.rect(r.x, y + 16, r.width, 3, kDarkWood);
      // Despite its name cy runs along x. Adding the shelf number to the colour index shifts the
      // sequence by one per shelf, so goods above one another differ in colour.
      for (double cy = r.x + 3; cy < r.right() - 6; cy += 8)
        a.round(cy, y + 4, 6, 12, 2, kBookColors[(int(cy) + i) % 6]);
    }
  } else {
    // Handles sit at 45 percent of the height on tall pieces and 30 percent on low ones: 63 below
    // the top of the front for h 140, 24 for h 80. Both flank the split between the doors.
    bool tall = h > 100;
    double half = r.width / 2;
    a.rect(r.x + 3, frontTop + 4, half - 4, h - 8, shade(c, 1.05));
    a.rect(r.x + half + 1, frontTop + 4, half - 4, h - 8, shade(c, 1.05));
    a.line(r.x + half, frontTop + 4, r.x + half, r.bottom() - 4, shade(c, 0.5), 1.5);
    a.round(r.x + half - 6, frontTop + h * (tall ? 0.45 : 0.3), 3, 12, 1.5, H(0xf2c14e));
    a.round(r.x + half + 3, frontTop + h * (tall ? 0.45 : 0.3), 3, 12, 1.5, H(0xf2c14e));
  }
}

void drawBed(Art& a, const Furniture& f) {
  // Blanket colours repeat after four variants, while bed() turns the head to the left for variant
  // 1 only. Variant 5 therefore shares variant 1's blanket but has its head at the back.
  bed(a, f, std::array<Color, 4>{H(0x4a6fa5), H(0xd9534f), H(0xf2b705), H(0x7a3b8e)}[f.variant % 4],
      H(0xf4f4f4));
}

void drawDaybed(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  // Reuses the bed with pink bedding. The temporary is filled by position and so depends on the
  // field order of Furniture; its values are fixed, which means the daybed's own variant has no
  // effect.
  bed(a, {Kind::Bed, r, h, true, 0}, H(0xff8fc7), H(0xfde2ec));
}

void drawBunkBed(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  Color frame = H(0x4a6fa5);
  // Drawn from the back forwards: headboard, lower bunk, front posts, then the upper bunk and the
  // ladder over them.
  a.box({r.x, r.y, r.width, 8}, h, shade(frame, 1.1), frame);
  Rect low{r.x + 4, r.y + 8, r.width - 8, r.height - 8};
  a.box(low, 32, H(0xf4f4f4), H(0xdddddd));
  a.rect(low.x, low.y - 32 + 24, low.width, low.height - 24, H(0x5fb35f));
  a.rect(low.x, low.bottom() - 34, low.width, 62 - 34, H(0x3f8f3f));
  // The top bunk floats on its posts: its mattress slab, not a box to the floor.
  a.rect(r.x, r.bottom() - h, 6, h, frame);
  a.rect(r.right() - 6, r.bottom() - h, 6, h, frame);
  // The upper mattress uses the same footprint as the lower one, raised by 10 less than the full
  // height. Its front board is only 14 deep; a full box would reach the floor and hide the lower
  // bunk. With h 100 the board covers 90 to 76 above the front edge, and the lower mattress's
  // front begins at 32.
  double up = h - 10;
  Rect t{r.x + 4, r.y + 8, r.width - 8, r.height - 8};
  a.rectLine(t.x, t.y - up, t.width, t.height, H(0xf4f4f4), shade(frame, 0.6), 1.2);
  a.rect(t.x, t.y - up + 22, t.width, t.height - 22, H(0xf08a24));
  a.round(t.x + 6, t.y - up + 3, 30, 14, 5, kWhite);
  a.rectLine(t.x, t.bottom() - up, t.width, 14, frame, shade(frame, 0.6), 1.2);
  for (double ly = r.bottom() - h + 16; ly < r.bottom() - 8; ly += 14)
    a.line(r.right() - 18, ly, r.right() - 6, ly, frame, 2);
}

void drawNightstand(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  Color c = f.variant == 1 ? H(0xf4f1e8) : f.variant == 2 ? H(0x5b4a3a) : kWood;
  a.box(r, h, shade(c, 1.15), c);
  a.rectLine(r.x + 4, frontTop + 5, r.width - 8, h / 2 - 4, shade(c, 1.05), shade(c, 0.6), 1);
  a.ellipse(r.x + r.width / 2, frontTop + 5 + h / 4, 2, 2, H(0xf2c14e));
  double cx = r.x + r.width / 2;
  // The lamp's foot reaches 2 onto the top face, which makes it stand on the back edge and not
  // float above it.
  a.rect(cx - 2, topY - 14, 4, 16, kInk);
  a.poly({{cx - 7, topY - 26}, {cx + 7, topY - 26}, {cx + 10, topY - 12}, {cx - 10, topY - 12}},
         H(0xf7e9a0));
}

void drawVanity(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  Color c = f.variant == 1 ? H(0xf6d6e4) : H(0xf4f1e8);
  a.box(r, h, shade(c, 1.1), c);
  a.ellipseLine(r.x + r.width / 2, topY - 28, 22, 26, H(0xd9eef5), H(0xd9a441), 3);
  a.poly({{r.x + r.width / 2 - 16, topY - 40},
          {r.x + r.width / 2 - 2, topY - 48},
          {r.x + r.width / 2 - 14, topY - 22}},
         H(0xffffff, 0.6));
  for (int i = 0; i < 4; ++i)
    a.round(r.x + 8 + i * 9, topY + 4 - (i % 2) * 4, 6, 12 + (i % 2) * 4, 2,
            kBookColors[(i + 3) % 6]);
  a.rect(r.x + 4, frontTop + 6, r.width - 8, 8, shade(c, 0.9));
}

void drawToyChest(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  Color c = H(0x3fa34d);
  a.box(r, h, shade(c, 1.15), c);
  a.rect(r.x, frontTop + 6, r.width, 4, H(0xf2b705));
  a.poly({{r.x + r.width / 2, frontTop + 14},
          {r.x + r.width / 2 + 5, frontTop + 24},
          {r.x + r.width / 2 - 5, frontTop + 24}},
         H(0xf2b705));
  a.ellipse(r.x + 12, topY + 2, 6, 6, H(0xd7263d));
}

void drawAltar(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  Color cloth = H(0x4b1f6b);
  a.box(r, h, shade(cloth, 1.3), cloth);
  a.ellipseLine(r.x + r.width / 2, topY + r.height / 2, r.width / 2 - 6, r.height / 3,
                shade(cloth, 1.3), H(0xf2c14e), 1.5);
  // cy is the foot of a pair of candles. The rear pair is drawn before the front one, so on a
  // shallow altar the nearer candles overlap the farther ones. The flames sit at 19 above the
  // foot, just over the candle's 16.
  for (double cy : {topY + 10, topY + r.height - 12}) {
    a.rect(r.x + 8, cy - 16, 5, 16, H(0xf4f1e8));
    a.ellipse(r.x + 10.5, cy - 19, 2.5, 4, H(0xffb703));
    a.rect(r.right() - 14, cy - 16, 5, 16, H(0xf4f1e8));
    a.ellipse(r.right() - 11.5, cy - 19, 2.5, 4, H(0xffb703));
  }
  a.ellipse(r.x + r.width / 2, topY + r.height / 2 - 6, 7, 6, H(0xeeeeee));
  a.ellipse(r.x + r.width / 2 - 2.5, topY + r.height / 2 - 6, 1.6, 1.8, kInk);
  a.ellipse(r.x + r.width / 2 + 2.5, topY + r.height / 2 - 6, 1.6, 1.8, kInk);
}

void drawHotTub(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  Color rim = H(0xe8dcc8);
  a.g.fillStroke(Path().roundRect(r.x, topY, r.width, r.height, 22), rim, {shade(rim, 0.6), 1.5});
  a.g.fillStroke(Path().roundRect(r.x, frontTop, r.width, h, 10), shade(rim, 0.85),
                 {shade(rim, 0.6), 1.5});
  a.round(r.x + 12, topY + 10, r.width - 24, r.height - 22, 16, H(0x4fc3f7));
  // Bubbles are spread by multiplying the index and wrapping within the basin. With a width of 140
  // the offsets begin 0, 37, 74, 11, as 111 wraps at 100. Both sides of the footprint must be at
  // least 41, since a remainder by zero is undefined.
  for (int i = 0; i < 9; ++i)
    a.ellipse(r.x + 24 + (i * 37) % int(r.width - 40), topY + 20 + (i * 23) % int(r.height - 40), 4,
              2.5, H(0xffffff, 0.7));
}

void drawToilet(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double cx = r.x + r.width / 2;
  // The bowl is centred on the depth left in front of the 14 kept for the tank, then raised by h -
  // 10. For a depth of 54 and h 30 this gives r.y + 14 + 20 - 20, or r.y + 14.
  double bowlY = r.y + 14 + (r.height - 14) / 2 - h + 10;
  a.box({r.x + 4, r.y, r.width - 8, 12}, h + 24, H(0xffffff), H(0xeeeeee));
  a.poly({{cx - r.width / 2 + 8, bowlY},
          {cx + r.width / 2 - 8, bowlY},
          {cx + 8, r.bottom() - 2},
          {cx - 8, r.bottom() - 2}},
         H(0xe6e6e6));
  // The bowl follows the pedestal so that it hides the pedestal's flat upper edge.
  a.ellipseLine(cx, bowlY, r.width / 2 - 3, (r.height - 14) / 2, H(0xffffff), H(0xbbbbbb), 1.5);
  a.ellipse(cx, bowlY + 1, r.width / 2 - 9, (r.height - 14) / 2 - 5,
            f.variant == 1 ? H(0x8fd3e0) : H(0xbfe8f0));
  a.round(cx - 6, r.y - h - 20, 12, 4, 2, kMetal);
}

void drawSink(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  Color c = f.variant == 2 ? H(0x7fb3d5) : H(0xf4f4f4);
  a.box(r, h, H(0xe8e4dc), c);
  // A footprint deeper than wide is taken as a sink along a side wall. The basin is then stretched
  // front to back and the tap moves from the back edge to the right one; the choices below follow
  // from this one test.
  bool side = r.height > r.width;
  double cx = r.x + r.width / 2, cy = topY + r.height / 2;
  a.ellipseLine(cx, cy, side ? r.width / 2 - 8 : 18, side ? 24 : r.height / 2 - 5, kWhite,
                H(0xaaaaaa), 1.5);
  a.ellipse(cx, cy, side ? r.width / 2 - 13 : 12, side ? 18 : r.height / 2 - 9, H(0xbfe8f0));
  a.rect(side ? r.right() - 8 : cx - 2, side ? cy - 2 : topY - 6, side ? 6 : 4, side ? 4 : 10,
         kMetal);
  // Variant 2 adds a stack of plates 34 in front of the basin's centre, so it needs a counter deep
  // enough to hold them.
  if (f.variant == 2)
    for (int i = 0; i < 3; ++i) a.ellipseLine(cx, cy + 34 + i * 4, 11, 5, kWhite, H(0xbbbbbb), 1);
}

void drawStove(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  a.box(r, h, H(0x3a3a46), H(0xdedede));
  // i % 2 picks the column and i / 2 the row, putting the burners at (20, 12), (60, 12), (20, 28)
  // and (60, 28) from the top's back left corner.
  for (int i = 0; i < 4; ++i)
    a.ellipseLine(r.x + 20 + (i % 2) * 40, topY + 12 + (i / 2) * 16, 10, 5, H(0x222222),
                  H(0x777777), 1.5);
  a.rectLine(r.x + 8, frontTop + 10, r.width - 16, h - 16, H(0x2b2b33), H(0x777777), 1.5);
  a.rect(r.x + 14, frontTop + 8, r.width - 28, 3, kMetal);
  a.round(r.x + 44, topY + 2, 26, 12, 4, H(0x555555));
}

void drawFridge(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double frontTop = f.foot.bottom() - f.height;
  Color c = H(0xeef2f5);
  a.box(r, h, shade(c, 1.05), c);
  // The split between the two doors lies at 38 percent of the height, 57 below the top for h 150.
  // The lower handle is measured from the same line and has to move with it.
  a.line(r.x + 2, frontTop + h * 0.38, r.right() - 2, frontTop + h * 0.38, H(0xaab4be), 2);
  a.round(r.x + 8, frontTop + 12, 4, 24, 2, kMetal);
  a.round(r.x + 8, frontTop + h * 0.38 + 10, 4, 30, 2, kMetal);
  a.ellipse(r.x + 40, frontTop + 20, 5, 5, H(0xd7263d));
  a.rect(r.x + 52, frontTop + 58, 14, 18, H(0xf2b705));
  a.ellipse(r.x + 60, frontTop + 30, 4, 4, H(0x2e86de));
}

void drawTrash(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  bin(a, r, h,
      f.variant == 2   ? H(0x5a6b5a)
      : f.variant == 1 ? H(0xdddddd)
                       : H(0x7a8a99),
      H(0x55626e));
  a.round(r.x + 6, r.bottom() - h - 8, 10, 6, 2, H(0xf2b705));
}

void drawRecycling(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  bin(a, r, h, H(0x2e86de), H(0x1f5f9e));
  a.ellipseLine(r.x + r.width / 2, r.bottom() - h / 2, 8, 8, H(0x2e86de), kWhite, 2);
}

void drawLaundry(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  bin(a, r, h, H(0xd9b27a), H(0xb08850));
  a.ellipse(r.x + r.width / 2 - 8, r.bottom() - h - 3, 10, 6, H(0xff8fc7));
  a.ellipse(r.x + r.width / 2 + 8, r.bottom() - h - 5, 10, 6, H(0x4fc3f7));
}

void drawKeg(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  a.ellipseLine(r.x + r.width / 2, r.bottom() - 8, r.width / 2, 10, H(0x4e9aa3),
                shade(kMetal, 0.6));
  a.roundLine(r.x + 8, r.bottom() - h, r.width - 16, h - 6, 6, kMetal, shade(kMetal, 0.6));
  a.rect(r.x + 8, r.bottom() - h + 10, r.width - 16, 3, shade(kMetal, 0.8));
  a.rect(r.x + 8, r.bottom() - 18, r.width - 16, 3, shade(kMetal, 0.8));
  a.rect(r.x + r.width / 2 - 3, r.bottom() - h - 8, 6, 8, kInk);
}

void drawArcade(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double frontTop = f.foot.bottom() - f.height;
  Color c = H(0x8e2bd9);
  a.box(r, h, shade(c, 1.2), c);
  a.rectLine(r.x + 8, frontTop + 10, r.width - 16, 14, H(0xffe066), H(0x000000), 1);
  a.rectLine(r.x + 8, frontTop + 30, r.width - 16, 34, kInk, H(0x000000), 1);
  a.rect(r.x + 12, frontTop + 34, r.width - 24, 26, H(0x3df2c4));
  // The remainder alternates between 0 and 7, so the four blocks zigzag across the screen.
  for (int i = 0; i < 4; ++i)
    a.rect(r.x + 16 + i * 9, frontTop + 50 - (i * 7) % 14, 5, 5, H(0xff4fa3));
  a.rectLine(r.x + 4, frontTop + 68, r.width - 8, 10, shade(c, 0.7), H(0x000000), 1);
  a.ellipse(r.x + 18, frontTop + 72, 3, 3, H(0xd7263d));
  a.ellipse(r.x + 40, frontTop + 72, 3, 3, H(0xf2b705));
  a.ellipse(r.x + 50, frontTop + 72, 3, 3, H(0x2e86de));
}

void drawPoolTable(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  double frontTop = f.foot.bottom() - f.height;
  for (double lx : {r.x + 10, r.right() - 18}) a.rect(lx, frontTop + 8, 8, h - 8, kDarkWood);
  // Front legs, table top, front rail, cloth, pockets, balls and cue are layered in this order.
  // The pockets must follow the cloth, as they sit on its edge and would be half covered
  // otherwise.
  a.g.fillStroke(Path().rect(r.x, topY, r.width, r.height), kDarkWood, {H(0x3a2414), 1.5});
  a.rect(r.x, frontTop, r.width, 10, shade(kDarkWood, 0.85));
  a.rect(r.x + 8, topY + 6, r.width - 16, r.height - 12, H(0x2e8b57));
  for (double px : {r.x + 8, r.x + r.width / 2, r.right() - 8})
    for (double py : {topY + 6, topY + r.height - 6}) a.ellipse(px, py, 4, 3, kInk);
  const Color balls[] = {kWhite, H(0xd7263d), H(0xf2b705), H(0x2e86de), H(0x111111), H(0x8e4fc7)};
  // Balls are scattered by fixed offsets that do not scale with the table: the last is 141 from
  // the left and 49 below the back edge, so a smaller footprint would leave them off the cloth.
  for (int i = 0; i < 6; ++i)
    a.ellipse(r.x + 40 + i * 19 + (i % 2) * 6, topY + 22 + (i * 11) % 28, 4, 4, balls[i]);
  a.line(r.x + 20, topY + r.height - 4, r.x + 110, topY + 20, H(0xe0c090), 3);
}

void drawBeanBag(Art& a, const Furniture& f) {
  Rect r = f.foot;
  Color c = f.variant == 1 ? H(0x2ec4b6) : H(0xff7f50);
  a.ellipse(r.x + r.width / 2, r.bottom() - 14, r.width / 2, 16, shade(c, 0.8));
  a.ellipse(r.x + r.width / 2, r.bottom() - 22, r.width / 2 - 6, 14, c);
  a.ellipse(r.x + r.width / 2 - 6, r.bottom() - 26, 10, 5, shade(c, 1.25));
}

void drawMagazines(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  double topY = f.foot.y - f.height;  // back edge of the top face
  a.box(r, h, shade(kWood, 1.15), kWood);
  for (int i = 0; i < 4; ++i)
    a.rect(r.x + 4 + i * 8, topY - 12 + (i % 2) * 4, 7, 18, kBookColors[(i + 1) % 6]);
}

void drawMirror(Art& a, const Furniture& f) {
  Rect r = f.foot;
  double h = f.height;
  // A tall standing mirror.
  a.rect(r.x + 8, r.bottom() - 8, r.width - 16, 6, kDarkWood);
  // Reached only for solid mirrors. isWallArt claims the others, which drawWallArt hangs on the
  // wall.
  a.roundLine(r.x + 6, r.bottom() - h, r.width - 12, h - 6, 10, H(0xd9eef5), H(0xd9a441), 3);
  a.poly({{r.x + 14, r.bottom() - h + 14},
          {r.x + 30, r.bottom() - h + 8},
          {r.x + 14, r.bottom() - h + 50}},
         H(0xffffff, 0.6));
}

using FurnitureArt = void (*)(Art&, const Furniture&);

// Kinds without an entry are drawn as a plain wooden box.
constexpr std::pair<Kind, FurnitureArt> kFurnitureArt[] = {
    {Kind::Rug, drawRug},
    {Kind::Couch, drawCouch},
    {Kind::Armchair, drawArmchair},
    {Kind::CoffeeTable, drawTable},
    {Kind::DiningTable, drawTable},
    {Kind::Desk, drawTable},
    {Kind::SideTable, drawTable},
    {Kind::TvStand, drawTvStand},
    {Kind::Bookshelf, drawBookshelf},
    {Kind::Stereo, drawStereo},
    {Kind::Plant, drawPlant},
    {Kind::Bench, drawBenchOrRack},
    {Kind::ShoeRack, drawBenchOrRack},
    {Kind::CoatRack, drawCoatRack},
    {Kind::Lamp, drawLamp},
    {Kind::Cabinet, drawCupboard},
    {Kind::Wardrobe, drawCupboard},
    {Kind::Dresser, drawCupboard},
    {Kind::Counter, drawCupboard},
    {Kind::Pantry, drawCupboard},
    {Kind::Bed, drawBed},
    {Kind::Daybed, drawDaybed},
    {Kind::BunkBed, drawBunkBed},
    {Kind::Nightstand, drawNightstand},
    {Kind::Vanity, drawVanity},
    {Kind::ToyChest, drawToyChest},
    {Kind::Altar, drawAltar},
    {Kind::HotTub, drawHotTub},
    {Kind::Toilet, drawToilet},
    {Kind::Sink, drawSink},
    {Kind::Stove, drawStove},
    {Kind::Fridge, drawFridge},
    {Kind::Trash, drawTrash},
    {Kind::Recycling, drawRecycling},
    {Kind::Laundry, drawLaundry},
    {Kind::Keg, drawKeg},
    {Kind::Arcade, drawArcade},
    {Kind::PoolTable, drawPoolTable},
    {Kind::BeanBag, drawBeanBag},
    {Kind::Magazines, drawMagazines},
    {Kind::Mirror, drawMirror},
};

void drawFurniture(Art& a, const Furniture& f) {
  // The first entry for a kind wins, so a kind should be listed once. Pieces that isWallArt
  // accepts never come here from roomArt.
  for (const auto& [kind, draw] : kFurnitureArt)
    if (kind == f.kind) return draw(a, f);
  Rect r = f.foot;
  double h = f.height;
  a.box(r, h, shade(kWood, 1.15), kWood);
}

void rugBorder(Art& a, Rect r, Color c) {
  // Inset by 6 on all sides and lighter than the rug, so the colour passed in must be the rug's
  // own fill.
  a.g.stroke(Path().roundRect(r.x + 6, r.y + 6, r.width - 12, r.height - 12, 8),
             {shade(c, 1.35), 2.5});
}

// Things hung on the back wall: x0..x1 over foot.height, the top `height` above the base.
void drawWallArt(Art& a, const Furniture& f) {
  // For hung pieces the footprint has another meaning: foot.height is the height of the picture
  // itself, not a depth on the floor. With foot.y 200, height 90 and foot.height 40 the piece
  // covers y 110 to 150.
  double x = f.foot.x, w = f.foot.width, hh = f.foot.height;
  double y = f.foot.y - f.height;
  switch (f.kind) {
    case Kind::Window: {
      a.rectLine(x, y, w, hh, H(0x1d2b5a), H(0xf4f1e8), 4);
      a.ellipse(x + w * 0.75, y + hh * 0.3, 6, 6, H(0xfff4b0));
      // The stars are placed by wrapped multiples, so they stay the same from run to run. Width
      // and height must both be at least 11, or the remainder would be taken by zero. The window
      // bars come afterwards and cross over the stars.
      for (int i = 0; i < 5; ++i)
        a.ellipse(x + 8 + (i * 23) % int(w - 10), y + 6 + (i * 13) % int(hh - 10), 1.2, 1.2,
                  kWhite);
      a.line(x + w / 2, y, x + w / 2, y + hh, H(0xf4f1e8), 3);
      a.line(x, y + hh / 2, x + w, y + hh / 2, H(0xf4f1e8), 3);
      a.rect(x - 4, y + hh, w + 8, 5, H(0xf4f1e8));
      break;
    }
    case Kind::Painting: {
      const Color bgs[] = {H(0xf2b705), H(0x2e86de), H(0xff7f50), H(0x3fa34d),
                           H(0x8e4fc7), H(0xd7263d), H(0x1c1c24)};
      Color bg = bgs[f.variant % 7];
      a.rectLine(x, y, w, hh, bg, H(0xd9a441), 3);
      if (f.variant == 6) {  // a dartboard
        a.ellipse(x + w / 2, y + hh / 2, hh / 2 - 2, hh / 2 - 2, H(0xf4f1e8));
        a.ellipse(x + w / 2, y + hh / 2, hh / 3, hh / 3, H(0xd7263d));
        a.ellipse(x + w / 2, y + hh / 2, 3, 3, H(0x3fa34d));
      } else {
        a.ellipse(x + w * 0.35, y + hh * 0.55, w * 0.18, hh * 0.25, shade(bg, 1.4));
        a.poly({{x + w * 0.5, y + hh - 5}, {x + w * 0.72, y + hh * 0.3}, {x + w - 5, y + hh - 5}},
               shade(bg, 0.6));
      }
      break;
    }
    case Kind::Mirror:
      a.roundLine(x, y, w, hh, 12, H(0xd9eef5), H(0xd9a441), 3);
      a.poly({{x + 8, y + 8}, {x + 26, y + 6}, {x + 8, y + hh - 12}}, H(0xffffff, 0.6));
      break;
    case Kind::Router:
      a.roundLine(x, y + 8, w, hh - 8, 3, H(0x2b2b33), H(0x000000), 1);
      a.line(x + 5, y + 8, x + 2, y - 6, H(0x2b2b33), 2);
      a.line(x + w - 5, y + 8, x + w - 2, y - 6, H(0x2b2b33), 2);
      for (int i = 0; i < 3; ++i)
        a.ellipse(x + 8 + i * 8, y + 16, 1.8, 1.8, i == 1 ? H(0xff4fa3) : H(0x6cf06c));
      a.rect(x - 6, y + hh, w + 12, 4, kWood);
      break;
    case Kind::Safe:
      a.rectLine(x, y, w, hh, H(0x7a8a99), H(0x3a4652), 2);
      a.ellipseLine(x + w / 2, y + hh / 2, 7, 7, H(0xb8c2cc), H(0x3a4652), 1.5);
      a.line(x + w / 2, y + hh / 2, x + w / 2 + 5, y + hh / 2 - 3, H(0x3a4652), 1.5);
      break;
    case Kind::Thermostat:
      a.roundLine(x, y, w, hh, 3, H(0xf4f4f4), H(0x999999), 1);
      a.rect(x + 3, y + 4, w - 6, 6, H(0x6cf06c));
      break;
    case Kind::Closet:
      a.rectLine(x, y, w, hh, f.variant ? H(0xf4f1e8) : H(0xc69c6d), H(0x6b4528), 2);
      a.line(x + w / 2, y, x + w / 2, y + hh, H(0x6b4528), 2);
      a.ellipse(x + w / 2 - 6, y + hh * 0.55, 2.5, 2.5, H(0xf2c14e));
      a.ellipse(x + w / 2 + 6, y + hh * 0.55, 2.5, 2.5, H(0xf2c14e));
      break;
    case Kind::Cupboard:
      a.rectLine(x, y, w, hh, H(0x7fb3d5), shade(H(0x7fb3d5), 0.6), 1.5);
      // Two lines make three doors. The limit of 2 before the right edge matters because w / 3
      // added up may fall a hair short of w, which would draw a third line on the border.
      for (double dx = x + w / 3; dx < x + w - 2; dx += w / 3)
        a.line(dx, y, dx, y + hh, shade(H(0x7fb3d5), 0.6), 1.5);
      // Handles go at the middle of the doors: for a width of 90 at 15, 45 and 75.
      for (double dx = x + w / 6; dx < x + w; dx += w / 3)
        a.round(dx - 2, y + hh - 12, 4, 8, 2, kMetal);
      break;
    case Kind::MedicineCabinet:
      a.rectLine(x, y, w, hh, H(0xf4f4f4), H(0x999999), 2);
      a.rect(x + 4, y + 4, w - 8, hh - 8, H(0xd9eef5));
      a.poly({{x + 6, y + 6}, {x + 18, y + 6}, {x + 6, y + 24}}, H(0xffffff, 0.7));
      break;
    case Kind::PartyLights: {
      Path wire;
      // Two equal sags. A quadratic curve reaches only half way to its control point, so the
      // wire's lowest points are at y + hh / 2.
      wire.moveTo(x, y)
          .quadTo(x + w / 4, y + hh, x + w / 2, y)
          .quadTo(x + 3 * w / 4, y + hh, x + w, y);
      a.g.stroke(std::move(wire), {kInk, 1.5});
      const Color bulbs[] = {H(0xff4fa3), H(0xffe066), H(0x3df2c4), H(0x8e4fc7), H(0xff7f50)};
      for (int i = 0; i < 10; ++i) {
        // t is the bulb's place along the whole wire and local its place within one sag. The next
        // formula is the same curve as the wire, hh * 2 * local * (1 - local), plus 4 so that the
        // bulb hangs below it. The third bulb has t 0.25 and local 0.5, the lowest point, and sits
        // at y + hh / 2 + 4. A change to the wire must be made here as well.
        double t = (i + 0.5) / 10.0;
        double local = std::fmod(t * 2, 1.0);
        double by = y + hh * 4 * local * (1 - local) * 0.5 + 4;
        a.ellipse(x + w * t, by, 3.5, 4.5, bulbs[i % 5]);
      }
      break;
    }
    case Kind::Towel:
      a.rect(x - 4, y, w + 8, 4, kMetal);
      a.rect(x + 4, y + 3, w - 8, hh - 3, f.variant ? H(0xff8fc7) : H(0x2ec4b6));
      a.rect(x + 4, y + hh - 10, w - 8, 4, kWhite);
      break;
    default:
      break;
  }
}

bool isWallArt(const Furniture& f) {
  // Must agree with the cases of drawWallArt. A kind listed here without a case there disappears,
  // because roomArt no longer passes it to drawFurniture; one with a case there but not listed
  // here is drawn as standing furniture.
  switch (f.kind) {
    case Kind::Painting:
    case Kind::Window:
    case Kind::Router:
    case Kind::Safe:
    case Kind::Thermostat:
    case Kind::Closet:
    case Kind::Cupboard:
    case Kind::MedicineCabinet:
    case Kind::PartyLights:
    case Kind::Towel:
      return true;
    case Kind::Mirror:
      // The same kind serves for both sorts of mirror: a solid one stands on the floor, one
      // without collision hangs on the wall.
      return !f.solid;
    default:
      return false;
  }
}

// The party's leftovers on the floor: cups, pizza boxes, crisp packets and
// balloons, scattered where no furniture stands, the same every run.
void drawLitter(Art& a, const Room& room) {
  // The room's name is hashed into the starting value, so rooms differ from one another while a
  // given room keeps its litter. Unsigned arithmetic wraps by definition, which keeps the sequence
  // the same on any platform.
  uint32_t seed = 2166136261u;
  for (char c : room.name) seed = (seed ^ uint8_t(c)) * 16777619u;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // Takes the upper 24 bits and divides by 2 to the 24th, giving a value from 0 up to but not
    // including 1.
    return (seed >> 8) / double(1 << 24);
  };
  // Litter goes on the first floor rect only, so a room must have at least one and its main area
  // should come first.
  const Rect& main = room.floor.front();
  int placed = 0;
  // Ends at seven pieces or sixty tries, whichever comes first, so a crowded room gets fewer
  // pieces and the loop cannot run on.
  for (int tries = 0; tries < 60 && placed < 7; ++tries) {
    // x takes the first number and y the second; swapping them or adding another call in between
    // would rearrange the litter in every room. Positions keep 30 from the sides, 40 from the back
    // and 20 from the front.
    double x = main.x + 30 + next() * (main.width - 60),
           y = main.y + 40 + next() * (main.height - 60);
    bool clear = true;
    for (const Furniture& f : room.furniture)
      if (f.kind != Kind::Rug && x > f.foot.x - 20 && x < f.foot.right() + 20 &&
          y > f.foot.y - 10 && y < f.foot.bottom() + 20)
        clear = false;
    if (!clear) continue;
    // Counts the piece and cycles through the four kinds. A full set of seven makes two cups, two
    // pizza boxes, two packets and one balloon.
    switch (placed++ % 4) {
      case 0:  // a tipped-over cup and its puddle
        a.ellipse(x + 6, y + 3, 9, 3.5, H(0xf2d06b, 0.55));
        a.poly({{x - 6, y - 3}, {x + 4, y - 5}, {x + 5, y + 2}, {x - 5, y + 3}}, H(0xd7263d));
        a.ellipse(x - 5.5, y, 2, 3, H(0xf4f1e8));
        break;
      case 1:  // a pizza box, lid open
        a.poly({{x - 16, y - 4}, {x + 14, y - 6}, {x + 18, y + 8}, {x - 14, y + 10}}, H(0xd9b27a));
        a.poly({{x - 16, y - 4}, {x + 14, y - 6}, {x + 12, y - 22}, {x - 18, y - 20}}, H(0xc9a26a));
        a.ellipse(x, y + 2, 10, 5, H(0xf2b705));
        a.ellipse(x - 3, y + 1, 2, 1.2, H(0xd7263d));
        a.ellipse(x + 4, y + 3, 2, 1.2, H(0xd7263d));
        break;
      case 2:  // a crisp packet
        a.poly({{x - 7, y - 4}, {x + 7, y - 5}, {x + 8, y + 4}, {x - 6, y + 5}}, H(0x2e86de));
        a.rect(x - 3, y - 2, 6, 4, H(0xf2b705));
        break;
      default:  // a balloon on its string, drifted down
        a.line(x, y + 2, x + 4, y - 14, H(0x555555), 1);
        a.ellipse(x + 4, y - 22, 7, 9, kBookColors[placed % 6]);
        a.ellipse(x + 2, y - 25, 2, 3, H(0xffffff, 0.6));
        break;
    }
  }
}

// Paints the unchanging part of a room in layers: floor, rugs, litter, walls, doorways, hung
// things, then standing furniture. Walls come after rugs and litter so that their faces and floor
// shadow fall over these, and doorways and hung things come after the walls, whose faces would
// otherwise hide them.
std::shared_ptr<const ShapeGeometry> roomArt(const Room& room) {
  auto g = std::make_shared<ShapeGeometry>();
  Art a(*g);
  const Palette& p = kPalettes[room.palette % 10];
  drawFloor(a, room, p);
  for (const Furniture& f : room.furniture)
    if (f.kind == Kind::Rug) drawFurniture(a, f);
  drawLitter(a, room);
  drawWalls(a, room, p);
  for (const DoorArt& d : room.doors) drawDoorway(a, d, p);
  for (const Furniture& f : room.furniture)
    if (isWallArt(f)) drawWallArt(a, f);
  // Pointers into room.furniture avoid copying and leave the room's own order untouched; they are
  // used only within this call.
  std::vector<const Furniture*> pieces;
  for (const Furniture& f : room.furniture)
    if (f.kind != Kind::Rug && !isWallArt(f)) pieces.push_back(&f);
  // Pieces are painted by their front edge, farthest first, so a table ending at y 300 is
  // overlapped by a lamp ending at 340. The sort is stable, so pieces with the same front edge
  // keep the room's listing order, which decides which one is on top.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Furniture* x, const Furniture* y) {
    return x->foot.bottom() < y->foot.bottom();
  });
  for (const Furniture* f : pieces) drawFurniture(a, *f);
  return g;
}

// Theodore's camera cart, drawn over its collision shape.
std::shared_ptr<const ShapeGeometry> cartArt() {
  auto g = std::make_shared<ShapeGeometry>();
  Art a(*g);
  // Drawn in the collision shape's own coordinates; LinkedArt adds the position of the moving
  // clip, so the picture and the obstacle stay together.
  Rect r = blockadeShape();
  // The wheels come before the body so that the box hides the parts reaching under it.
  for (double wy : {r.y + 6, r.bottom() - 4})
    for (double wx : {r.x + 4, r.right() - 4}) a.ellipse(wx, wy, 4, 4, kInk);
  // The height of 34 is used again for cy below, which finds the middle of the raised top where
  // the camera stands. Change both together.
  a.box({r.x, r.y, r.width, r.height}, 34, H(0xb8c2cc), H(0x8a96a2));
  a.rect(r.x + 3, r.bottom() - 18, r.width - 6, 3, H(0x5a6672));
  // The camera on top.
  double cx = r.x + r.width / 2, cy = r.y - 34 + r.height / 2;
  a.roundLine(cx - 14, cy - 30, 28, 24, 4, H(0x2b2b33), H(0x000000), 1);
  a.ellipseLine(cx, cy - 6, 9, 6, H(0x444455), H(0x000000), 1);
  a.ellipse(cx, cy - 6, 5, 3.5, H(0x4fc3f7));
  a.ellipse(cx + 9, cy - 28, 3, 3, H(0xd7263d));
  a.rect(cx - 2, cy - 6, 4, 12, H(0x2b2b33));
  return g;
}

std::shared_ptr<const ShapeGeometry> glassArt() {
  auto g = std::make_shared<ShapeGeometry>();
  Art a(*g);
  // A tall cocktail with a straw and a lime, standing on its base at (0, 0).
  a.ellipse(0, -1, 6, 2, H(0xffffff, 0.7));
  a.rect(-1, -10, 2, 9, H(0xffffff, 0.8));
  a.poly({{-8, -26}, {8, -26}, {5, -10}, {-5, -10}}, H(0xff4fa3, 0.85));
  // The outline runs down one side, along the bottom and up the other, leaving the rim open.
  a.g.stroke(Path().moveTo(-8, -26).lineTo(-5, -10).lineTo(5, -10).lineTo(8, -26),
             {H(0xffffff, 0.9), 1.2});
  a.line(2, -24, 7, -36, H(0xf2b705), 1.8);
  a.ellipse(-7, -26, 4, 4, H(0x7bd84b));
  return g;
}

}  // namespace

// Builds a new clip per call but shares the painted geometry between calls. Static art goes in
// first, and the things that may change during play are added as children above it: door leaves,
// the kitchen cart and the glass.
std::shared_ptr<MovieClip> makeRoomBackground(const Room& room) {
  // Keyed by name alone: a second room with the same name, or the same room after a change, gets
  // the art painted first. The keys are views, so the characters of room.name must stay alive as
  // long as the cache. There is no lock, so calls from several threads need one outside.
  static std::map<std::string_view, std::shared_ptr<const ShapeGeometry>> cache;
  auto& art = cache[room.name];
  if (!art) art = roomArt(room);
  auto clip = std::make_shared<MovieClip>();
  clip->addChild(std::make_shared<Shape>(art));

  // Lockable doors show their leaf shut while the door clip stands at its
  // locked place, and swung open once the door event has moved it.
  for (const DoorArt& d : room.doors) {
    // Doors without a clip name have no state to show; the dark doorway in the static art is all
    // they get.
    if (d.doorClip.empty()) continue;
    // The door table supplies the locked place that LinkedArt compares with. If no entry has this
    // clip's name, home stays at the default point.
    Point home{};
    for (const Door& door : doors())
      if (door.clip == d.doorClip) home = door.closedAt;
    std::string name(d.doorClip);
    // Climbs from the leaf to this background and on to the parent that holds the door clips, then
    // searches by name. It works once the background has been added there; until then it yields
    // null and the leaf is drawn shut. The name is captured as a string of its own, since the
    // function lives on in the display object.
    auto find = [name](const DisplayObject& self) -> const DisplayObject* {
      const DisplayObjectContainer* bg = self.parent();
      const DisplayObjectContainer* map = bg ? bg->parent() : nullptr;
      return map ? map->getChildByName(name) : nullptr;
    };
    clip->addChild(
        std::make_shared<LinkedArt>(find, doorLeaf(d, false), doorLeaf(d, true), home, false));
  }
  if (room.name == "Kitchen") {
    static std::shared_ptr<const ShapeGeometry> cart = cartArt();
    // Goes one level higher than the door lookup, because the blockade sits in a separate
    // collision container beside the map and not inside it. The cast gives null if that child is
    // not a container, and a break at any step leaves the cart at kBlockadeStart.
    auto find = [](const DisplayObject& self) -> const DisplayObject* {
      const DisplayObjectContainer* bg = self.parent();
      const DisplayObjectContainer* map = bg ? bg->parent() : nullptr;
      const DisplayObjectContainer* main = map ? map->parent() : nullptr;
      auto* collision = main ? dynamic_cast<const DisplayObjectContainer*>(
                                   main->getChildByName("kitchen_collis_map"))
                             : nullptr;
      return collision ? collision->getChildByName("kitchen_blockade") : nullptr;
    };
    // With follow set the away picture is not used for drawing, so null is allowed here.
    clip->addChild(std::make_shared<LinkedArt>(find, cart, nullptr, kBlockadeStart, true));
  }
  if (room.name == "MasterBath") {
    static std::shared_ptr<const ShapeGeometry> glass = glassArt();
    // The glass is a named clip of its own and not part of the cached room art, so it can be
    // moved, hidden or removed without repainting the room. Its geometry has the origin at the
    // foot, which makes kGlassAt the spot it stands on.
    auto drink = std::make_shared<MovieClip>();
    drink->name = "masterbath_glass1";
    drink->x = kGlassAt.x;
    drink->y = kGlassAt.y;
    drink->addChild(std::make_shared<Shape>(glass));
    clip->addChild(drink);
  }
  return clip;
}

}  // namespace hc::assets
