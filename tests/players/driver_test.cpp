/*
 * Checks the headless player from its two parsers up to whole scripted games. The first tests call
 * parseOptions and parseScript directly; the later ones start the executable through runHeadless
 * and judge its exit status, its output and the files it leaves. The phone and ad tests go through
 * runWalk, which plays the recorded front-end walk plus a few extra script lines and returns the
 * state dumps keyed by frame. A script event takes effect before the dump of its own frame, so an
 * event at frame 877 shows in the dump of 878. Tests that use the walk need HC_SOURCE_DIR to point
 * at the source tree.
 */
#include "players/headless/Driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TempDir.h"

using namespace hc::headless;

// A refused list makes parseOptions return an empty result and leave the reason in error. The rows
// look for a fragment of that reason, so the rest of the wording can change freely. The second
// half checks accepted values and the defaults.
TEST(HeadlessOptions, BadOptionsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--frames"}, "needs a value"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--dt", "0"}, "at least 1"},
      {{"--dt", "3.5"}, "--dt"},
      {{"--seed", "x"}, "--seed"},
      {{"--dump-every", "0"}, "--dump-every"},
      {{"--shot", "12"}, "FRAME:FILE.png"},
      {{"--shot", "0:a.png"}, "FRAME:FILE.png"},
      {{"--shot", "5:"}, "FRAME:FILE.png"},
      {{"--fullscreen"}, "unknown option"},
      {{"--arch"}, "needs a value"},
      {{"--ads", "real"}, "none, fake or fake-failing"},
      {{"--ads"}, "needs a value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseOptions(c.args, error)) << c.args[0];
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  std::string error;
  auto o = parseOptions({"--frames", "90", "--dt", "16", "--seed", "7", "--shot", "30:a.png",
                         "--shot", "60:b.png", "--dump", "--dump-every", "10"},
                        error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 90);
  EXPECT_EQ(o->dtMs, 16);
  EXPECT_EQ(o->seed, 7u);
  // A repeated --shot adds to the list in the order given instead of replacing the one before, so
  // the second entry is frame 60.
  ASSERT_EQ(o->shots.size(), 2u);
  EXPECT_EQ(o->shots[1].frame, 60);
  EXPECT_EQ(o->shots[1].file, "b.png");
  EXPECT_TRUE(o->dump);
  EXPECT_EQ(o->dumpEvery, 10);
  auto defaults = parseOptions({}, error);
  EXPECT_EQ(defaults->dtMs, 33);
  EXPECT_EQ(defaults->arch, "x64");
  EXPECT_EQ(defaults->ads, AdMode::None);
  // Pairs the words that --ads accepts with their modes, each parsed together with --arch to show
  // that the two options don't disturb each other.
  for (auto [word, mode] : {std::pair{"none", AdMode::None}, std::pair{"fake", AdMode::Fake},
                            std::pair{"fake-failing", AdMode::FakeFailing}}) {
    auto phone = parseOptions({"--arch", "ARM", "--ads", word}, error);
    ASSERT_TRUE(phone) << error;
    EXPECT_EQ(phone->arch, "ARM");
    EXPECT_EQ(phone->ads, mode) << word;
  }
}

TEST(HeadlessScript, ParsesEveryVerbInFrameOrder) {
  std::istringstream in(
      "# a comment\n"
      "\n"
      "10 click options_menu_bg/options_menu_key_talk\n"
      "2 key-down 32\r\n"
      "2 key-up 32\n"
      "3 pointer-down 100.5 200\n"
      "3 pointer-up 100.5 200\n"
      "4 press dpad/dpadleft\n"
      "4 release dpad/dpadleft\n"
      "4 over dpad/dpadleft\n"
      "4 out dpad/dpadleft\n"
      "5 activate\n"
      "5 deactivate\n"
      "6 phone-key back\n"
      "6 phone-key menu\n"
      "7 ad-received\n"
      "7 ad-failed\n"
      "7 ad-dismissed\n"
      "7 ad-id\n");
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(parseScript(in, "s.txt", events, error)) << error;
  ASSERT_EQ(events.size(), 17u);
  EXPECT_EQ(events[0].verb, Verb::KeyDown);
  EXPECT_EQ(events[0].keyCode, 32);
  EXPECT_EQ(events[0].line, 4);
  // Events of one frame must keep their order in the file, or a release could come before its
  // press. The fixed indexes below depend on that.
  EXPECT_EQ(events[2].verb, Verb::PointerDown);
  EXPECT_DOUBLE_EQ(events[2].x, 100.5);
  EXPECT_EQ(events[4].path, "dpad/dpadleft");
  EXPECT_EQ(events[11].phoneKey, hc::PhoneKey::Menu);
  EXPECT_EQ(events[12].verb, Verb::AdReceived);
  EXPECT_EQ(events[13].verb, Verb::AdFailed);
  EXPECT_EQ(events[14].verb, Verb::AdDismissed);
  EXPECT_EQ(events[15].verb, Verb::AdId);
  EXPECT_EQ(events.back().verb, Verb::Click);  // frame 10 sorts last
  EXPECT_EQ(events.back().line, 3);
}

