/*
 * Manages how long characters live. An adopted character is held in the owning list; removal
 * unlinks it at once but only parks the owning pointer, and a stage callback lets go of the parked
 * ones later. Code of a character that leads to its own removal can therefore still finish on a
 * live object.
 */
#include <algorithm>

#include "com/housecrash/CharacterClass.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::AdoptCharacter(std::shared_ptr<CharacterClass> character) {
  if (character) pCharacterObjects.push_back(std::move(character));
}

void GameObjClass::RemoveCharacter(CharacterClass* character) {
  if (!character) return;
  auto shown = std::find(pDisplay_Registry_List.begin(), pDisplay_Registry_List.end(), character);
  // The registry holds raw pointers, so the entry must go before the object can be destroyed.
  if (shown != pDisplay_Registry_List.end()) pDisplay_Registry_List.erase(shown);
  character->StopFrameCallback();
  auto owned = std::find_if(pCharacterObjects.begin(), pCharacterObjects.end(),
                            [character](const auto& c) { return c.get() == character; });
  if (owned != pCharacterObjects.end()) {
    // Moving the pointer keeps the character alive; the erase then removes just the emptied slot.
    pRemovedCharacters.push_back(std::move(*owned));
    pCharacterObjects.erase(owned);
    PrepareCharacterRelease();  // in case no character ever had a callback
  }
}

void GameObjClass::ReleaseRemovedCharacters() {
  // Moved out first: a destructor must not see the queue half emptied.
  if (pRemovedCharacters.empty()) return;
  std::vector<std::shared_ptr<CharacterClass>> released;
  released.swap(pRemovedCharacters);
  released.clear();
}

void GameObjClass::PrepareCharacterRelease() {
  // One registration serves all removals, so a second start is skipped.
  if (pCharacterReleaseCallback.running()) return;
  pCharacterReleaseCallback.start(platform_->stage, [this] { ReleaseRemovedCharacters(); });
}

}  // namespace com::housecrash
