// Walking the flat: every room's collision clip against the teleport table,
// the creation points, the guests and the menu anchors, probing the clips the
// way the character movement does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "assets/flat/FlatLayout.h"
#include "content/EmbeddedContent.h"
#include "game/FlatFixture.h"
#include "platform/Shape.h"

using flat_test::flatLibrary;
using hc::DisplayObject;
using hc::MovieClip;
using hc::Rect;

namespace {

struct Route {
  std::string room, clip, next;
  double x, z;
  std::string code;
};

// Room left, teleport clip, room entered, arrival X, Z and code.
const std::vector<Route> kRoutes = {
    {"Hallway", "hallway_teleport01", "Room1", 521, 582, "sb"},
    {"Room1", "room1_teleport01", "Hallway", 622, 387, "sf"},
    {"Room1", "room1_teleport02", "HallwayRoom1", 262, 384, "ssr"},
    {"Room1", "room1_teleport03", "HallwayRoom2", 848, 408, "ssl"},
    {"Room1", "room1_teleport04", "Kitchen", 521, 587, "sb"},
    {"HallwayRoom1", "hallwayroom1_teleport01", "Room1", 802, 387, "ssl"},
    {"HallwayRoom1", "hallwayroom1_teleport02", "GuestRoom1", 626, 493, "sb"},
    {"HallwayRoom1", "hallwayroom1_teleport03", "GuestRoom2", 383, 493, "sb"},
    {"HallwayRoom1", "hallwayroom1_teleport04", "MasterBedroom", 310, 543, "ssr"},
    {"GuestRoom1", "guestroom1_teleport01", "HallwayRoom1", 317, 351, "sf"},
    {"GuestRoom2", "guestroom2_teleport01", "HallwayRoom1", 703, 351, "sf"},
    {"GuestRoom3", "guestroom3_teleport01", "HallwayRoom2", 306, 254, "sf"},
    {"MasterBedroom", "masterbedroom_teleport01", "HallwayRoom1", 801, 383, "ssl"},
    {"MasterBedroom", "masterbedroom_teleport02", "MasterBath", 358, 383, "ssr"},
    {"MasterBath", "masterbath_teleport01", "MasterBedroom", 754, 543, "ssl"},
    {"HallwayRoom2", "hallwayroom2_teleport01", "Room1", 223, 381, "ssr"},
    {"HallwayRoom2", "hallwayroom2_teleport02", "GuestRoom3", 521, 493, "sb"},
    {"HallwayRoom2", "hallwayroom2_teleport03", "HalfBath", 620, 460, "ssl"},
    {"HallwayRoom2", "hallwayroom2_teleport04", "GameRoom", 665, 325, "ssl"},
    {"GameRoom", "gameroom_teleport01", "HallwayRoom2", 150, 585, "ssr"},
    {"HalfBath", "halfbath_teleport01", "HallwayRoom2", 230, 280, "ssr"},
    {"Kitchen", "kitchen_teleport01", "Room1", 621, 241, "sf"},
};

// The teleports that stand out of reach until a door event moves them.
const std::map<std::string, int> kDoorTeleports = {
    {"room1_teleport04", 500001},        {"hallwayroom2_teleport04", 500002},
    {"hallwayroom2_teleport03", 500003}, {"hallwayroom2_teleport02", 500004},
    {"hallwayroom1_teleport04", 500005}, {"masterbedroom_teleport02", 500006}};

const std::map<std::string, std::string> kCollisionOf = {
    {"Hallway", "hallway_collis_map"},           {"Room1", "room1_collis_map"},
    {"HallwayRoom1", "hallwayroom1_collis_map"}, {"HallwayRoom2", "hallwayroom2_collis_map"},
    {"GuestRoom1", "guestroom1_collis_map"},     {"GuestRoom2", "guestroom2_collis_map"},
    {"GuestRoom3", "guestroom3_collis_map"},     {"MasterBedroom", "masterbedroom_collis_map"},
    {"MasterBath", "masterbath_collis_map"},     {"GameRoom", "gameroom_collis_map"},
    {"HalfBath", "halfbath_collis_map"},         {"Kitchen", "kitchen_collis_map"}};

struct Spot {
  std::string room;
  double x, z;
  std::string what;
};

// Places that are not teleport arrivals but where the player or the
// companion is put: the new game's creation points, the Continue arrival and
// where the ending places Ruro.
const std::vector<Spot> kPlacements = {
    {"Hallway", 280, 375, "player creation"},
    {"Hallway", 280, 325, "companion creation"},
    {"Room1", 521, 582, "continue arrival"},
    {"MasterBath", 470, 330, "ending, Ruro in the bath"},
    {"MasterBedroom", 560, 450, "ending, Ruro in the bedroom"},
};

// The roster's generic guests (they stand on the floor, not inside furniture).
const std::vector<Spot> kRoster = {
    {"Room1", 500, 450, "1"},          {"Room1", 600, 450, "2"},
    {"Room1", 750, 300, "3"},          {"Room1", 275, 250, "4"},
    {"Room1", 335, 250, "5"},          {"Room1", 215, 530, "6"},
    {"HallwayRoom1", 430, 348, "7"},   {"HallwayRoom1", 320, 440, "8"},
    {"HallwayRoom1", 600, 348, "9"},   {"HallwayRoom2", 230, 285, "10"},
    {"HallwayRoom2", 260, 285, "11"},  {"HallwayRoom2", 290, 285, "12"},
    {"HallwayRoom2", 630, 349, "13"},  {"HallwayRoom2", 180, 580, "14"},
    {"HallwayRoom2", 220, 580, "15"},  {"HallwayRoom2", 680, 360, "16"},
    {"Kitchen", 320, 560, "17"},       {"Kitchen", 380, 560, "18"},
    {"Kitchen", 260, 560, "19"},       {"Kitchen", 270, 335, "20"},
    {"Kitchen", 750, 265, "21"},       {"Kitchen", 800, 280, "22"},
    {"GuestRoom1", 580, 420, "23"},    {"GuestRoom1", 640, 420, "24"},
    {"GuestRoom2", 640, 520, "25"},    {"GuestRoom2", 510, 520, "26"},
    {"GameRoom", 530, 355, "27"},      {"GameRoom", 610, 450, "28"},
    {"MasterBedroom", 530, 260, "29"}, {"MasterBedroom", 430, 250, "30"}};

std::map<std::string, hc::Point> doorEventPositions();

// Player steps per frame at 30 frames a second: 7 sideways, 7 x 0.83 up and down.
constexpr double kStepX = 7;
constexpr double kStepZ = 6;

class Walker {
 public:
  explicit Walker(const std::string& room) : room_(room) {
    clip_ = flatLibrary().collision(kCollisionOf.at(room));
    map_ = flatLibrary().gamemap();
  }
  MovieClip& collision() { return *clip_; }
  MovieClip& map() { return *map_; }

