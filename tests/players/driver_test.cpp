#include "players/headless/Driver.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TempDir.h"

using namespace hc::headless;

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
  ASSERT_EQ(o->shots.size(), 2u);
  EXPECT_EQ(o->shots[1].frame, 60);
  EXPECT_EQ(o->shots[1].file, "b.png");
  EXPECT_TRUE(o->dump);
  EXPECT_EQ(o->dumpEvery, 10);
  EXPECT_EQ(parseOptions({}, error)->dtMs, 33);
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
      "6 phone-key menu\n");
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(parseScript(in, "s.txt", events, error)) << error;
  ASSERT_EQ(events.size(), 13u);
  EXPECT_EQ(events[0].verb, Verb::KeyDown);
  EXPECT_EQ(events[0].keyCode, 32);
  EXPECT_EQ(events[0].line, 4);
  EXPECT_EQ(events[2].verb, Verb::PointerDown);
  EXPECT_DOUBLE_EQ(events[2].x, 100.5);
  EXPECT_EQ(events[4].path, "dpad/dpadleft");
  EXPECT_EQ(events[11].phoneKey, hc::PhoneKey::Menu);
  EXPECT_EQ(events.back().verb, Verb::Click);  // frame 10 sorts last
  EXPECT_EQ(events.back().line, 3);
}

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

struct CliRun {
  int status;
  std::string out;
};

// Runs the real executable, as the checks outside the unit tests do.
CliRun runHeadless(const std::string& args, const std::string& environment = "") {
  std::string cmd = environment + " " + std::string(HC_HEADLESS_EXE) + " " + args + " 2>&1";
  CliRun r{0, {}};
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

}  // namespace

TEST(HeadlessDriver, DumpHoldsTheContractFields) {
  CliRun r = runHeadless("--frames 150 --dump");
  ASSERT_EQ(r.status, 0) << r.out;
  auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["frame"], 150);
  EXPECT_EQ(j["clock"], 150 * 33);
  EXPECT_EQ(j["gGame_Status"], "Frontend");
  EXPECT_EQ(j["mainFrame"], 3);
  EXPECT_EQ(j["mainLabel"], "TitleScreen");
  EXPECT_TRUE(j["pFrontend_Status"].is_string());
  for (const char* field : {"gTimeinterval", "pKeyErrorCorrectionValueList", "SpaceBar_Down",
                            "pMouseActions", "pAudioOn", "pActiveLevel"})
    EXPECT_TRUE(j.contains(field)) << field;
}

TEST(HeadlessDriver, ScriptKeysReachTheGameAndDumpEveryPrintsLines) {
  hc::test::TempDir dir;
  auto script = dir.path / "keys.txt";
  std::ofstream(script) << "2 key-down 37\n4 key-up 37\n";
  CliRun r = runHeadless("--frames 6 --dump-every 2 --script " + script.string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> dumps;
  for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["frame"], 2);
  EXPECT_EQ(dumps[0]["arrowLeft"], true);
  EXPECT_EQ(dumps[1]["arrowLeft"], false);
}

TEST(HeadlessDriver, BadInputExitsWithStatusTwo) {
  hc::test::TempDir dir;
  auto bad = dir.path / "bad.txt";
  std::ofstream(bad) << "1 key-down 32\n2 wiggle\n";
  auto missing = dir.path / "missing.txt";
  std::ofstream(missing) << "2 press no_such_clip\n";
  auto huge = dir.path / "huge.txt";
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
  std::ofstream(dir.path / "HousecrashSave.json") << "{ torn";
  CliRun traced = runHeadless(args, "HC_TRACE=save,records");
  ASSERT_EQ(traced.status, 0) << traced.out;
  EXPECT_NE(traced.out.find("'HousecrashSave' is unreadable"), std::string::npos) << traced.out;
}

TEST(HeadlessDriver, WritesScreenshotsAndKeepsRecordsWhereAsked) {
  hc::test::TempDir dir;
  auto shot = dir.path / "title.png";
  CliRun r = runHeadless("--frames 130 --records " + (dir.path / "rec").string() +
                         " --shot 130:" + shot.string());
  ASSERT_EQ(r.status, 0) << r.out;
  ASSERT_TRUE(std::filesystem::exists(shot));
  std::ifstream png(shot, std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path / "rec"));
}

TEST(HeadlessDriver, SameSeedAndScriptGiveTheSameRun) {
  CliRun a = runHeadless("--frames 40 --seed 9 --dump");
  CliRun b = runHeadless("--frames 40 --seed 9 --dump");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
}
