#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::Frontend() {}
void GameObjClass::TitleScaleGraphics() {}

}  // namespace com::housecrash
