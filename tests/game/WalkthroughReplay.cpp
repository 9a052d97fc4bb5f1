/*
 * Turns a script recorded at one frame time into input for a game running at another, then drives
 * the game with it. loadScript goes through the text twice, for the events and for the checkpoint
 * comments, and puts both on one scaled frame count. replay walks the two lists side by side while
 * the frames run.
 */
#include "game/WalkthroughReplay.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace walkthrough {

using hc::headless::ScriptEvent;
using hc::headless::Verb;

namespace {

constexpr int kScriptFrameMs = 33;

// Frame 100 becomes 66 at 50 ms and 206 at 16 ms; the result never drops below 1.
int scaled(int frame, int dtMs) {
  return std::max(1, static_cast<int>(std::lround(double(frame) * kScriptFrameMs / dtMs)));
}

}  // namespace

Script loadScript(const std::string& name, int dtMs) {
  const char* source = std::getenv("HC_SOURCE_DIR");
  const std::filesystem::path file =
      std::filesystem::path(source ? source : ".") / "tests/game/data" / name;
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::stringstream text;
  text << in.rdbuf();

  Script out;
  std::string error;
  std::istringstream lines(text.str());
  if (!hc::headless::parseScript(lines, name, out.events, error)) throw std::runtime_error(error);
  // A release comes a frame after its press at the latest frame times too.
  std::map<int, int> keyDown;
  int pointerDown = 0;
  for (ScriptEvent& e : out.events) {
    e.frame = scaled(e.frame, dtMs);
    switch (e.verb) {
      case Verb::KeyDown:
        keyDown[e.keyCode] = e.frame;
        break;
      case Verb::KeyUp:
        // At 200 ms a press at 10 and a release at 13 both scale to 2; moving the release to 3
        // leaves one frame with the key held.
        e.frame = std::max(e.frame, keyDown[e.keyCode] + 1);
        break;
      case Verb::Press:
      case Verb::PointerDown:
        pointerDown = e.frame;
        break;
      case Verb::Release:
      case Verb::PointerUp:
        e.frame = std::max(e.frame, pointerDown + 1);
        break;
      default:
        break;
    }
    out.lastFrame = std::max(out.lastFrame, e.frame);
  }
  const std::regex mark(R"(^# at (\d+): (.+)$)");
  std::istringstream again(text.str());
  for (std::string line; std::getline(again, line);) {
    std::smatch m;
    if (std::regex_match(line, m, mark))
      out.checkpoints.push_back({scaled(std::stoi(m[1]), dtMs), m[2]});
  }
  // The last checkpoint can lie beyond the last input, and back() is the latest only while the
  // marks stand in time order.
  if (!out.checkpoints.empty())
    out.lastFrame = std::max(out.lastFrame, out.checkpoints.back().frame);
  return out;
}

bool replay(hc::headless::HeadlessGame& game, const Script& script,
            const std::function<void(const std::string&)>& atCheckpoint, std::string& error,
            const std::string& stopAfter) {
  size_t next = 0, mark = 0;
  while (game.frame() < script.lastFrame) {
    const int f = game.frame() + 1;
    // File order wins: an event behind a postponed release may carry a smaller frame, and <= still
    // delivers it.
    for (; next < script.events.size() && script.events[next].frame <= f; ++next)
      if (!hc::headless::deliver(game, script.events[next], "walkthrough", error)) return false;
    game.runFrame();
    // Checked after runFrame, so the callback sees the state this frame produced.
    for (; mark < script.checkpoints.size() && script.checkpoints[mark].frame <= f; ++mark) {
      atCheckpoint(script.checkpoints[mark].name);
      if (script.checkpoints[mark].name == stopAfter) return true;
    }
  }
  return true;
}

}  // namespace walkthrough