// The first two rows check the "name:line:" prefix, the others the reason. Frame 0 is refused
// because frames count from 1, and "nan" is refused although a floating-point parser may accept it
// as a number.
TEST(HeadlessScript, BadLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"1 key-down 32\nx key-down 32\n", "s.txt:2:"},
      {"0 activate\n", "s.txt:1:"},
      {"3\n", "missing verb"},
      {"3 jump\n", "unknown verb 'jump'"},
      {"3 key-down\n", "takes one key code"},
      {"3 key-down space\n", "key code"},
      {"3 press\n", "one instance path"},
      {"3 press a b\n", "one instance path"},
      {"3 pointer-down 10\n", "X and Y"},
      {"3 pointer-down 10 nan\n", "numbers"},
      {"3 activate now\n", "no arguments"},
      {"3 phone-key home\n", "back or menu"},
      {"3 ad-dismissed now\n", "no arguments"},
      {"3 ad\n", "unknown verb 'ad'"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_FALSE(parseScript(in, "s.txt", events, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
  }
}

namespace {

// What one run left behind: the exit status, or -1 if the process did not exit normally, and
// standard output and standard error mixed in one string.
struct CliRun {
  int status;
  std::string out;
};

// Runs the real executable, as the checks outside the unit tests do (through
// the emulator in a cross build).
CliRun runHeadless(const std::string& args, const std::string& environment = "") {
  // The line goes through the shell. That is why environment can stand in front as an assignment
  // such as HC_TRACE=save,records, and why a caller writes '' to pass an empty argument. An
  // argument containing spaces would need its own quotes.
  std::string cmd =
      environment + " " + std::string(HC_HEADLESS_RUNNER) + HC_HEADLESS_EXE + " " + args + " 2>&1";
  CliRun r{0, {}};
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // The output has been read to its end by now, so the child is not cut off by the closing of the
  // pipe. pclose returns a wait status, from which the exit code still has to be extracted.
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

}  // namespace

TEST(HeadlessDriver, DumpHoldsTheContractFields) {
  // No --dt is given, so the default step of 33 ms applies and the clock must read 150 * 33 =
  // 4950.
  CliRun r = runHeadless("--frames 150 --dump");
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["frame"], 150);
  EXPECT_EQ(j["clock"], 150 * 33);
  EXPECT_EQ(j["gGame_Status"], "Frontend");
  EXPECT_EQ(j["mainFrame"], 3);
  EXPECT_EQ(j["mainLabel"], "TitleScreen");
  EXPECT_TRUE(j["pFrontend_Status"].is_string());
  // These fields only have to be present; their values are not fixed here.
  for (const char* field :
       {"gTimeinterval", "pKeyErrorCorrectionValueList", "SpaceBar_Down", "pMouseActions",
        "pAudioOn", "pActiveLevel", "voice", "audio_icon", "quit_popup"})
    EXPECT_TRUE(j.contains(field)) << field;
  EXPECT_EQ(j["pPausePreviousState"], "Frontend");
  EXPECT_EQ(j["adBanner"], "none");
}

TEST(HeadlessDriver, ScriptKeysReachTheGameAndDumpEveryPrintsLines) {
  hc::test::TempDir dir;
  auto script = dir.path / "keys.txt";
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the player is started to read it.
  std::ofstream(script) << "2 key-down 37\n4 key-up 37\n";
  CliRun r = runHeadless("--frames 6 --dump-every 2 --script " + script.string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> dumps;
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  // Six frames with a dump every second one give the frames 2, 4 and 6. The key goes down on frame
  // 2 and up on frame 4, and both dumps already show the change.
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["frame"], 2);
  EXPECT_EQ(dumps[0]["arrowLeft"], true);
  EXPECT_EQ(dumps[1]["arrowLeft"], false);
}

TEST(HeadlessDriver, BadInputExitsWithStatusTwo) {
  hc::test::TempDir dir;
  auto bad = dir.path / "bad.txt";
  std::ofstream(bad) << "1 key-down 32\n2 wiggle\n";
  // This script parses, so its error comes up only when frame 2 looks for the clip. Its row
  // therefore asks for 5 frames, enough to get there, and expects the script line (1) in the
  // message, not the frame.
  auto missing = dir.path / "missing.txt";
  std::ofstream(missing) << "2 press no_such_clip\n";
  auto huge = dir.path / "huge.txt";
  // 100000 sevens and an x make one word of 100001 characters. The message has to give that length
  // instead of the word itself, or the output would break the size limit checked below.
  std::ofstream(huge) << "1 key-down " << std::string(100000, '7') << "x\n";
  auto notFolder = dir.path / "records-file";
  std::ofstream(notFolder) << "{}";
  struct Case {
    std::string args;
    const char* says;
  } cases[] = {
      {"--frames x", "--frames"},
      {"--bogus", "unknown option"},
      {"--script " + bad.string(), "bad.txt:2:"},
      {"--script " + (dir.path / "absent.txt").string(), "cannot read script"},
      {"--frames 5 --script " + missing.string(), "missing.txt:1: no instance 'no_such_clip'"},
      {"--script " + dir.path.string(), "a folder"},
      {"--script " + bad.string() + "/", "a folder"},
      {"--script ''", "--script needs a file"},
      {"--records ''", "--records needs a folder"},
      {"--records " + notFolder.string(), "--records needs a folder"},
      {"--script " + huge.string(), "(100001 characters)"},
  };
  for (const Case& c : cases) {
    CliRun r = runHeadless(c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out.substr(0, 500);
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out.substr(0, 500);
    // One short line and the usage at most, whatever the input held.
    EXPECT_LT(r.out.size(), 1000u) << c.args;
  }
}

TEST(HeadlessDriver, TraceChannelsComeFromHcTrace) {
  hc::test::TempDir dir;
  std::ofstream(dir.path / "HousecrashSave.json") << "{ torn";
  const std::string args = "--frames 130 --records " + dir.path.string();
  CliRun quiet = runHeadless(args);
  ASSERT_EQ(quiet.status, 0) << quiet.out;
  EXPECT_EQ(quiet.out.find("unreadable"), std::string::npos) << quiet.out;
  // Written again so that the traced run meets the same torn record, whatever the first run left
  // in its place. Both runs must end with status 0: an unreadable record is reported on its trace
  // channel and does not stop the game.
  std::ofstream(dir.path / "HousecrashSave.json") << "{ torn";
  CliRun traced = runHeadless(args, "HC_TRACE=save,records");
  ASSERT_EQ(traced.status, 0) << traced.out;
  EXPECT_NE(traced.out.find("'HousecrashSave' is unreadable"), std::string::npos) << traced.out;
}

TEST(HeadlessDriver, WritesScreenshotsAndKeepsRecordsWhereAsked) {
  hc::test::TempDir dir;
  auto shot = dir.path / "title.png";
  // The rec folder does not exist yet, so the run has to create it. The screenshot is asked for on
  // the very last frame, which must still be written.
  CliRun r = runHeadless("--frames 130 --records " + (dir.path / "rec").string() +
                         " --shot 130:" + shot.string());
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_TRUE(std::filesystem::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file begins with a byte that is not text, followed by the letters PNG, so the comparison
  // starts at the second byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path / "rec"));
}

// The whole scripted front-end walk, from the loader through the Hallway's
// door into Room1 and back: one seed replays it exactly, frame by frame, and
// another seed gives another run.
TEST(HeadlessDriver, SameSeedAndScriptGiveTheSameRun) {
  const char* source = std::getenv("HC_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const auto script = std::filesystem::path(source) / "tests/game/data/frontend_walk.script";
  ASSERT_TRUE(std::filesystem::exists(script)) << script;
  auto walk = [&](int seed) {
    return runHeadless("--frames 900 --dump-every 10 --seed " + std::to_string(seed) +
                       " --script " + script.string());
  };
  CliRun a = walk(9);
  CliRun b = walk(9);
  CliRun other = walk(10);
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(other.status, 0) << other.out;
  std::istringstream lines(a.out);
  std::string line, last;
  int count = 0;
  for (; std::getline(lines, line); ++count) last = line;
  // 900 frames with a dump every 10 give 90 lines. Standard error is mixed into the output, so a
  // stray warning would change this count too.
  ASSERT_EQ(count, 90);
  // The walk really got somewhere: back in the Hallway on the board.
  auto end = nlohmann::json::parse(last);
  EXPECT_EQ(end["gGame_Status"], "GameMap");
  EXPECT_EQ(end["pActiveLevel"], "Hallway");
  // The whole outputs are compared as text, so a difference in a single dumped value on one frame
  // is enough to tell two runs apart.
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, other.out);
}

// ----- The phone paths, scripted ---------------------------------------------------------------

namespace {

// The dumps of one run by frame number: the front end's scripted walk (title,
// new game, into Room1 and back to the Hallway by frame 850) and then `extra`,
// a dump every second frame. Warnings about lines past the last frame are
// left out.
std::map<int, nlohmann::json> runWalk(const std::string& args, const std::string& extra,
                                      int frames) {
  // Callers must ask for even frames that were run: operator[] on a missing frame would quietly
  // insert a null dump. EXPECT is used in this function because the ASSERT macros need a function
  // that returns void.
  std::map<int, nlohmann::json> dumps;
  const char* source = std::getenv("HC_SOURCE_DIR");
  EXPECT_NE(source, nullptr);
  if (!source) return dumps;
  std::ifstream walk(std::filesystem::path(source) / "tests/game/data/frontend_walk.script");
  EXPECT_TRUE(walk);
  hc::test::TempDir dir;
  auto script = dir.path / "walk.txt";
  // The extra lines simply follow the walk and need not be in frame order, as parseScript sorts
  // the events by frame. dir must live until the run is over, since its folder holds this script.
  std::ofstream(script) << walk.rdbuf() << extra;
  CliRun r = runHeadless(args + " --frames " + std::to_string(frames) +
                         " --dump-every 2 --script " + script.string());
  EXPECT_EQ(r.status, 0) << r.out;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    // A dump is a line that starts with a brace; other lines are the warnings that arrive through
    // standard error.
    if (line.empty() || line[0] != '{') continue;
    auto j = nlohmann::json::parse(line);
    const int frame = j["frame"];
    dumps[frame] = std::move(j);
  }
  // One dump for each even frame, so a run of 888 frames must give 444. Fewer would mean that the
  // run ended early or a dump was lost.
  EXPECT_EQ(dumps.size(), static_cast<size_t>(frames / 2));
  return dumps;
}

// Walks up into the Hallway's door again: Room1 once more from frame 910.
constexpr const char* kBackIntoRoom1 = "870 key-down 38\n890 key-up 38\n";

}  // namespace

TEST(PhoneScript, DeactivatePausesPlayAndActivateResumesItOnArmOnly) {
  // Walking up to the door when the app goes to the background; a stray
  // activation before it must not disturb play.
  const std::string extra =
      std::string(kBackIntoRoom1) + "865 activate\n877 deactivate\n885 activate\n";
  // The same script runs on both architectures. On x64 the activation events must change nothing,
  // so its expectations are those of undisturbed play.
  for (const char* arch : {"ARM", "x64"}) {
    SCOPED_TRACE(arch);
    const bool phone = std::string(arch) == "ARM";
    auto d = runWalk(std::string("--arch ") + arch, extra, 888);
    ASSERT_EQ(d[866]["gGame_Status"], "GameMap");
    ASSERT_EQ(d[876]["gGame_Status"], "GameMap");
    ASSERT_LT(d[876]["player"]["pWorldZ"], d[866]["player"]["pWorldZ"]);  // walking
    // The pause begins at 877 and ends at 885, so the dumps from 878 to 884 lie inside it.
    for (int f = 878; f <= 884; f += 2) {
      SCOPED_TRACE(f);
      EXPECT_EQ(d[f]["gGame_Status"], phone ? "Pause" : "GameMap");
      EXPECT_EQ(d[f]["music"]["volume"], phone ? 0 : 0.5);
      EXPECT_EQ(d[f]["voice"]["volume"], phone ? 0 : 1);
      EXPECT_EQ(d[f]["audio_icon"], phone ? 2 : 1);
      // The pause silences the sound through the volumes and the icon but leaves the player's own
      // setting on, so that resuming can bring the sound back.
      EXPECT_TRUE(d[f]["pAudioOn"]);
    }
    EXPECT_EQ(d[884]["pPausePreviousState"], phone ? "GameMap" : "Frontend");
    if (!phone) continue;
    // Compares the first and the last paused dump whole: one step of movement or one tick of
    // patience during the pause would show as a difference.
    for (const char* still : {"player", "companion", "guests", "pZevavavisPatience"})
      EXPECT_EQ(d[884][still], d[878][still]) << still;
    EXPECT_EQ(d[886]["gGame_Status"], "GameMap");
    EXPECT_EQ(d[886]["music"]["volume"], 0.5);
    EXPECT_EQ(d[886]["audio_icon"], 1);
    // On from where it stood: a step further up, not a jump.
    double before = d[884]["player"]["pWorldZ"], after = d[886]["player"]["pWorldZ"];
    EXPECT_LT(after, before);
    EXPECT_GT(after, before - 20);
  }
}

TEST(PhoneScript, PausedDuringARoomFadeTheFadeWaitsAndGoesOn) {
  // A pause and resume in play, a stray second activation once the fade-out
  // into Room1 has begun, then a pause and resume during that fade.
  const std::string extra = std::string(kBackIntoRoom1) +
                            "861 deactivate\n863 activate\n891 activate\n893 deactivate\n"
                            "901 activate\n";
  // The early pause at 861 matters because it leaves "GameMap" as the state remembered for
  // resuming. If the stray activation at 891 restored that state without a pause to end, frame 892
  // would read "GameMap" and the fade would be lost.
  auto d = runWalk("--arch ARM", extra, 960);
  ASSERT_EQ(d[890]["pFrontend_Status"], "FadeOut");
  EXPECT_EQ(d[892]["gGame_Status"], "Frontend");
  EXPECT_GT(d[892]["black_screen"]["alpha"], d[890]["black_screen"]["alpha"]);
  // Strictly between 0 and 1 shows that the pause caught the fade halfway. A fade that had not
  // begun or was already complete would stand still anyway and prove nothing.
  const double alpha = d[894]["black_screen"]["alpha"];
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
  for (int f = 894; f <= 900; f += 2) {
    SCOPED_TRACE(f);
    EXPECT_EQ(d[f]["gGame_Status"], "Pause");
    EXPECT_EQ(d[f]["pPausePreviousState"], "Frontend");
    EXPECT_EQ(d[f]["pFrontend_Status"], "FadeOut");
    EXPECT_EQ(d[f]["black_screen"]["alpha"], alpha);
  }
  EXPECT_EQ(d[902]["gGame_Status"], "Frontend");
  EXPECT_GT(d[902]["black_screen"]["alpha"], alpha);
  EXPECT_EQ(d[904]["gGame_Status"], "Frontend");
  EXPECT_GT(d[904]["black_screen"]["alpha"], d[902]["black_screen"]["alpha"]);
  EXPECT_EQ(d[960]["gGame_Status"], "GameMap");
  EXPECT_EQ(d[960]["pActiveLevel"], "Room1");
  EXPECT_EQ(d[960]["black_screen"]["x"], 800);
}

// The keys are sent on odd frames, Back first and Menu two frames later, and each is judged by the
// dump that follows it. Neither may change the game's status or request an exit.
TEST(PhoneScript, MenuShowsTheQuitPromptOnTheBoardAndBackDoesNothing) {
  struct Case {
    const char* what;
    const char* arch;
    const char* extra;
    int frames;
    nlohmann::json promptAfterBack, promptAfterMenu;  // null: no prompt on the frame
  } cases[] = {
      {"board", "ARM", "851 phone-key back\n853 phone-key menu\n", 856, false, true},
      {"title", "ARM", "125 phone-key back\n127 phone-key menu\n", 130, nullptr, nullptr},
      {"board, not a phone", "x64", "851 phone-key back\n853 phone-key menu\n", 856, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = runWalk(std::string("--arch ") + c.arch, c.extra, c.frames);
    // The run length tells the title case from the board cases. A Back key at 125 shows in dump
    // 126, one at 851 in dump 852, and the Menu key's dump comes 2 frames later.
    const int back = c.frames == 130 ? 126 : 852, menu = back + 2;
    const std::string status = d[back - 2]["gGame_Status"];
    EXPECT_EQ(d[back]["quit_popup"], c.promptAfterBack);
    EXPECT_EQ(d[menu]["quit_popup"], c.promptAfterMenu);
    for (int f : {back, menu}) {
      EXPECT_EQ(d[f]["gGame_Status"], status);
      EXPECT_FALSE(d[f]["exitRequested"]);
    }
  }
}

// The countdown stands at 1 before the fifth entry, and that entry sets it back to 20. The break
// must last until the ad is dismissed, fails or runs into the time limit, and then the room fades
// in as usual.
TEST(AdScript, TheFifthRoomEntryOfANewGameBreaksForAnInterstitial) {
  // Back into Room1 (third entry), the Hallway (fourth), Room1 (fifth).
  const std::string walk = std::string(kBackIntoRoom1) +
                           "940 key-down 40\n960 key-up 40\n1010 key-down 38\n1030 key-up 38\n";
  struct Case {
    const char* what;
    const char* ads;
    const char* extra;
    int frames;
    // Clock times are the frame number times 33 ms, so the entry at frame 1048 falls on 34584 ms.
    int breakEndsAt;   // "Intermission" from the room entry at frame 1048 until then
    bool activeAfter;  // ads still active
  } cases[] = {
      {"dismissed", "fake", "1061 ad-dismissed\n", 1100, 1061, true},
      {"failed while showing", "fake", "1061 ad-failed\n", 1100, 1061, false},
      // Shown at 34584 ms: frame 1351 is 9999 ms later, frame 1352 10032 ms.
      {"never closed: 10 s at most", "fake", "", 1400, 1352, true},
      {"cannot show", "fake-failing", "", 1100, 1048, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = runWalk(std::string("--ads ") + c.ads, walk + c.extra, c.frames);
    EXPECT_EQ(d[1040]["pIntermission_Countdown"], 1);
    EXPECT_EQ(d[1048]["pActiveLevel"], "Room1");
    EXPECT_EQ(d[1048]["pIntermission_Countdown"], 20);
    // For the ad that cannot show, the break ends on the frame it would begin, so this loop does
    // not run and the fade-in is expected at 1048 itself.
    for (int f = 1048; f < c.breakEndsAt; f += 2)
      EXPECT_EQ(d[f]["pFrontend_Status"], "Intermission") << f;
    // Dumps exist for even frames only: an end at 1061 is read from 1062, while 1352 stays as it
    // is.
    const int after = c.breakEndsAt + c.breakEndsAt % 2;  // the first dump from then on
    EXPECT_EQ(d[after]["pFrontend_Status"], "FadeInRoom");
    const auto& end = d[c.frames];
    EXPECT_EQ(end["gGame_Status"], "GameMap");
    EXPECT_EQ(end["pActiveLevel"], "Room1");
    // An ad that fails while showing switches ads off, and the banner goes with them. One that
    // could not be shown at all leaves them active, as does one that was dismissed or timed out.
    EXPECT_EQ(end["pAdMobActive"], c.activeAfter);
    EXPECT_EQ(end["adBanner"], c.activeAfter ? "shown" : "none");
  }
}

TEST(AdScript, TheBannerHidesUnderAChatBubbleAndShowsAfterIt) {
  // In Room1 again the banner shows; Phil's TALK line covers play, then closes.
  const std::string extra = std::string(kBackIntoRoom1) +
                            "940 key-down 39\n960 key-up 39\n960 key-down 38\n968 key-up 38\n"
                            "985 press options_menu_bg/options_menu_key_talk\n"
                            "986 release options_menu_bg/options_menu_key_talk\n"
                            "1010 press ui_chat_bubble\n1011 release ui_chat_bubble\n"
                            "1030 press ui_chat_bubble\n1031 release ui_chat_bubble\n"
                            "1050 press ui_chat_bubble\n1051 release ui_chat_bubble\n"
                            "1070 press ui_chat_bubble\n1071 release ui_chat_bubble\n";
  // The talk key is released at 986, and four taps on the bubble follow at 1010, 1030, 1050 and
  // 1070. The last tap is released at 1071, so the dump of 1070 must still have the banner hidden.
  auto d = runWalk("--ads fake", extra, 1100);
  EXPECT_EQ(d[2]["adBanner"], "none");  // nothing before the board
  EXPECT_EQ(d[934]["pActiveLevel"], "Room1");
  EXPECT_EQ(d[934]["adBanner"], "shown");
  // Still shown just before the talk key is pressed at 985, so the hiding seen at 990 comes from
  // the bubble and not from the walk through the room.
  EXPECT_EQ(d[980]["adBanner"], "shown");
  EXPECT_NE(d[990]["UIChatBubbleState"], "1");
  EXPECT_EQ(d[990]["adBanner"], "hidden");
  EXPECT_EQ(d[1070]["adBanner"], "hidden");
  EXPECT_EQ(d[1100]["UIChatBubbleState"], "1");
  EXPECT_EQ(d[1100]["adBanner"], "shown");
}