  bool solid(double x, double z) const { return clip_->hitTestPoint(x, z, true); }

  // The probes the movement makes, in map terms, for a character on the floor.
  bool canMove(double x, double z, int dx, int dz) const {
    if (dx > 0) return !solid(x + 25 + kStepX, z);
    if (dx < 0) return !solid(x - 25 + kStepX, z);
    if (dz > 0) return !solid(x, z + 25) && !solid(x - 5, z + 25) && !solid(x + 5, z + 25);
    return !solid(x, z - kStepZ) && !solid(x - 5, z - kStepZ) && !solid(x + 5, z - kStepZ);
  }
  // Free to stand and free to step in every direction.
  bool walkable(double x, double z) const {
    return !solid(x, z) && canMove(x, z, 1, 0) && canMove(x, z, -1, 0) && canMove(x, z, 0, 1) &&
           canMove(x, z, 0, -1);
  }

  // The player's shadow box, world [X-25, X+25] x [Z+8, Z+22], against a clip's bounds.
  bool touches(double x, double z, const DisplayObject& teleport) const {
    Rect shadow{x - 25, z + 8, 50, 14};
    return shadow.intersects(teleport.getBounds(map_.get()));
  }

  std::vector<DisplayObject*> teleportsOfRoom() const {
    std::vector<DisplayObject*> out;
    for (const Route& r : kRoutes)
      if (r.room == room_) out.push_back(map_->getChildByName(r.clip));
    return out;
  }

