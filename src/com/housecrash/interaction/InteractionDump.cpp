/*
 * Copies the state of menus, inventory, search grid, hints, meters and notices into a JSON object,
 * one member per field and under the field's own name. Nothing in the game changes. Most fields go
 * in as they are, while the registries and the search grid are shortened to a readable summary.
 * Members already in out are replaced if they share a name and kept otherwise.
 */
#include <nlohmann/json.hpp>

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash {

void GameObjClass::DumpInteractionState(nlohmann::json& out) const {
  // Starting from object() makes an empty registry show as {} and not as null.
  nlohmann::json entities = nlohmann::json::object();
  for (const auto& [key, entry] : pEntity_RegistryList) entities[key] = entry.CurrentState;
  out["pEntity_RegistryList"] = std::move(entities);
  nlohmann::json rooms = nlohmann::json::object();
  // Only the number of objects is given for each room, not the objects.
  for (const auto& [room, objects] : pRoomObject_RegistryList) rooms[room] = objects.size();
  out["pRoomObject_RegistryList"] = std::move(rooms);
  out["pOptionsMenuLocked"] = pOptionsMenuLocked;

  // Action menu and inventory screen.
  out["pOptionsMenuState"] = pOptionsMenuState;
  out["pOptionsEntityID"] = pOptionsEntityID;
  out["pOptionsNPCPoint"] = {pOptionsNPCPoint.x, pOptionsNPCPoint.y};
  out["pOptionsMenuActionsList"] = pOptionsMenuActionsList;
  out["pInventoryState"] = pInventoryState;
  out["pInventoryPage"] = pInventoryPage;
  out["pInventorySlotPointer"] = pInventorySlotPointer;
  out["pInventoryItemID"] = pInventoryItemID;
  nlohmann::json items = nlohmann::json::array();
  for (const InventoryEntry& item : pInventoryList) {
    nlohmann::json row = {{"ID", item.ID}};
    // An item without a name gets no Name member, so it differs from one whose name is empty.
    if (item.Name) row["Name"] = *item.Name;
    items.push_back(std::move(row));
  }
  out["pInventoryList"] = std::move(items);

  // Tutorial and search grid.
  out["pTutorialValueList"] = pTutorialValueList;
  out["pSearchGridState"] = pSearchGridState;
  // A point becomes [x, y], and one that is not set becomes null.
  auto point = [](const std::optional<hc::Point>& p) {
    return p ? nlohmann::json{p->x, p->y} : nlohmann::json();
  };
  out["pSearchIconPos"] = point(pSearchIconPos);
  out["pSearchIconPosQueue"] = point(pSearchIconPosQueue);
  // Stays null until a first row is pushed, which turns it into an array. No grid and a grid
  // without rows therefore look the same.
  nlohmann::json grid;
  if (pSearchGridArray)
    for (const auto& row : *pSearchGridArray) {
      std::string line;
      // One letter per cell, and the order of the tests matters: a found cell shows F even if it
      // still holds its item. A row that is found, searched in vain, unsearched with an item and
      // unsearched without one reads "F-i.".
      for (const SearchArrayCell& cell : row)
        line += cell.Status == "ItemFound"     ? 'F'
                : cell.Status == "NothingHere" ? '-'
                : cell.Item                    ? 'i'
                                               : '.';
      grid.push_back(line);
    }
  out["pSearchGridArray"] = std::move(grid);

  // Patience, hints, meters, notices, achievements.
  out["pZevavavisPatience"] = pZevavavisPatience;
  out["pZevavavisPatienceMax"] = pZevavavisPatienceMax;
  out["pZevavavisPatienceIncrease"] = pZevavavisPatienceIncrease;
  out["pShowZevavavisPatience"] = pShowZevavavisPatience;
  out["pPatienceMeterOn"] = pPatienceMeterOn;
  out["pZevavavisHelpState"] = pZevavavisHelpState;
  out["pZevavavisHelpActivePuzzle"] = pZevavavisHelpActivePuzzle;
  out["pZevavavisHelpPointer"] = pZevavavisHelpPointer;
  out["pZevavavisHelpDelay"] = pZevavavisHelpDelay;
  out["pZevavavisHelpPuzzleList"] = pZevavavisHelpPuzzleList;
  out["pHCMMeterOn"] = pHCMMeterOn;
  out["pShowHCMActive"] = pShowHCMActive;
  out["pHCMDelay"] = pHCMDelay;
  out["pApartmentCleanCount"] = pApartmentCleanCount;
  out["pACMMeterOn"] = pACMMeterOn;
  out["pShowACMActive"] = pShowACMActive;
  out["pACMDelay"] = pACMDelay;
  out["pMessageStatusBoxActive"] = pMessageStatusBoxActive;
  out["pMessageStatusBoxDelay"] = pMessageStatusBoxDelay;
  out["pAchievementActive"] = pAchievementActive;
  out["pAchievementDelay"] = pAchievementDelay;
  out["pProgressSavedTextActive"] = pProgressSavedTextActive;
  out["pProgressSavedTextDelay"] = pProgressSavedTextDelay;
  out["pAchievementObjList"] = pAchievementObjList;
  out["pAchievementObjValues"] = pAchievementObjValues;
}

}  // namespace com::housecrash
