#pragma once
// The room table: what entering each room shows, collides with, leaves by
// and plays.
#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "platform/Sound.h"

namespace com::housecrash {

class GameObjClass;

struct RoomSetupEntry {
  std::string_view room;                      // a RoomName
  std::string_view background;                // child of gamemap
  std::string_view collision;                 // child of Main
  std::array<std::string_view, 4> teleports;  // children of gamemap; unused slots empty
  // The preloaded music of the game object, started looped without end.
  std::shared_ptr<hc::Sound> GameObjClass::*music;
};

std::span<const RoomSetupEntry> RoomSetupTable();
// Null for a name that is not one of the twelve rooms.
const RoomSetupEntry* FindRoomSetup(std::string_view room);

}  // namespace com::housecrash
