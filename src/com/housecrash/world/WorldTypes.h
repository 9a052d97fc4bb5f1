#pragma once
// Plain records of the world: what a character constructor reads, the
// companion's walking target, and the conversion of document text to world
// coordinates.
#include <string>
#include <string_view>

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

namespace world {

// A coordinate written as text in the story documents. Surrounding blanks are
// ignored and empty text reads as 0; text that is not a number also reads as
// 0 (traced on "world") rather than putting a character nowhere.
double WorldNumber(std::string_view text);

}  // namespace world
}  // namespace com::housecrash
