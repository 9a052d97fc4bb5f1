#pragma once
// The housecrash-headless command line: options, the input script, the run.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace hc::headless {

enum class AdMode { None, Fake, FakeFailing };

struct Options {
  int frames = 1;
  int dtMs = 33;
  uint64_t seed = 1;
  std::string recordsDir;  // empty: a new temporary folder
  std::string scriptPath;
  bool dump = false;
  int dumpEvery = 0;
  struct Shot {
    int frame;
    std::string file;
  };
  std::vector<Shot> shots;
  bool help = false;
  std::string arch = "x64";  // what the services report; "ARM" takes the phone paths
  AdMode ads = AdMode::None;
};

// Parses argv; on a bad option returns nullopt and says why in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

enum class Verb {
  KeyDown,
  KeyUp,
  Press,
  Release,
  Click,
  Over,
  Out,
  PointerDown,
  PointerUp,
  Activate,
  Deactivate,
  PhoneKeyVerb,
  AdReceived,
  AdFailed,
  AdDismissed,
  AdId
};

struct ScriptEvent {
  int frame = 1;  // delivered before this frame runs
  int line = 0;   // line number in the script, for messages
  Verb verb = Verb::KeyDown;
  int keyCode = 0;
  std::string path;
  double x = 0, y = 0;
  PhoneKey phoneKey = PhoneKey::Back;
};

// One event a line: "FRAME VERB ARGS"; '#' lines and blank lines are skipped.
// Events come back sorted by frame, keeping the file order within a frame.
// On a bad line returns false with "NAME:LINE: what is wrong" in `error`.
bool parseScript(std::istream& in, const std::string& name, std::vector<ScriptEvent>& out,
                 std::string& error);

class HeadlessGame;
// Delivers one event to the game between frames; false (with a message) when
// its path does not exist.
bool deliver(HeadlessGame& game, const ScriptEvent& e, const std::string& scriptName,
             std::string& error);

// The whole driver: returns the exit status (0 ok, 2 bad input, 1 other failure).
int runDriver(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hc::headless