  // Flood fill of the player's positions from a start, stopping at any
  // teleport of the room (touching one leaves the room). `avoid` marks
  // positions the walk may not enter. Returns the teleports touched.
  struct Fill {
    std::vector<std::string> touched;
    std::vector<std::pair<double, double>> positions;
  };
  Fill flood(double x0, double z0,
             const std::function<bool(double, double)>& avoid = nullptr) const {
    Fill out;
    auto teleports = teleportsOfRoom();
    std::map<std::pair<int, int>, bool> seen;
    std::deque<std::pair<int, int>> queue{{0, 0}};
    seen[{0, 0}] = true;
    while (!queue.empty()) {
      auto [i, j] = queue.front();
      queue.pop_front();
      double x = x0 + i * kStepX, z = z0 + j * kStepZ;
      bool leaves = false;
      for (DisplayObject* t : teleports)
        if (touches(x, z, *t)) {
          leaves = true;
          if (std::find(out.touched.begin(), out.touched.end(), t->name) == out.touched.end())
            out.touched.push_back(t->name);
        }
      if (leaves) continue;
      // Only spots the player can stand on without leaving the room.
      out.positions.push_back({x, z});
      const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (auto [di, dj] : dirs) {
        std::pair<int, int> next{i + di, j + dj};
        if (seen.count(next) || !canMove(x, z, di, dj)) continue;
        double nx = x0 + next.first * kStepX, nz = z0 + next.second * kStepZ;
        if (avoid && avoid(nx, nz)) continue;
        seen[next] = true;
        queue.push_back(next);
      }
    }
    return out;
  }

  // Puts a door teleport where its door event leaves it.
  void openDoor(const std::string& teleport) {
    static const std::map<std::string, hc::Point> events = doorEventPositions();
    auto it = events.find(teleport);
    ASSERT_NE(it, events.end()) << "no door event moves " << teleport;
    auto* t = map_->getChildByName(teleport);
    t->x = it->second.x;
    t->y = it->second.y;
  }

