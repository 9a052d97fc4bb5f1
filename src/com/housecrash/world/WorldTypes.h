#pragma once
// Plain records of the world: what a character constructor reads and the
// companion's walking target.
#include <string>

namespace com::housecrash {

// Read once by a character constructor. Each class reads only its own fields:
// the player X, Y, Z, spd, action, mode, theme, type; the companion X, Y, Z,
// spd, mode, type; a guest X, Y, Z, action, mode, type, subtype, room, id.
struct CharacterCreationObject {
  double X = 0;
  double Y = 0;
  double Z = 0;
  double spd = 0;
  std::string action;  // empty: none given
  std::string mode;
  std::string type;
  std::string theme;
  std::string subtype;
  std::string room;
  int id = 0;
};

// One walking target of the waypoint follower.
struct WaypointRecord {
  double x = 0;
  double y = 0;
  double z = 0;
  double spd = 2;
  bool newwaypoint = true;
  double startx = 0;
  double starty = 0;
  double startz = 0;
};

}  // namespace com::housecrash
