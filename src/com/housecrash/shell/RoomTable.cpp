/*
 * Holds the fixed table that ties each room name to its background, collision map, teleports and
 * music, and hands it out whole or one entry at a time. The names are views of string literals and
 * the music is a pointer to a member, so the table owns no clip or sound and needs no game object
 * to exist.
 */
#include "com/housecrash/shell/RoomTable.h"

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {
namespace {

using G = GameObjClass;

// Each entry has four teleport slots; Hallway fills one and leaves three empty, so readers must
// skip empty names. The music member has to be applied to a game object to reach the sound, and
// several rooms share one theme.
const RoomSetupEntry kRooms[] = {
    {"Hallway",
     "hallway_bg",
     "hallway_collis_map",
     {"hallway_teleport01"},
     &G::TitleScreenMusicSnd_Snd},
    {"Room1",
     "room1_bg",
     "room1_collis_map",
     {"room1_teleport01", "room1_teleport02", "room1_teleport03", "room1_teleport04"},
     &G::RoomTheme1MusicSnd_Snd},
    {"HallwayRoom1",
     "hallwayroom1_bg",
     "hallwayroom1_collis_map",
     {"hallwayroom1_teleport01", "hallwayroom1_teleport02", "hallwayroom1_teleport03",
      "hallwayroom1_teleport04"},
     &G::RoomTheme4MusicSnd_Snd},
    {"GuestRoom1",
     "guestroom1_bg",
     "guestroom1_collis_map",
     {"guestroom1_teleport01"},
     &G::RoomTheme2MusicSnd_Snd},
    {"GuestRoom2",
     "guestroom2_bg",
     "guestroom2_collis_map",
     {"guestroom2_teleport01"},
     &G::RoomTheme2MusicSnd_Snd},
    {"GuestRoom3",
     "guestroom3_bg",
     "guestroom3_collis_map",
     {"guestroom3_teleport01"},
     &G::RoomTheme2MusicSnd_Snd},
    {"MasterBedroom",
     "masterbedroom_bg",
     "masterbedroom_collis_map",
     {"masterbedroom_teleport01", "masterbedroom_teleport02"},
     &G::RoomTheme2MusicSnd_Snd},
    {"MasterBath",
     "masterbath_bg",
     "masterbath_collis_map",
     {"masterbath_teleport01"},
     &G::RoomTheme3MusicSnd_Snd},
    {"HallwayRoom2",
     "hallwayroom2_bg",
     "hallwayroom2_collis_map",
     {"hallwayroom2_teleport01", "hallwayroom2_teleport02", "hallwayroom2_teleport03",
      "hallwayroom2_teleport04"},
     &G::RoomTheme4MusicSnd_Snd},
    {"GameRoom",
     "gameroom_bg",
     "gameroom_collis_map",
     {"gameroom_teleport01"},
     &G::RoomTheme3MusicSnd_Snd},
    {"HalfBath",
     "halfbath_bg",
     "halfbath_collis_map",
     {"halfbath_teleport01"},
     &G::RoomTheme3MusicSnd_Snd},
    {"Kitchen",
     "kitchen_bg",
     "kitchen_collis_map",
     {"kitchen_teleport01"},
     &G::RoomTheme3MusicSnd_Snd},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const RoomSetupEntry> RoomSetupTable() {
  return kRooms;
}

// Compares names exactly, case included. The result points into the static table and must not be
// freed.
const RoomSetupEntry* FindRoomSetup(std::string_view room) {
  for (const RoomSetupEntry& r : kRooms)
    if (r.room == room) return &r;
  return nullptr;
}

}  // namespace com::housecrash
