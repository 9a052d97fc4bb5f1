#pragma once
// Where each teleport clip of a room leads, and how far the camera may move
// the room map in each room.
#include <span>
#include <string_view>

namespace com::housecrash::world {

struct TeleportRoute {
  std::string_view room;  // the active room
  std::string_view clip;  // instance name of the teleport clip on the room map
  std::string_view nextRoom;
  double x, y, z;           // arrival position of the player
  std::string_view action;  // arrival pose of the player
};

std::span<const TeleportRoute> TeleportRoutes();
// The route of a teleport clip of `room`, or null.
const TeleportRoute* FindTeleportRoute(std::string_view room, std::string_view clip);

// Allowed position of the room map on the stage; both ends included.
struct CameraBounds {
  std::string_view room;
  double xFrom, xTo, yFrom, yTo;
};

std::span<const CameraBounds> CameraBoundsTable();
// Null for a room outside the table: the map is then not clamped.
const CameraBounds* FindCameraBounds(std::string_view room);

}  // namespace com::housecrash::world
