#include "com/housecrash/CharacterClass.h"

namespace com::housecrash {

// Not built yet: the companion's waypoint follower does nothing.
void CharacterClass::WayPoints2() {}

}  // namespace com::housecrash
