/*
 * Runs the game without a window from command-line options and an optional script of timed input.
 * Options, paths and the whole script are checked before the game is built, so a malformed line
 * stops the run before frame 1. The script becomes a list of events sorted by frame, and the main
 * loop hands over those due before it runs each frame, then writes the dumps and screenshots asked
 * for. Failures travel as a false or empty result with the message in a shared error string, which
 * runDriver prints and turns into an exit status.
 */
#include "players/headless/Driver.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "players/headless/HeadlessGame.h"

namespace hc::headless {
namespace fs = std::filesystem;

namespace {

// Succeeds only if the whole text is one number that fits T: "12x" stops before the x, and a value
// too large for T sets ec. Leading spaces and a plus sign are refused too. The output may already
// be changed when this returns false, as "12x" stores 12.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool parseReal(std::string_view s, double& out) {
  if (s.empty()) return false;
  // strtod needs a terminated string, which a string_view does not promise. The end check refuses
  // trailing characters, and isfinite refuses "nan", "inf" and overflow such as 1e999, so no such
  // coordinate gets to the stage.
  std::string copy(s);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// A token as a message shows it: quoted, and cut so that a huge line does
// not flood the terminal.
std::string shown(std::string_view token) {
  // A token of 80 characters is shown whole; one of 81 shows its first 80, then the dots and "(81
  // characters)".
  constexpr size_t kMost = 80;
  if (token.size() <= kMost) return "'" + std::string(token) + "'";
  return "'" + std::string(token.substr(0, kMost)) + "...' (" + std::to_string(token.size()) +
         " characters)";
}

// Paths the run reads or writes, checked before the game starts.
bool checkPaths(const Options& o, std::string& error) {
  // Passing ec keeps the filesystem calls from throwing; a path that cannot be examined counts as
  // not existing. A file that exists but cannot be opened gets past here and is caught when
  // runDriver opens it.
  std::error_code ec;
  if (!o.scriptPath.empty()) {
    const fs::path script(o.scriptPath);
    const char* why = nullptr;
    if (o.scriptPath.back() == '/' || fs::is_directory(script, ec))
      why = "a folder";
    else if (!fs::exists(script, ec))
      why = "no such file";
    else if (!fs::is_regular_file(script, ec))
      why = "not a regular file";
    if (why) {
      error = "cannot read script " + shown(o.scriptPath) + ": " + why;
      return false;
    }
  }
  // A records folder that does not exist yet is accepted; only an existing path that is not a
  // folder is refused.
  if (!o.recordsDir.empty() && fs::exists(o.recordsDir, ec) &&
      !fs::is_directory(o.recordsDir, ec)) {
    error = "--records needs a folder, got the file " + shown(o.recordsDir);
    return false;
  }
  return true;
}

// Splits at any run of whitespace and has no quoting, so an instance path in a script cannot
// contain a space. A blank line gives an empty list, and no word is ever empty.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

}  // namespace

std::string usage() {
  return "usage: housecrash-headless [--frames N] [--dt MS] [--seed N] [--records DIR]\n"
         "                           [--script FILE] [--dump] [--dump-every K]\n"
         "                           [--shot FRAME:FILE.png]... [--arch NAME]\n"
         "                           [--ads none|fake|fake-failing]\n";
}

// Reads the arguments left to right. A repeated option overwrites its earlier value, except
// --shot, which adds another shot. Reading goes on after --help, so a bad option later in the line
// is still an error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      // Moving i here makes the outer loop skip the value. The next argument is taken whatever it
      // looks like: "--script --dump" names a script called "--dump" and does not turn dumping on.
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--dump") {
      o.dump = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // Zero is allowed: no frame runs, and --dump then shows the game as it was built.
      if (!parseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--dt") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.dtMs) || o.dtMs < 1) {
        error = "--dt needs whole milliseconds, at least 1, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.seed)) {
        error = "--seed needs a non-negative whole number, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--records" || a == "--script") {
      std::string& path = a == "--records" ? o.recordsDir : o.scriptPath;
      if (!value(path)) return std::nullopt;
      if (path.empty()) {
        error = a + (a == "--records" ? " needs a folder" : " needs a file") + ", got ''";
        return std::nullopt;
      }
    } else if (a == "--dump-every") {
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, o.dumpEvery) || o.dumpEvery < 1) {
        error = "--dump-every needs a whole number of frames, at least 1, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--arch") {
      if (!value(o.arch)) return std::nullopt;
    } else if (a == "--ads") {
      if (!value(v)) return std::nullopt;
      if (v == "none" || v == "fake" || v == "fake-failing") {
        o.ads = v == "none" ? AdMode::None : v == "fake" ? AdMode::Fake : AdMode::FakeFailing;
      } else {
        error = "--ads needs none, fake or fake-failing, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--shot") {
      if (!value(v)) return std::nullopt;
      // The split is at the first colon, so the file name may hold more of them: "12:a:b.png" is
      // frame 12 and file "a:b.png". Frames count from 1, and an empty file name is refused.
      auto colon = v.find(':');
      Options::Shot s;
      if (colon == std::string::npos ||
          !parseNumber(std::string_view(v).substr(0, colon), s.frame) || s.frame < 1 ||
          colon + 1 >= v.size()) {
        error = "--shot needs FRAME:FILE.png, got '" + v + "'";
        return std::nullopt;
      }
      s.file = v.substr(colon + 1);
      o.shots.push_back(std::move(s));
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

// Reads one event per line, in the form frame, verb, arguments; blank lines and those starting
// with # are skipped but still counted, so messages give the true line number. The first bad line
// ends the reading with false, leaving the events before it in the list, unsorted.
bool parseScript(std::istream& in, const std::string& name, std::vector<ScriptEvent>& out,
                 std::string& error) {
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& what) {
      error = name + ":" + std::to_string(lineNo) + ": " + what;
      return false;
    };
    ScriptEvent e;
    e.line = lineNo;
    if (!parseNumber(w[0], e.frame) || e.frame < 1)
      return fail("the line must start with a frame number (1 or more), got " + shown(w[0]));
    // This has to come before the subtraction below: the size is unsigned, and one word minus two
    // would wrap to a huge count.
    if (w.size() < 2) return fail("missing verb after the frame number");
    const std::string& verb = w[1];
    size_t args = w.size() - 2;
    auto wantArgs = [&](size_t n, const char* form) {
      if (args == n) return true;
      error = name + ":" + std::to_string(lineNo) + ": " + verb + " takes " + form;
      return false;
    };
    if (verb == "key-down" || verb == "key-up") {
      if (!wantArgs(1, "one key code")) return false;
      e.verb = verb == "key-down" ? Verb::KeyDown : Verb::KeyUp;
      if (!parseNumber(w[2], e.keyCode) || e.keyCode < 0)
        return fail("key code must be a whole number, got " + shown(w[2]));
    } else if (verb == "press" || verb == "release" || verb == "click" || verb == "over" ||
               verb == "out") {
      if (!wantArgs(1, "one instance path")) return false;
      e.verb = verb == "press"     ? Verb::Press
               : verb == "release" ? Verb::Release
               : verb == "click"   ? Verb::Click
               : verb == "over"    ? Verb::Over
                                   : Verb::Out;
      e.path = w[2];
    } else if (verb == "pointer-down" || verb == "pointer-up") {
      if (!wantArgs(2, "X and Y")) return false;
      e.verb = verb == "pointer-down" ? Verb::PointerDown : Verb::PointerUp;
      if (!parseReal(w[2], e.x) || !parseReal(w[3], e.y))
        return fail("X and Y must be numbers, got " + shown(w[2]) + " " + shown(w[3]));
    } else if (verb == "activate" || verb == "deactivate") {
      if (!wantArgs(0, "no arguments")) return false;
      e.verb = verb == "activate" ? Verb::Activate : Verb::Deactivate;
    } else if (verb == "phone-key") {
      if (!wantArgs(1, "back or menu")) return false;
      e.verb = Verb::PhoneKeyVerb;
      if (w[2] == "back")
        e.phoneKey = PhoneKey::Back;
      else if (w[2] == "menu")
        e.phoneKey = PhoneKey::Menu;
      else
        return fail("phone-key takes back or menu, got " + shown(w[2]));
    } else if (verb == "ad-received" || verb == "ad-failed" || verb == "ad-dismissed" ||
               verb == "ad-id") {
      if (!wantArgs(0, "no arguments")) return false;
      e.verb = verb == "ad-received"    ? Verb::AdReceived
               : verb == "ad-failed"    ? Verb::AdFailed
               : verb == "ad-dismissed" ? Verb::AdDismissed
                                        : Verb::AdId;
    } else {
      return fail("unknown verb " + shown(verb));
    }
    out.push_back(std::move(e));
  }
  // The main loop walks the list once, front to back, so an event for frame 5 ahead of one for
  // frame 2 would hold the latter up until frame 5. A stable sort keeps events of the same frame
  // in file order, so a press stays ahead of its release.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

// Carries out one event on the running game. Returns false only when the event names an instance
// that cannot be found.
bool deliver(HeadlessGame& game, const ScriptEvent& e, const std::string& scriptName,
             std::string& error) {
  Stage& stage = game.stage;
  Point at;
  // Only the verbs that take an instance path set it, so an empty path means there is nothing to
  // look up. The lookup waits until delivery, so the instance has to exist at that frame, not when
  // the script is read.
  if (!e.path.empty() && !game.centreOf(e.path, at)) {
    error = scriptName + ":" + std::to_string(e.line) + ": no instance " + shown(e.path) +
            " under Main at frame " + std::to_string(e.frame);
    return false;
  }
  switch (e.verb) {
    case Verb::KeyDown:
      // Keys go straight to the stage, with no holding back of quick releases. A key-down and
      // key-up for the same frame both land before it runs, so a key that a frame should see held
      // needs its key-up on a later frame.
      stage.keyDown(e.keyCode);
      break;
    case Verb::KeyUp:
      stage.keyUp(e.keyCode);
      break;
    case Verb::Press:
      stage.pointerDown(at.x, at.y);
      break;
    case Verb::Release:
      stage.pointerUp(at.x, at.y);
      break;
    case Verb::Click:
      stage.pointerDown(at.x, at.y);
      stage.pointerUp(at.x, at.y);
      break;
    case Verb::Over:
      stage.pointerMove(at.x, at.y);
      break;
    case Verb::Out:
      // The move comes first so that the pointer is on the instance when it leaves the stage.
      stage.pointerMove(at.x, at.y);
      stage.pointerLeave();
      break;
    case Verb::PointerDown:
      stage.pointerDown(e.x, e.y);
      break;
    case Verb::PointerUp:
      stage.pointerUp(e.x, e.y);
      break;
    case Verb::Activate:
      game.services.deliverActivate();
      break;
    case Verb::Deactivate:
      game.services.deliverDeactivate();
      break;
    case Verb::PhoneKeyVerb:
      game.services.deliverPhoneKey(e.phoneKey);
      break;
    // The fake extension's events; without --ads fake nothing listens.
    case Verb::AdReceived:
      game.fakeAds.fireReceived();
      break;
    case Verb::AdFailed:
      game.fakeAds.fireFailed();
      break;
    case Verb::AdDismissed:
      game.fakeAds.fireDismissed();
      break;
    case Verb::AdId:
      game.fakeAds.fireAdvertisingIdLoaded();
      break;
  }
  return true;
}

// Returns 0 on success, 2 for bad options, paths or script, including an instance not found during
// play, and 1 when the temporary folder or a screenshot cannot be made.
int runDriver(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = parseOptions(args, error);
  if (!options) {
    err << "housecrash-headless: " << error << "\n" << usage();
    return 2;
  }
  if (options->help) {
    out << usage();
    return 0;
  }
  if (!checkPaths(*options, error)) {
    err << "housecrash-headless: " << error << "\n";
    return 2;
  }

  std::vector<ScriptEvent> script;
  std::string scriptName = options->scriptPath;
  if (!scriptName.empty()) {
    std::ifstream in(scriptName);
    if (!in) {
      err << "housecrash-headless: cannot read script " << shown(scriptName) << "\n";
      return 2;
    }
    if (!parseScript(in, scriptName, script, error)) {
      err << "housecrash-headless: " << error << "\n";
      return 2;
    }
  }

  // Records go to the given folder, or to a fresh one that is removed afterwards.
  fs::path records = options->recordsDir;
  bool temporary = records.empty();
  if (temporary) {
    std::string pattern = (fs::temp_directory_path() / "housecrash-records-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so afterwards the pattern holds
    // the name of the new folder.
    if (!mkdtemp(pattern.data())) {
      err << "housecrash-headless: cannot make a temporary record folder\n";
      return 1;
    }
    records = pattern;
  }

  int status = 0;
  {
    // The enclosing block destroys the game before the temporary folder is removed below, so the
    // game is gone by the time its records are deleted.
    GameConfig config{.dtMs = options->dtMs,
                      .seed = options->seed,
                      .recordsDir = records,
                      .fakeAds = options->ads != AdMode::None,
                      .adShowsFail = options->ads == AdMode::FakeFailing,
                      .architecture = options->arch};
    HeadlessGame game(std::move(config));
    size_t next = 0;
    for (int f = 1; f <= options->frames && status == 0; ++f) {
      // Events are delivered before the frame they name. With events at frames 1, 1 and 3, two go
      // out before frame 1, none before frame 2 and the last before frame 3. The index is kept
      // across frames, so each event is delivered at most once.
      for (; next < script.size() && script[next].frame <= f; ++next) {
        if (!deliver(game, script[next], scriptName, error)) {
          err << "housecrash-headless: " << error << "\n";
          status = 2;
          break;
        }
      }
      if (status) break;
      game.runFrame();
      // Taken after the frame has run: with --dump-every 10 the dumps show the game after frames
      // 10, 20 and so on.
      if (options->dumpEvery > 0 && f % options->dumpEvery == 0) out << game.dump().dump() << "\n";
      // A failed shot does not stop the others of the same frame, but the status it sets ends the
      // run before the next one.
      for (const auto& shot : options->shots)
        if (shot.frame == f && !game.screenshot(shot.file)) {
          err << "housecrash-headless: cannot write screenshot '" << shot.file << "'\n";
          status = 1;
        }
    }
    // Events past the last frame bring a warning, not a failure: the exit status stays 0. Only the
    // first is named, and the sort makes it the earliest.
    if (status == 0 && next < script.size())
      err << "housecrash-headless: warning: " << scriptName << ":" << script[next].line
          << ": frame " << script[next].frame << " is past the last frame (" << options->frames
          << "); not delivered\n";
    if (status == 0 && options->dump) out << game.dump().dump(2) << "\n";
  }
  if (temporary) {
    // With an error code the removal does not throw, and a folder that cannot be removed leaves
    // the exit status as it was.
    std::error_code ec;
    fs::remove_all(records, ec);
  }
  return status;
}

}  // namespace hc::headless
