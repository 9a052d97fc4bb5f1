#include "com/housecrash/CharacterClass.h"
#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::sortDisplayList() {
  pDepthSortPairs.clear();  // keeps its capacity: no allocation once warm
  for (CharacterClass* c : pDisplay_Registry_List) pDepthSortPairs.emplace_back(c->pWorldZ, c);
  // Insertion sort: stable (equal depths keep registry order), allocates
  // nothing, and the order hardly changes from one frame to the next.
  for (size_t i = 1; i < pDepthSortPairs.size(); ++i) {
    auto item = pDepthSortPairs[i];
    size_t j = i;
    for (; j > 0 && item.first < pDepthSortPairs[j - 1].first; --j)
      pDepthSortPairs[j] = pDepthSortPairs[j - 1];
    pDepthSortPairs[j] = item;
  }
  hc::MovieClip* map = gamemap.get();
  if (!map) return;
  for (size_t i = 0; i < pDepthSortPairs.size(); ++i) {
    CharacterClass* c = pDepthSortPairs[i].second;
    if (c->pObject_Type != "Character" || !c->pCharacter_MC) continue;
    hc::MovieClip* clip = c->pCharacter_MC.get();
    const int index = static_cast<int>(i) + 1;
    const int current = map->getChildIndex(clip);
    if (current >= 0 && current != index) map->setChildIndex(clip, index);
  }
}

}  // namespace com::housecrash