 private:
  std::string room_;
  std::shared_ptr<MovieClip> clip_;
  std::shared_ptr<MovieClip> map_;
};

// Where the door events put the door teleports (the story's own numbers).
std::map<std::string, hc::Point> doorEventPositions() {
  std::map<std::string, hc::Point> out;
  pugi::xml_document doc;
  std::string_view text = hc::content::storyEventsText();
  if (!doc.load_buffer(text.data(), text.size())) return out;
  for (pugi::xml_node e : doc.child("StoryEvents").children("Event")) {
    int id = e.child("ID").text().as_int();
    if (id < 500001 || id > 500006) continue;
    for (pugi::xml_node ph : e.children("Phase")) {
      pugi::xml_node sc = ph.child("SceneClip");
      std::string name = sc.child_value("Name");
      if (sc && kDoorTeleports.count(name) && kDoorTeleports.at(name) == id)
        out[name] = {sc.child("PosX").text().as_double(), sc.child("PosY").text().as_double()};
    }
  }
  return out;
}

// Every guest spot of a room: the roster's and every state of the story's guests.
std::vector<Spot> guestsOf(const std::string& room) {
  std::vector<Spot> out;
  for (const Spot& g : kRoster)
    if (g.room == room) out.push_back(g);
  pugi::xml_document doc;
  std::string_view text = hc::content::storyEntitiesText();
  if (!doc.load_buffer(text.data(), text.size())) return out;
  for (pugi::xml_node e : doc.child("StoryEntities").children("StoryEntity")) {
    if (std::string(e.child_value("NPCType")) != "Puzzle") continue;
    for (pugi::xml_node st : e.children("State")) {
      if (room != st.child_value("Room")) continue;
      double x = 0, y = 0, z = 0;
      if (std::sscanf(st.child_value("Position"), "%lf,%lf,%lf", &x, &y, &z) != 3) continue;
      out.push_back({room, x, z,
                     std::string(e.child_value("Name")) + " state " + st.child_value("StateID") +
                         " (" + st.child_value("NPCAnimation") + ")"});
    }
  }
  return out;
}

std::vector<Spot> startsOf(const std::string& room) {
  std::vector<Spot> s;
  for (const Route& r : kRoutes)
    if (r.next == room) s.push_back({room, r.x, r.z, "arrival via " + r.clip});
  for (const Spot& p : kPlacements)
    if (p.room == room && p.what != "companion creation") s.push_back(p);
  return s;
}

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(FlatCollision, ArrivalsAreWalkableAndDoNotBounceBack) {
  for (const Route& r : kRoutes) {
    SCOPED_TRACE(r.clip + " -> " + r.next);
    Walker w(r.next);
    EXPECT_TRUE(w.walkable(r.x, r.z));
    // Not onto any teleport of the room entered, with its doors shut or open.
    for (int open = 0; open < 2; ++open) {
      if (open)
        for (const auto& [name, event] : kDoorTeleports) w.openDoor(name);
      for (DisplayObject* t : w.teleportsOfRoom())
        EXPECT_FALSE(w.touches(r.x, r.z, *t)) << "lands on " << t->name << (open ? " (open)" : "");
    }
  }
  for (const Spot& p : kPlacements) {
    Walker w(p.room);
    EXPECT_TRUE(w.walkable(p.x, p.z)) << p.what;
    for (DisplayObject* t : w.teleportsOfRoom()) EXPECT_FALSE(w.touches(p.x, p.z, *t)) << p.what;
  }
}

TEST(FlatCollision, EveryTeleportIsReachableAndDoorsOnlyOnceOpened) {
  std::map<std::string, std::vector<std::string>> ofRoom;
  for (const Route& r : kRoutes) ofRoom[r.room].push_back(r.clip);
  for (const auto& [room, clips] : ofRoom) {
    for (const Spot& s : startsOf(room)) {
      SCOPED_TRACE(room + " from " + s.what);
      Walker w(room);
      auto shut = w.flood(s.x, s.z);
      for (const std::string& c : clips) {
        if (kDoorTeleports.count(c))
          EXPECT_FALSE(contains(shut.touched, c)) << c << " reachable before its door event";
        else
          EXPECT_TRUE(contains(shut.touched, c)) << c << " unreachable";
      }
      for (const std::string& c : clips)
        if (kDoorTeleports.count(c)) w.openDoor(c);
      auto open = w.flood(s.x, s.z);
      for (const std::string& c : clips) EXPECT_TRUE(contains(open.touched, c)) << c << " (open)";
    }
  }
}

TEST(FlatCollision, KitchenStaysWalkableWithTheBlockadeEitherWay) {
  Walker w("Kitchen");
  auto* blockade = w.collision().getChildByName("kitchen_blockade");
  ASSERT_TRUE(blockade);
  for (int moved = 0; moved < 2; ++moved) {
    if (moved) blockade->x = blockade->y = 0;
    auto fill = w.flood(521, 587);
    EXPECT_TRUE(contains(fill.touched, "kitchen_teleport01")) << "moved " << moved;
    for (const Spot& g : kRoster)
      if (g.room == "Kitchen") EXPECT_FALSE(w.solid(g.x, g.z)) << "guest " << g.what;
  }
  // The blockade counts in the shape test wherever it stands.
  blockade->x = 0;
  blockade->y = 0;
  Rect shape = hc::assets::flat::blockadeShape();
  EXPECT_TRUE(w.solid(shape.x + shape.width / 2, shape.y + shape.height / 2));
  blockade->x = hc::assets::flat::kBlockadeStart.x;
  blockade->y = hc::assets::flat::kBlockadeStart.y;
  EXPECT_TRUE(
      w.solid(shape.x + shape.width / 2 + blockade->x, shape.y + shape.height / 2 + blockade->y));
}

// The tutorial's first line starts within 50 px of map (620, 310): every way
// from the start to the Living Room door passes there first.
TEST(FlatCollision, HallwayWalkToTheDoorPassesTheTutorialPoint) {
  Walker w("Hallway");
  auto near = [](double x, double z) { return std::hypot(x - 620, (z - 25) - 310) < 50; };
  EXPECT_TRUE(contains(w.flood(280, 375).touched, "hallway_teleport01"));
  EXPECT_FALSE(contains(w.flood(280, 375, near).touched, "hallway_teleport01"));
}

// Steps reach 20 px a frame and the probes are single points.
TEST(FlatCollision, EveryObstacleIsAtLeast25PixelsThick) {
  for (const auto& [room, instance] : kCollisionOf) {
    Walker w(room);
    const auto* r = hc::assets::flat::room(room);
    ASSERT_TRUE(r);
    const int ox = int(r->visible.x) - 10, oy = int(r->visible.y) - 10;
    const int nx = int(r->visible.width) + 20, ny = int(r->visible.height) + 20;
    for (int pass = 0; pass < (room == "Kitchen" ? 2 : 1); ++pass) {
      if (pass) {
        auto* b = w.collision().getChildByName("kitchen_blockade");
        b->x = b->y = 0;
      }
      std::vector<uint8_t> grid(size_t(nx) * ny);
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) grid[size_t(j) * nx + i] = w.solid(ox + i + 0.5, oy + j + 0.5);
      for (bool rows : {true, false}) {
        int outer = rows ? ny : nx, inner = rows ? nx : ny;
        int thin = 0;
        std::string first;
        for (int a = 0; a < outer; ++a) {
          int run = 0, start = 0;
          for (int b = 0; b <= inner; ++b) {
            bool s = b < inner && grid[rows ? size_t(a) * nx + b : size_t(b) * nx + a];
            if (s) {
              if (run++ == 0) start = b;
              continue;
            }
            // Runs that reach the edge of the sampled area are the outer walls.
            if (run > 0 && run < 25 && start > 0 && b < inner && thin++ == 0)
              first = std::to_string(run) + " px " + (rows ? "across at y " : "down at x ") +
                      std::to_string(rows ? oy + a : ox + a) + " from " +
                      std::to_string(rows ? ox + start : oy + start);
            run = 0;
          }
        }
        EXPECT_EQ(thin, 0) << room << (pass ? " (blockade moved)" : "") << ": " << thin
                           << " thin lines, first " << first;
      }
    }
  }
}

