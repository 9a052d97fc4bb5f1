#pragma once
// The records of the chat bubble queue and of the clip changes story events make.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace com::housecrash {

// One queued line of the chat bubble; never changed once queued.
struct ChatBubbleRequest {
  std::string EntityName;                   // shown followed by ": "
  std::string Text;                         // "^" starts a new paragraph
  std::optional<hc::Point> HighlightPoint;  // in gamemap coordinates; none: no marker
  std::string VoiceType;                    // "Male1", "Female1", "Normal1", "None"
  bool AutoClose = false;
  bool UnlockOptionsMenu = false;
  bool UnlockTouchMap = false;
};

// What one SceneClip phase did to a clip, re-applied on Continue. Only the
// keys the phase gave are present.
struct SceneClipSaveEntry {
  std::string Parent;
  std::string Name;
  std::optional<int32_t> Posx;
  std::optional<int32_t> PosY;
  std::optional<bool> Visible;
  std::optional<double> Alpha;
  std::optional<int32_t> the_frame;
};

// The save's form: {"Parent", "Name"} and the present keys under their own names.
void to_json(nlohmann::json& out, const SceneClipSaveEntry& entry);

}  // namespace com::housecrash
