/*
 * Checks how JSON records are kept as files in a folder, including bad files, failed writes and
 * writes still waiting. A test builds a FileRecordBackend on a fresh TempDir and a RecordStore
 * over it. getLocal reads a record, the test edits its data in memory, and flush hands the text to
 * the backend. A successful flush may still be waiting for its final file, so tests call waitIdle,
 * or let the backend go out of scope, before they look at the folder. The store refers to the
 * backend and is therefore declared after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileRecordBackend.h"
#include "platform/RecordStore.h"
#include "support/TempDir.h"

using namespace hc;
namespace fs = std::filesystem;
using hc::test::TempDir;

namespace {

std::string readFile(const fs::path& p) {
  // Binary mode keeps the bytes as they are, since tests compare them exactly. A file that can't
  // be opened reads as an empty string.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is in the file before a
  // backend is created.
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
    // The inner block plays the first run of the program. Its store and backend are gone before
    // the second pair is made, so the values compared below can only come from the folder.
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
  // The JSON library treats 49 and 49.0 as equal, so the comparison of the whole record would miss
  // an integer that came back as a floating-point number.
  EXPECT_TRUE(rec.data["count"].is_number_integer());
  EXPECT_EQ(&store.getLocal("HousecrashSave"), &rec);  // read once, then shared
}

// Each text fails in its own way: not JSON at all, JSON cut off in the middle, valid JSON whose
// top level is an array, and no bytes. All four must end as an empty record that can be used and
// saved again.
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
    // flush can return before the new file is in place, so the folder is read only after the queue
    // has drained.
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
    // The block ends before the rename, so the first save has reached the folder by the time it is
    // moved away.
    FileRecordBackend files(folder);
    RecordStore store(files);
    auto& rec = store.getLocal("ChatterburgMMOFreeCode");
    rec.data["pChatterburgPromoCode"] = "Ab3dEf7hJk";
    ASSERT_TRUE(rec.flush());
  }
  // The folder vanishes and a file takes its name: nothing can be written.
  fs::path kept = dir.path / "kept";
  fs::rename(folder, kept);
  // With a regular file at the folder's path, no record file can be created below it, whoever runs
  // the test.
  writeFile(folder, "in the way");
  FileRecordBackend files(folder);
  RecordStore store(files);
  auto& rec = store.getLocal("ChatterburgMMOFreeCode");
  rec.data["pChatterburgPromoCode"] = "zzzzzzzzzz";
  EXPECT_FALSE(rec.flush());
  // The earlier save is read from the renamed folder and must still hold its first value.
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
  // The flush above may still be waiting when clear is called. Once the queue is idle, neither the
  // record nor its temporary file may remain.
  files.waitIdle();
  EXPECT_TRUE(rec.data.empty());
  EXPECT_FALSE(fs::exists(dir.path / "HousecrashSave.json"));
  // No temporary files are left behind either.
  EXPECT_TRUE(fs::is_empty(dir.path));

  // Record names become file names, so a name with a path separator is refused on store and on
  // load instead of reaching another folder.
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
  // Loads without waitIdle on purpose: the newest flushed text has to be returned even if its
  // write has not finished.
  EXPECT_EQ(nlohmann::json::parse(*files.load("HousecrashSave"))["n"], 49);
}

TEST(MemoryRecords, FailedStoreReportsFalse) {
  MemoryRecordBackend mem;
  RecordStore store(mem);
  auto& rec = store.getLocal("HousecrashSave");
  rec.data["a"] = 1;
  // Set after getLocal, so only the store fails. flush must pass that on, and no text may have
  // been kept.
  mem.failStores = true;
  EXPECT_FALSE(rec.flush());
  EXPECT_TRUE(mem.texts.empty());
}

namespace {

// "[[[...]]]" nested `depth` levels inside the record's object.
std::string Nested(const char* key, int depth) {
  // Nested("a", 2) gives {"a": [[]]}, which is three levels deep counting the object.
  return std::string("{\"") + key + "\": " + std::string(depth, '[') + std::string(depth, ']') +
         "}";
}

bool KeptAside(const fs::path& folder, const std::string& file) {
  return fs::exists(folder / (file + ".unreadable-1"));
}

}  // namespace

// Both limits are tested on either side. An object around kMaxRecordDepth - 1 arrays is exactly at
// the depth limit. For the size, {"a": " and the closing "} take 7 + 2 = 9 bytes, so
// kMaxRecordBytes - 9 filler characters make a text of exactly kMaxRecordBytes.
TEST(FileRecords, TooDeepOrTooLargeIsUnreadableAndKeptAside) {
  struct Case {
    const char* what;
    const char* record;
    std::string text;
    bool readable;
  } cases[] = {
      {"a save nested 100,000 deep", "HousecrashSave", Nested("pTutorialValueList", 100000), false},
      {"a code nested 100,000 deep", "ChatterburgMMOFreeCode",
       Nested("pChatterburgPromoCode", 100000), false},
      {"achievements with a deep value", "HousecrashAchievements", Nested("other", 5000), false},
      // The record's object is the first level.
      {"at the depth limit", "HousecrashSave", Nested("a", kMaxRecordDepth - 1), true},
      {"one past it", "HousecrashSave", Nested("a", kMaxRecordDepth), false},
      {"at the size limit", "HousecrashSave",
       "{\"a\": \"" + std::string(kMaxRecordBytes - 9, 'x') + "\"}", true},
      {"a byte over it", "HousecrashSave",
       "{\"a\": \"" + std::string(kMaxRecordBytes - 8, 'x') + "\"}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string file = std::string(c.record) + ".json";
    writeFile(dir.path / file, c.text);
    FileRecordBackend files(dir.path);
    RecordStore store(files);
    SharedRecord& rec = store.getLocal(c.record);
    EXPECT_EQ(rec.size() > 0, c.readable);
    EXPECT_EQ(KeptAside(dir.path, file), !c.readable);
    if (c.readable) {
      // After a read, size() is the length of the text in the file, including the space after the
      // colon that a flush would not write.
      EXPECT_EQ(rec.size(), c.text.size());
    }
    // What the game does next with the record: write it, as at the first unlock.
    rec.data["pAchievementObjList"] = {{"FirstStrike", true}};
    // This must work for the unreadable cases too, since the bad file has been moved out of the
    // way.
    EXPECT_TRUE(rec.flush());
  }
}

TEST(FileRecords, ARecordThatCannotBeOpenedIsNeverWrittenOver) {
  TempDir dir;
  // A link to itself: open() fails with ELOOP even for root, as it fails with
  // EACCES for a file the user may not read.
  fs::create_symlink("HousecrashSave.json", dir.path / "HousecrashSave.json");
  writeFile(dir.path / "HousecrashAchievements.json", R"({"pAchievementObjList": {"A": true}})");
  // Declared outside the block because the callback writes to it by reference and it is checked
  // after the backend is gone.
  std::vector<std::string> told;
  {
    FileRecordBackend files(dir.path);
    // Set before the first getLocal, which is when the failed read happens. The name arrives as a
    // view and is copied into a string.
    files.onReadFailure = [&](std::string_view name, std::string_view) { told.emplace_back(name); };
    RecordStore store(files);
    SharedRecord& save = store.getLocal("HousecrashSave");
    EXPECT_EQ(save.size(), 0u);
    save.data["pMiniGameTopScore"] = 1;
    EXPECT_FALSE(save.flush());  // refused, as a full disk would be
    // Clearing must not delete the entry either; the checks after the block still find the link.
    save.clear();
    // Other records are read and written as ever.
    SharedRecord& achievements = store.getLocal("HousecrashAchievements");
    EXPECT_GT(achievements.size(), 0u);
    achievements.data["pAchievementObjList"]["B"] = true;
    EXPECT_TRUE(achievements.flush());
  }
  // Exactly one report: the refused flush and the clear add none, and the readable record is not
  // named.
  EXPECT_EQ(told, std::vector<std::string>{"HousecrashSave"});
  // These two calls look at the link itself. Following it would fail, because it leads back to
  // itself.
  EXPECT_TRUE(fs::is_symlink(dir.path / "HousecrashSave.json"));
  EXPECT_EQ(fs::read_symlink(dir.path / "HousecrashSave.json"), "HousecrashSave.json");
  EXPECT_FALSE(KeptAside(dir.path, "HousecrashSave.json"));
  EXPECT_EQ(nlohmann::json::parse(readFile(dir.path / "HousecrashAchievements.json")),
            nlohmann::json::parse(R"({"pAchievementObjList": {"A": true, "B": true}})"));
}

TEST(FileRecords, OnlyRegularFilesAreReadAndThenOnlyUpToTheLimit) {
  struct Case {
    const char* what;
    // Returns void, as ASSERT_EQ requires of the function it is used in.
    std::function<void(const fs::path&)> make;
  } cases[] = {
      // A FIFO blocked open() for ever; /dev/zero read until memory ran out.
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.make(dir.path / "HousecrashSave.json");
    FileRecordBackend files(dir.path);
    RecordStore store(files);
    SharedRecord& rec = store.getLocal("HousecrashSave");
    EXPECT_EQ(rec.size(), 0u);
    // symlink_status describes the moved entry itself, so a link is found as a link and /dev/zero
    // is not touched.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path / "HousecrashSave.json.unreadable-1")));
    rec.data["a"] = 1;
    ASSERT_TRUE(rec.flush());
    files.waitIdle();
    // The new save is an ordinary file in compact form, without spaces.
    EXPECT_EQ(readFile(dir.path / "HousecrashSave.json"), R"({"a":1})");
  }
}

TEST(FileRecords, LeftoverTemporaryFilesAreRemovedAtStart) {
  TempDir dir;
  const char* leftovers[] = {"HousecrashSave.json.tmp7", "ChatterburgMMOFreeCode.json.tmp12"};
  // Near misses that must survive: no digits after .tmp, a letter after the digits, a further
  // extension, and a space in the record name. Only a record's .json.tmp name ending in digits
  // counts as a leftover.
  const char* others[] = {
      "HousecrashSave.json", "HousecrashSave.json.tmp",          "HousecrashSave.json.tmp3x",
      "notes.json.tmp1.txt", "HousecrashSave.json.unreadable-1", "a b.json.tmp4"};
  for (const char* name : leftovers) writeFile(dir.path / name, "{}");
  for (const char* name : others) writeFile(dir.path / name, "{}");
  // The name fits the pattern, but a folder is not a file the backend could have left.
  fs::create_directory(dir.path / "Folder.json.tmp9");
  // Creating the backend is enough to clean up; no record has to be opened.
  FileRecordBackend files(dir.path);
  for (const char* name : leftovers) EXPECT_FALSE(fs::exists(dir.path / name)) << name;
  for (const char* name : others) EXPECT_TRUE(fs::exists(dir.path / name)) << name;
  EXPECT_TRUE(fs::is_directory(dir.path / "Folder.json.tmp9"));
}

TEST(FileRecords, TheQueueKeepsOnlyTheNewestWriteOfEachRecord) {
  TempDir dir;
  FileRecordBackend files(dir.path);
  RecordStore store(files);
  // Holding the writes makes the queue's contents certain; otherwise some might finish during the
  // loop.
  files.holdWrites(true);
  SharedRecord& save = store.getLocal("HousecrashSave");
  SharedRecord& code = store.getLocal("ChatterburgMMOFreeCode");
  for (int i = 0; i < 20; ++i) {
    save.data["n"] = i;
    ASSERT_TRUE(save.flush());
  }
  code.data["c"] = "x";
  ASSERT_TRUE(code.flush());
  int pending = 0;
  for (const auto& entry : fs::directory_iterator(dir.path))
    pending += entry.path().filename().string().find(".json.tmp") != std::string::npos;
  // One temporary file for each record, although 21 flushes were made: a newer write takes the
  // place of the one waiting and its file.
  EXPECT_EQ(pending, 2);
  files.holdWrites(false);
  files.waitIdle();
  EXPECT_EQ(nlohmann::json::parse(*files.load("HousecrashSave"))["n"], 19);
  EXPECT_EQ(nlohmann::json::parse(*files.load("ChatterburgMMOFreeCode"))["c"], "x");
  // A removal replaces a write still waiting: nothing comes back.
  files.holdWrites(true);
  // By now n = 19 is on disk and n = 20 waits in the queue. clear has to get rid of both.
  save.data["n"] = 20;
  ASSERT_TRUE(save.flush());
  save.clear();
  files.holdWrites(false);
  files.waitIdle();
  EXPECT_FALSE(files.load("HousecrashSave").has_value());
  EXPECT_FALSE(fs::exists(dir.path / "HousecrashSave.json"));
}
