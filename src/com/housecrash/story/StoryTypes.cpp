/*
 * Turns one recorded clip change into JSON, starting from a fresh object, so whatever the target
 * held before is replaced.
 */
#include "com/housecrash/story/StoryTypes.h"

#include <nlohmann/json.hpp>

namespace com::housecrash {

void to_json(nlohmann::json& out, const SceneClipSaveEntry& entry) {
  out = {{"Parent", entry.Parent}, {"Name", entry.Name}};
  // The test asks whether a value is present, not what it is: a stored 0 or false is still
  // written.
  if (entry.Posx) out["Posx"] = *entry.Posx;
  if (entry.PosY) out["PosY"] = *entry.PosY;
  if (entry.Visible) out["Visible"] = *entry.Visible;
  if (entry.Alpha) out["Alpha"] = *entry.Alpha;
  if (entry.the_frame) out["the_frame"] = *entry.the_frame;
}

}  // namespace com::housecrash
