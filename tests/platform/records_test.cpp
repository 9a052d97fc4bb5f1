#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/FileRecordBackend.h"
#include "platform/RecordStore.h"
#include "support/TempDir.h"

using namespace hc;
namespace fs = std::filesystem;
using hc::test::TempDir;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

}  // namespace

TEST(FileRecords, NestedValuesSurviveARestart) {
  TempDir dir;
  nlohmann::json saved = {
      {"pEntity_RegistryList", {{"eid200", {{"StateID", "2"}, {"Room", "Room1"}}}}},
      {"count", 49},
      {"big", 4294967295LL},
      {"negative", -17},
      {"third", 1.0 / 3.0},
      {"tiny", 5e-324},
      {"flag", true},
      {"text", "Zevavavi's \"patience\" \u00e9 ^ line"},
      {"rows", {{1, 500, 0, 450, "Generic04", "dncdr", "Room1"}}},
  };
  {
    FileRecordBackend files(dir.path);
    RecordStore store(files);
    auto& rec = store.getLocal("HousecrashSave");
    EXPECT_EQ(rec.size(), 0u);
    rec.data = saved;
    EXPECT_TRUE(rec.flush());
    EXPECT_GT(rec.size(), 0u);
  }
  FileRecordBackend files(dir.path);
  RecordStore store(files);
  auto& rec = store.getLocal("HousecrashSave");
  EXPECT_EQ(rec.data, saved);
  EXPECT_EQ(rec.data["third"].get<double>(), 1.0 / 3.0);  // full precision
  EXPECT_TRUE(rec.data["count"].is_number_integer());
  EXPECT_EQ(&store.getLocal("HousecrashSave"), &rec);  // read once, then shared
}

TEST(FileRecords, UnreadableTextReadsAsNoDataAndIsKeptAside) {
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"garbage", "\x01\x02 not json at all"},
      {"torn write", R"({"pAchievementObjList": {"KitchenNightm)"},
      {"not an object", "[1, 2, 3]"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.path / "HousecrashAchievements.json", c.text);
    FileRecordBackend files(dir.path);
    RecordStore store(files);
    auto& rec = store.getLocal("HousecrashAchievements");
    EXPECT_TRUE(rec.data.empty()) << c.what;
    EXPECT_EQ(rec.size(), 0u) << c.what;
    // The bad text is moved aside, never deleted, and a new save cannot overwrite it.
    fs::path aside = dir.path / "HousecrashAchievements.json.unreadable-1";
    ASSERT_TRUE(fs::exists(aside)) << c.what;
    EXPECT_EQ(readFile(aside), c.text) << c.what;
    rec.data["x"] = 1;
    EXPECT_TRUE(rec.flush());
    files.waitIdle();
    EXPECT_EQ(readFile(aside), c.text) << c.what;
    EXPECT_EQ(nlohmann::json::parse(readFile(dir.path / "HousecrashAchievements.json")),
              nlohmann::json({{"x", 1}}));
  }
}

TEST(FileRecords, FlushFailureIsReportedAndOldRecordSurvives) {
  TempDir dir;
  fs::path folder = dir.path / "records";
  {
    FileRecordBackend files(folder);
    RecordStore store(files);
    auto& rec = store.getLocal("ChatterburgMMOFreeCode");
    rec.data["pChatterburgPromoCode"] = "Ab3dEf7hJk";
    ASSERT_TRUE(rec.flush());
  }
  // The folder vanishes and a file takes its name: nothing can be written.
  fs::path kept = dir.path / "kept";
  fs::rename(folder, kept);
  writeFile(folder, "in the way");
  FileRecordBackend files(folder);
  RecordStore store(files);
  auto& rec = store.getLocal("ChatterburgMMOFreeCode");
  rec.data["pChatterburgPromoCode"] = "zzzzzzzzzz";
  EXPECT_FALSE(rec.flush());
  EXPECT_EQ(nlohmann::json::parse(
                readFile(kept / "ChatterburgMMOFreeCode.json"))["pChatterburgPromoCode"],
            "Ab3dEf7hJk");
}

TEST(FileRecords, ClearRemovesAndNamesCannotLeaveTheFolder) {
  TempDir dir;
  FileRecordBackend files(dir.path);
  RecordStore store(files);
  auto& rec = store.getLocal("HousecrashSave");
  rec.data["pActiveLevel"] = "Kitchen";
  ASSERT_TRUE(rec.flush());
  rec.clear();
  files.waitIdle();
  EXPECT_TRUE(rec.data.empty());
  EXPECT_FALSE(fs::exists(dir.path / "HousecrashSave.json"));
  // No temporary files are left behind either.
  EXPECT_TRUE(fs::is_empty(dir.path));

  EXPECT_FALSE(files.store("../escape", "{}"));
  EXPECT_FALSE(files.store("a/b", "{}"));
  EXPECT_FALSE(files.load("../etc/passwd").has_value());
}

TEST(FileRecords, LaterFlushWinsEvenWhileEarlierOnesArePending) {
  TempDir dir;
  FileRecordBackend files(dir.path);
  RecordStore store(files);
  auto& rec = store.getLocal("HousecrashSave");
  for (int i = 0; i < 50; ++i) {
    rec.data["n"] = i;
    ASSERT_TRUE(rec.flush());
  }
  EXPECT_EQ(nlohmann::json::parse(*files.load("HousecrashSave"))["n"], 49);
}

TEST(MemoryRecords, FailedStoreReportsFalse) {
  MemoryRecordBackend mem;
  RecordStore store(mem);
  auto& rec = store.getLocal("HousecrashSave");
  rec.data["a"] = 1;
  mem.failStores = true;
  EXPECT_FALSE(rec.flush());
  EXPECT_TRUE(mem.texts.empty());
}
