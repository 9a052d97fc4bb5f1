// Any bytes as a headless input script: parsed, or refused with a short message.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "players/headless/Driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<hc::headless::ScriptEvent> events;
  std::string error;
  if (!hc::headless::parseScript(in, "fuzz.txt", events, error)) {
    // The message names the line and shows a cut token, never the whole input.
    if (error.size() > 400) __builtin_trap();
    return 0;
  }
  for (size_t i = 1; i < events.size(); ++i)
    if (events[i].frame < events[i - 1].frame || events[i].frame < 1) __builtin_trap();
  return 0;
}
