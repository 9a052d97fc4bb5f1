#pragma once
// The game save record read into plain values, checked before anything is
// loaded from it.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "com/housecrash/GameObjClass.h"

namespace com::housecrash::save {

inline constexpr const char* kRecordName = "HousecrashSave";

// One value per key the save holds; none where the record lacks the key.
struct SaveSnapshot {
  std::optional<int32_t> pMiniGameTopScore;
  std::optional<bool> pMiniGameNPCScoreBeaten;
  std::optional<nlohmann::json> pTutorialValueList;
  std::optional<int32_t> pZevavavisHelpActivePuzzle;
  std::optional<int32_t> pZevavavisHelpPointer;
  std::optional<std::string> pZevavavisHelpState;
  std::optional<std::vector<int32_t>> pZevavavisHelpPuzzleList;
  std::optional<std::vector<InventoryEntry>> pInventoryList;
  std::optional<int32_t> pApartmentCleanCount;
  std::optional<double> pZevavavisPatience;
  std::optional<int32_t> pZevavavisPatienceMax;
  std::optional<std::string> pNextLevel;
  std::optional<std::string> pLastLevel;
  std::optional<std::vector<std::string>> pLastLevelList;
  std::optional<nlohmann::json> pRoomTextList;
  std::optional<std::map<std::string, EntityRegistryEntry>> pEntity_RegistryList;
  std::optional<std::map<std::string, std::map<std::string, RoomObjectEntry>>>
      pRoomObject_RegistryList;
  std::optional<std::map<std::string, SceneClipSaveEntry>> pSceneClipSaveList;
  std::optional<nlohmann::json> pAchievementObjValues;
  std::optional<std::vector<GenericNPCRow>> pGenericNPCSaveList;
};

// False when a key holds a value of the wrong kind or out of the range the
// game can give it, or the registries are missing: such a record is no save
// at all. `entities` is the story-entities document the values point into.
bool ReadSaveRecord(const nlohmann::json& data, const pugi::xml_document& entities,
                    SaveSnapshot& out);

nlohmann::json RoomObjectsToJson(
    const std::map<std::string, std::map<std::string, RoomObjectEntry>>& rooms);

}  // namespace com::housecrash::save
