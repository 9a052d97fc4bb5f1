#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/StoryEntitiesXML.h"

namespace com::housecrash {

// Not built yet: each step does nothing.
void GameObjClass::Inventory() {}
void GameObjClass::AddToInventory(int32_t) {}
void GameObjClass::RemoveToInventory(int32_t) {}

std::string GameObjClass::GetEntityNameFromID(int32_t entityID) const {
  if (!pStoryEntitiesXML) return {};
  return StoryEntitiesXML::EntityByID(*pStoryEntitiesXML, entityID).child_value("Name");
}

}  // namespace com::housecrash