TEST(FlatCollision, GuestsStandOnTheFloor) {
  for (const auto& [room, instance] : kCollisionOf) {
    Walker w(room);
    if (room == "Kitchen") {
      auto* b = w.collision().getChildByName("kitchen_blockade");
      b->x = b->y = 0;
    }
    for (const Spot& g : guestsOf(room))
      EXPECT_FALSE(w.solid(g.x, g.z)) << room << " guest " << g.what;
  }
}

// The menu offers an object within 50 px of the player's clip (X, Z - 25).
TEST(FlatCollision, EveryAnchorCanBeWalkedUpTo) {
  std::map<std::string, std::vector<std::pair<double, double>>> reach;
  for (const auto& [room, instance] : kCollisionOf) {
    Walker w(room);
    if (room == "Kitchen") {
      auto* b = w.collision().getChildByName("kitchen_blockade");
      b->x = b->y = 0;
    }
    for (const Spot& s : startsOf(room)) {
      auto f = w.flood(s.x, s.z);
      reach[room].insert(reach[room].end(), f.positions.begin(), f.positions.end());
    }
  }
  // A spot counts if no guest of the room (in any of its states) would be
  // offered there instead: the menu tries guests first, within 75 px.
  std::map<std::string, std::vector<Spot>> guests;
  for (const auto& [room, instance] : kCollisionOf) guests[room] = guestsOf(room);
  auto reachable = [&](const std::string& room, hc::Point at) {
    for (auto [x, z] : reach[room]) {
      if (std::hypot(x - at.x, (z - 25) - at.y) >= 45) continue;
      bool crowded = false;
      for (const Spot& g : guests[room]) crowded |= std::hypot(g.x - x, g.z - z) < 80;
      if (!crowded) return true;
    }
    return false;
  };
  auto map = flatLibrary().gamemap();
  for (const auto& a : hc::assets::flat::anchors()) {
    auto* clip = map->getChildByName(a.name);
    ASSERT_TRUE(clip) << a.name;
    EXPECT_TRUE(reachable(std::string(a.room), {clip->x, clip->y})) << a.name;
  }
  for (const auto& d : hc::assets::flat::doors()) {
    auto* clip = map->getChildByName(d.clip);
    ASSERT_TRUE(clip) << d.clip;
    EXPECT_TRUE(reachable(std::string(d.room), {clip->x, clip->y})) << d.clip;
  }
  // Every guest spot can be walked up to (the menu offers guests within 75 px).
  for (const auto& [room, list] : guests)
    for (const Spot& g : list) {
      bool near = false;
      for (auto [x, z] : reach[room]) near |= std::hypot(x - g.x, z - g.z) < 70;
      EXPECT_TRUE(near) << room << " guest " << g.what << " out of reach";
    }
  // Nothing in reach of the Room1 arrival, where the intro runs.
  for (const auto& a : hc::assets::flat::anchors())
    if (a.room == "Room1") EXPECT_GE(std::hypot(a.at.x - 521, a.at.y - 557), 50) << a.name;
}

