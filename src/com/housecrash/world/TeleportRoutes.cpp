/*
 * Keeps two constant tables about the rooms, the teleport routes and the camera limits, and
 * searches them row by row. The spans and row pointers handed out refer to these arrays, so they
 * stay valid for the whole run. Names are compared whole and with case.
 */
#include "com/housecrash/world/TeleportRoutes.h"

namespace com::housecrash::world {
namespace {

// A row leads one way; the way back is a row of its own with its own arrival point.
// "room1_teleport04" arrives in "Kitchen" at 521, 0, 587, and "kitchen_teleport01" returns to
// "Room1" at 621, 0, 241. Each nextRoom also has a row in kCameraBounds; a new room without one
// would get no clamping.
constexpr TeleportRoute kRoutes[] = {
    {"Hallway", "hallway_teleport01", "Room1", 521, 0, 582, "sb"},
    {"Room1", "room1_teleport01", "Hallway", 622, 0, 387, "sf"},
    {"Room1", "room1_teleport02", "HallwayRoom1", 262, 0, 384, "ssr"},
    {"Room1", "room1_teleport03", "HallwayRoom2", 848, 0, 408, "ssl"},
    {"Room1", "room1_teleport04", "Kitchen", 521, 0, 587, "sb"},
    {"HallwayRoom1", "hallwayroom1_teleport01", "Room1", 802, 0, 387, "ssl"},
    {"HallwayRoom1", "hallwayroom1_teleport02", "GuestRoom1", 626, 0, 493, "sb"},
    {"HallwayRoom1", "hallwayroom1_teleport03", "GuestRoom2", 383, 0, 493, "sb"},
    {"HallwayRoom1", "hallwayroom1_teleport04", "MasterBedroom", 310, 0, 543, "ssr"},
    {"GuestRoom1", "guestroom1_teleport01", "HallwayRoom1", 317, 0, 351, "sf"},
    {"GuestRoom2", "guestroom2_teleport01", "HallwayRoom1", 703, 0, 351, "sf"},
    {"GuestRoom3", "guestroom3_teleport01", "HallwayRoom2", 306, 0, 254, "sf"},
    {"MasterBedroom", "masterbedroom_teleport01", "HallwayRoom1", 801, 0, 383, "ssl"},
    {"MasterBedroom", "masterbedroom_teleport02", "MasterBath", 358, 0, 383, "ssr"},
    {"MasterBath", "masterbath_teleport01", "MasterBedroom", 754, 0, 543, "ssl"},
    {"HallwayRoom2", "hallwayroom2_teleport01", "Room1", 223, 0, 381, "ssr"},
    {"HallwayRoom2", "hallwayroom2_teleport02", "GuestRoom3", 521, 0, 493, "sb"},
    {"HallwayRoom2", "hallwayroom2_teleport03", "HalfBath", 620, 0, 460, "ssl"},
    {"HallwayRoom2", "hallwayroom2_teleport04", "GameRoom", 665, 0, 325, "ssl"},
    {"GameRoom", "gameroom_teleport01", "HallwayRoom2", 150, 0, 585, "ssr"},
    {"HalfBath", "halfbath_teleport01", "HallwayRoom2", 230, 0, 280, "ssr"},
    {"Kitchen", "kitchen_teleport01", "Room1", 621, 0, 241, "sf"},
};

// The numbers are xFrom, xTo, yFrom, yTo, with the lower value first in each pair. In "Hallway"
// the map's x may run from -210 to -6 and its y from -286 to -110.
constexpr CameraBounds kCameraBounds[] = {
    {"Hallway", -210, -6, -286, -110},       {"Room1", -360, -13, -270, -10},
    {"HallwayRoom1", -375, -5, -155, -60},   {"GuestRoom1", -230, -155, -130, -80},
    {"GuestRoom2", -230, -155, -130, -80},   {"GuestRoom3", -230, -155, -130, -80},
    {"MasterBedroom", -375, -15, -215, -25}, {"MasterBath", -230, -155, -130, -80},
    {"HallwayRoom2", -370, -10, -218, -65},  {"GameRoom", -230, -155, -130, -80},
    {"HalfBath", -235, -195, -150, -112},    {"Kitchen", -360, -13, -270, -10},
};

}  // namespace

std::span<const TeleportRoute> TeleportRoutes() {
  return kRoutes;
}

// Room and clip must both match: "kitchen_teleport01" asked for in "Room1" gives null.
const TeleportRoute* FindTeleportRoute(std::string_view room, std::string_view clip) {
  for (const TeleportRoute& r : kRoutes)
    if (r.room == room && r.clip == clip) return &r;
  return nullptr;
}

std::span<const CameraBounds> CameraBoundsTable() {
  return kCameraBounds;
}

const CameraBounds* FindCameraBounds(std::string_view room) {
  for (const CameraBounds& b : kCameraBounds)
    if (b.room == room) return &b;
  return nullptr;
}

}  // namespace com::housecrash::world
