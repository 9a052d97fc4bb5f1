#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {

// Not built yet: each call does nothing but say that it was made.

}  // namespace com::housecrash