// Arrived facing into the Game Room, the player may turn round and walk a
// third of a second towards the door before he leaves again.
TEST(FlatCollision, TheGameRoomArrivalLeavesRoomToTurnRound) {
  Walker w("GameRoom");
  double x = 665, z = 325;
  for (int step = 0; step < 10; ++step) {
    for (DisplayObject* t : w.teleportsOfRoom())
      ASSERT_FALSE(w.touches(x, z, *t)) << "leaves after " << step << " steps";
    ASSERT_TRUE(w.canMove(x, z, 1, 0)) << step;
    x += kStepX;
  }
}

// Gilbert's places in the kitchen, by state, from the story's own numbers.
std::map<int, hc::Point> GilbertsPlaces() {
  std::map<int, hc::Point> out;
  pugi::xml_document doc;
  std::string_view text = hc::content::storyEntitiesText();
  if (!doc.load_buffer(text.data(), text.size())) return out;
  for (pugi::xml_node e : doc.child("StoryEntities").children("StoryEntity")) {
    if (e.child("ID").text().as_int() != 112) continue;
    for (pugi::xml_node st : e.children("State")) {
      double x = 0, y = 0, z = 0;
      if (std::sscanf(st.child_value("Position"), "%lf,%lf,%lf", &x, &y, &z) == 3)
        out[st.child("StateID").text().as_int()] = {x, z};
    }
  }
  return out;
}

// Rolled out of the way, the cart leaves the straight walk from the pantry
// to every place Gilbert stands free.
TEST(FlatCollision, TheRolledAwayCartLeavesTheWayFromThePantryToGilbertOpen) {
  Walker w("Kitchen");
  auto* blockade = w.collision().getChildByName("kitchen_blockade");
  ASSERT_TRUE(blockade);
  blockade->x = blockade->y = 0;
  const hc::Point pantry{90, 200};  // in the alcove, in front of its shelves
  auto places = GilbertsPlaces();
  ASSERT_FALSE(places.empty());
  for (const auto& [state, at] : places) {
    SCOPED_TRACE("Gilbert's state " + std::to_string(state));
    const double length = std::hypot(at.x - pantry.x, at.y - pantry.y);
    for (double d = 0; d <= length - 30; d += 5) {
      const double x = pantry.x + (at.x - pantry.x) * d / length;
      const double z = pantry.y + (at.y - pantry.y) * d / length;
      ASSERT_TRUE(w.walkable(x, z)) << "blocked at " << x << ", " << z;
    }
  }
}

// The player hands Gilbert an item from anywhere within the menu's 75 px;
// the place the item sends him to must leave that whole ring clear of his
// body (half a guest's width either side, a guest's height in depth).
TEST(FlatCollision, TheKitchenShowNeverMovesGilbertOntoThePlayerWhoHandedHimAnItem) {
  auto places = GilbertsPlaces();
  // The states in which he takes an item, and the state its event leaves him in.
  const struct { int took, next; } handOvers[] = {{3, 4}, {5, 6}, {6, 7}};
  for (const auto& h : handOvers) {
    SCOPED_TRACE(std::to_string(h.took) + " -> " + std::to_string(h.next));
    ASSERT_TRUE(places.count(h.took) && places.count(h.next));
    const hc::Point from = places[h.took], to = places[h.next];
    // The nearest point of his new body box to where he took the item.
    const double nx = std::clamp(from.x, to.x - 50, to.x + 50);
    const double nz = std::clamp(from.y, to.y - 90, to.y + 90);
    EXPECT_GT(std::hypot(nx - from.x, nz - from.y), 75);
  }
}
