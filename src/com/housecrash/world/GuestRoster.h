#pragma once
// The roster of a new game's generic guests.
#include <span>

#include "com/housecrash/world/GenericNPCRow.h"

namespace com::housecrash::world {

// The thirty generic guests of a new game, in creation order.
std::span<const GenericNPCRow> GenericGuestRoster();

}  // namespace com::housecrash::world
