#pragma once
// A generic guest as the roster table and the game save write it.
#include <nlohmann/json.hpp>
#include <string>

namespace com::housecrash {

struct GenericNPCRow {
  int id = 0;  // the shared entity: 2 or 3
  double X = 0;
  double Y = 0;
  double Z = 0;
  std::string subtype;
  std::string action;
  std::string room;

  bool operator==(const GenericNPCRow&) const = default;
};

// In the save a row is the list [id, X, Y, Z, subtype, action, room].
void to_json(nlohmann::json& out, const GenericNPCRow& row);
// A list that is not of that form reads as false and leaves `row` alone.
bool ReadGenericNPCRow(const nlohmann::json& in, GenericNPCRow& row);

}  // namespace com::housecrash
