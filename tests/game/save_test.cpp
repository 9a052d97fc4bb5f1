// The game save: what a save point writes, Continue through the title in a
// later run, damaged records, a refused write and the re-applied clip changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "assets/Assets.h"
#include "com/housecrash/NPC.h"
#include "support/SilentLibrary.h"

namespace {

using com::housecrash::GameObjClass;
using com::housecrash::InventoryEntry;
using com::housecrash::NPC;
using com::housecrash::SceneClipSaveEntry;
using nlohmann::json;
namespace fs = std::filesystem;

// These tests drive the game's save through its whole path: progress set on the game object goes
// through CreateGameSave into a record and from there to a JSON file, which a later start reads
// back. Some tests place a record file first and start the game on it, to see what it accepts.
// Record files settle apart from the calls that change them, so the tests wait for the store to go
// idle before they look at the disk. Reading never throws here, since text that does not parse
// comes back as a discarded value.
json ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str(), nullptr, false);
}

// A grid as text, a row a line: status initial and item.
std::vector<std::string> GridText(const com::housecrash::SearchArray& grid) {
  // The initial is enough to tell the statuses used in these tests apart: Unknown, NothingHere and
  // ItemFound begin with U, N and I. An unopened cell that hides item 507 becomes "U507 " and an
  // opened empty one "NNone ", so two grids compare equal when layout, statuses and items agree.
  std::vector<std::string> out;
  for (const auto& row : grid) {
    std::string line;
    for (const auto& cell : row)
      line += cell.Status.substr(0, 1) + (cell.Item ? std::to_string(*cell.Item) : "None") + " ";
    out.push_back(line);
  }
  return out;
}

// One Front is started three times on the same record directory: the first run writes, the second
// continues, the third finds nothing after the clear. The game object is fetched again after each
// start, so a reference taken in an earlier run is not used for a later one.
TEST(GameSave, ContinueInALaterRunBringsBackThePlaythroughFromTheRecordFile) {
  fronttest::Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();

  // Progress of every kind the save keeps.
  g.pMiniGameTopScore = 10250;
  g.pMiniGameNPCScoreBeaten = true;
  g.pTutorialValueList = {{"Intro2", true}, {"Intro3", true}, {"Delay", 123456}};
  // These values must stay within the ranges the loader accepts, or the whole record is refused
  // and Continue has nothing to load. Puzzles run from 1 to 12, the pointer for a three-line
  // puzzle from 0 to 2, and no puzzle may be listed twice.
  g.pZevavavisHelpActivePuzzle = 3;
  g.pZevavavisHelpPointer = 2;
  g.pZevavavisHelpState = "1";
  g.pZevavavisHelpPuzzleList = {3, 7, 12};
  // One item with a name and one without, so that a missing name is also shown to come back as
  // missing and not as some text.
  g.pInventoryList = {InventoryEntry{507, "Remote"}, InventoryEntry{999, std::nullopt}};
  g.pApartmentCleanCount = 12;
  // Patience may not exceed its maximum, and a new game has 300. Raising the maximum to 400 as
  // well makes both values differ from a fresh start, so a load that skipped either would show.
  g.pZevavavisPatience = 212.25;
  g.pZevavavisPatienceMax = 400;
  g.pNextLevel = "Kitchen";
  g.pLastLevelList = {"Room1", "Kitchen"};
  g.pActiveLevel = "Kitchen";
  g.pEntity_RegistryList.at("eid214").CurrentState = "2";
  ASSERT_EQ(g.pEntity_RegistryList.erase("eid100"), 1u);  // that guest was punched out
  // The grid must have more than one cell: its first cell is opened before the save and its last
  // one after it, and in a grid of a single cell these would be the same.
  std::string searched;
  for (auto& [key, entry] : g.pRoomObject_RegistryList.at("Room1"))
    if (entry.SearchArray && entry.SearchArray->size() * entry.SearchArray->front().size() > 1) {
      searched = key;
      auto& first = entry.SearchArray->front().front();
      // The status has to follow from the cell's content, as it would after a real search: a cell
      // with an item turns to ItemFound, one without to NothingHere.
      first.Status = first.Item ? "ItemFound" : "NothingHere";
      break;
    }
  ASSERT_FALSE(searched.empty());
  // Taken as text before the save, so the later change to the live grid cannot alter what the next
  // run is compared with.
  std::vector<std::string> grid =
      GridText(*g.pRoomObject_RegistryList.at("Room1").at(searched).SearchArray);
  g.pSceneClipSaveList["room1_kitchendoor"] = SceneClipSaveEntry{
      .Parent = "Gamemap", .Name = "room1_kitchendoor", .Posx = -400, .Visible = false};
  g.pAchievementObjValues["SearchSpaceOpened"] = 1;
  g.pAchievementObjValues["TossCount"] = 2;
  // The first Generic guest in the registry also fills the first saved row, where the value at
  // position 1 is its world X. The same 333 is looked for in the file and again on the first
  // Generic guest of the next run.
  NPC* moved = nullptr;
  for (NPC* n : g.pNPC_Registry_List)
    if (n->pNPCType == "Generic") {
      moved = n;
      break;
    }
  ASSERT_NE(moved, nullptr);
  moved->pWorldX = 333;

  g.CreateGameSave();
  hc::SharedRecord& record = g.platform().records.getLocal("HousecrashSave");
  const json saved = record.data;
  // A copy: later changes wait for the next save.
  g.pMiniGameTopScore = 1;
  g.pZevavavisHelpPuzzleList.clear();
  g.pRoomObject_RegistryList.at("Room1").at(searched).SearchArray->back().back().Status =
      "NothingHere";
  EXPECT_EQ(record.data, saved);

  // Without this wait the file could be read before the write has reached it.
  game.game->recordFiles.waitIdle();
  json file = ReadFile(game.dir.path / "HousecrashSave.json");
  EXPECT_EQ(file, saved);
  // A json object hands out its keys in sorted order, so the expected list is alphabetical. The
  // comparison is exact: a key added to or dropped from the save fails here until the list is
  // changed with it.
  std::vector<std::string> keys;
  for (const auto& [key, value] : file.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"pAchievementObjValues",
                                            "pActiveLevel",
                                            "pApartmentCleanCount",
                                            "pEntity_RegistryList",
                                            "pGenericNPCSaveList",
                                            "pHousecrashCount",
                                            "pInventoryList",
                                            "pLastLevel",
                                            "pLastLevelList",
                                            "pMiniGameNPCScoreBeaten",
                                            "pMiniGameTopScore",
                                            "pNextLevel",
                                            "pRoomObject_RegistryList",
                                            "pRoomTextList",
                                            "pSceneClipSaveList",
                                            "pTutorialValueList",
                                            "pZevavavisHelpActivePuzzle",
                                            "pZevavavisHelpPointer",
                                            "pZevavavisHelpPuzzleList",
                                            "pZevavavisHelpState",
                                            "pZevavavisPatience",
                                            "pZevavavisPatienceMax"}));
  EXPECT_EQ(file["pLastLevel"], "");
  EXPECT_EQ(file["pRoomTextList"], json::array());
  EXPECT_EQ(file["pActiveLevel"], "Kitchen");
  // Still 49 although eid100 was erased above, because the test took the entry out of the registry
  // without touching the counter. The next run counts its own guests and arrives at 30 generic
  // plus 18 puzzle guests, 48.
  EXPECT_EQ(file["pHousecrashCount"], 49);
  EXPECT_EQ(file["pGenericNPCSaveList"].size(), 30u);
  EXPECT_EQ(file["pGenericNPCSaveList"][0][1], 333);

  // The next run: the title offers Continue, and Continue loads it.
  game.start();
  game.toTitle();
  GameObjClass& h = game.g();
  EXPECT_TRUE(h.pGameSavePresent);
  EXPECT_TRUE(h.GameSavePresent());
  // The order matters: continue_button starts out hidden on the title, and play_button has to be
  // tapped first.
  game.tap("play_button");
  game.tap("continue_button");
  // The fields are checked right after the tap, before the map is reached. At this point the saved
  // values are in place but the guests are not, which is why the guest count is still 0 here and
  // 48 further down.
  EXPECT_EQ(h.pMiniGameTopScore, 10250);
  EXPECT_TRUE(h.pMiniGameNPCScoreBeaten);
  EXPECT_EQ(h.pTutorialValueList, saved["pTutorialValueList"]);
  EXPECT_EQ(h.pZevavavisHelpActivePuzzle, 3);
  EXPECT_EQ(h.pZevavavisHelpPointer, 2);
  EXPECT_EQ(h.pZevavavisHelpPuzzleList, (std::vector<int32_t>{3, 7, 12}));
  ASSERT_EQ(h.pInventoryList.size(), 2u);
  EXPECT_EQ(h.pInventoryList[0].ID, 507);
  EXPECT_EQ(h.pInventoryList[0].Name, "Remote");
  EXPECT_EQ(h.pInventoryList[1].Name, std::nullopt);
  EXPECT_EQ(h.pApartmentCleanCount, 12);
  EXPECT_EQ(h.pZevavavisPatience, 212.25);
  EXPECT_EQ(h.pZevavavisPatienceMax, 400);
  EXPECT_EQ(h.pNextLevel, "Kitchen");
  EXPECT_EQ(h.pLastLevelList, (std::vector<std::string>{"Room1", "Kitchen"}));
  EXPECT_EQ(h.pActiveLevel, "Room1");  // wherever the save was made
  EXPECT_EQ(h.pHousecrashCount, 0);    // rebuilt with the guests
  EXPECT_EQ(h.pEntity_RegistryList.at("eid214").CurrentState, "2");
  EXPECT_FALSE(h.pEntity_RegistryList.contains("eid100"));
  EXPECT_EQ(GridText(*h.pRoomObject_RegistryList.at("Room1").at(searched).SearchArray), grid);
  EXPECT_EQ(h.pAchievementObjValues, saved["pAchievementObjValues"]);

  // Guests and moved clips can be checked only once play has reached the map, so everything below
  // depends on this state.
  ASSERT_TRUE(game.runUntil("GameMap")) << game.state();
  int generic = 0, puzzle = 0;
  NPC* firstGeneric = nullptr;
  for (NPC* n : h.pNPC_Registry_List) {
    (n->pNPCType == "Generic" ? generic : puzzle)++;
    if (!firstGeneric && n->pNPCType == "Generic") firstGeneric = n;
    // The entity erased before the save must not return as a guest; its key eid100 belongs to
    // entity ID 100.
    EXPECT_NE(n->pEntityID, 100);
  }
  EXPECT_EQ(generic, 30);
  EXPECT_EQ(puzzle, 18);
  EXPECT_EQ(h.pHousecrashCount, 48);
  ASSERT_NE(firstGeneric, nullptr);
  EXPECT_EQ(firstGeneric->pWorldX, 333);
  hc::DisplayObject* door = game.at("gamemap/room1_kitchendoor");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->x, -400);
  EXPECT_FALSE(door->visible);

  // Clearing it leaves nothing for the run after.
  h.ClearGameSave();
  game.game->recordFiles.waitIdle();
  EXPECT_FALSE(fs::exists(game.dir.path / "HousecrashSave.json"));
  game.start();
  game.toTitle();
  EXPECT_FALSE(game.g().pGameSavePresent);
}

// A search grid of unopened, empty cells.
json Grid(int rows, int cols) {
  // Builds an array of rows, each an array of cell objects. An empty cell carries the text "None"
  // and not a JSON null. Grid(1, 1000) gives one row of 1000 cells, well formed in every cell, so
  // its size is the one reason to refuse it.
  json grid = json::array();
  for (int r = 0; r < rows; ++r)
    grid.push_back(json(std::vector<json>(cols, {{"Status", "Unknown"}, {"Item", "None"}})));
  return grid;
}

TEST(GameSave, ADamagedRecordIsNoSaveAndLoadsNothing) {
  // A small record that is usable as it stands, so a refusal can be traced to the one key a case
  // changes. Both registries are required; the score and patience are optional. It holds no
  // maximum, so 300 from a new game applies, which is why 300.5 is refused. Its patience of 150.5
  // fits under 200 and 700, so those two cases fail on the maximum itself.
  const json base = {
      {"pMiniGameTopScore", 10500},
      {"pZevavavisPatience", 150.5},
      {"pEntity_RegistryList",
       {{"eid214", {{"CurrentState", "2"}, {"Type", "StaticObject"}, {"Index", 36}}}}},
      {"pRoomObject_RegistryList",
       {{"MasterBath",
         {{"eid214",
           {{"SceneClipName", "masterbath_glass1"},
            {"EntityID", 214},
            {"SearchArray",
             {{{{"Status", "Unknown"}, {"Item", 507}},
               {{"Status", "NothingHere"}, {"Item", "None"}}}}}}}}}}},
  };
  // Braced values follow the json library's rule: a list made up wholly of pairs that begin with
  // text becomes an object, anything else an array. So {{"Intro2", "yes"}} is an object with one
  // key, while {"Room1", 2} is a list of two values.
  struct Case {
    const char* name;
    const char* key;  // the key changed
    json value;       // its new value; null: the key is removed
    // Expected both as the answer of GameSavePresent and as whether LoadGameSave takes the record
    // over.
    bool usable;
  };
  // Many limits are held from both sides: pointer 2 passes and 3 fails, patience -1 passes and
  // -1000 fails, a guest row with ID 3 passes and one with 100 fails. An entity's Index must lead
  // to the entity named by its key, so 36 suits eid214 and 37 does not. Keep such pairs together
  // when a range changes.
  const Case cases[] = {
      {"whole", "pNextLevel", "GameRoom", true},
      {"an optional key missing", "pMiniGameTopScore", nullptr, true},
      {"a whole number as patience", "pZevavavisPatience", 150, true},
      {"an unused key of another kind", "pLastLevel", 5, true},
      {"a score as text", "pMiniGameTopScore", "10500", false},
      {"a fractional score", "pMiniGameTopScore", 10.5, false},
      {"a score beyond 32 bits", "pMiniGameTopScore", 5000000000LL, false},
      {"patience as text", "pZevavavisPatience", "full", false},
      {"a flag as text", "pMiniGameNPCScoreBeaten", "true", false},
      {"a tutorial flag as text", "pTutorialValueList", {{"Intro2", "yes"}}, false},
      {"a fractional tutorial stamp", "pTutorialValueList", {{"Delay", 1.5}}, false},
      {"tutorial as a list", "pTutorialValueList", json::array(), false},
      {"an item without its ID", "pInventoryList", {{{"Name", "Remote"}}}, false},
      {"a puzzle number as text", "pZevavavisHelpPuzzleList", {1, "2"}, false},
      {"a room as a number", "pLastLevelList", {"Room1", 2}, false},
      {"an entity without its index",
       "pEntity_RegistryList",
       {{"eid214", {{"CurrentState", "2"}, {"Type", "StaticObject"}}}},
       false},
      {"entities missing", "pEntity_RegistryList", nullptr, false},
      {"room objects missing", "pRoomObject_RegistryList", nullptr, false},
      {"a grid with rows of two lengths",
       "pRoomObject_RegistryList",
       {{"MasterBath",
         {{"eid214",
           {{"SceneClipName", "x"},
            {"EntityID", 214},
            {"SearchArray",
             {{{{"Status", "Unknown"}, {"Item", "None"}}},
              {{{"Status", "Unknown"}, {"Item", "None"}},
               {{"Status", "Unknown"}, {"Item", "None"}}}}}}}}}},
       false},
      {"a cell of an unknown status",
       "pRoomObject_RegistryList",
       {{"MasterBath",
         {{"eid214",
           {{"SceneClipName", "x"},
            {"EntityID", 214},
            {"SearchArray", {{{{"Status", "Open"}, {"Item", "None"}}}}}}}}}},
       false},
      {"a cell item of other text",
       "pRoomObject_RegistryList",
       {{"MasterBath",
         {{"eid214",
           {{"SceneClipName", "x"},
            {"EntityID", 214},
            {"SearchArray", {{{{"Status", "Unknown"}, {"Item", "none"}}}}}}}}}},
       false},
      {"a clip shown by text",
       "pSceneClipSaveList",
       {{"door", {{"Parent", "Gamemap"}, {"Name", "door"}, {"Visible", "true"}}}},
       false},
      {"a clip without its parent", "pSceneClipSaveList", {{"door", {{"Name", "door"}}}}, false},
      {"a guest row of six values",
       "pGenericNPCSaveList",
       {{2, 500, 0, 450, "Generic01", "sf"}},
       false},
      {"a guest of a fractional id",
       "pGenericNPCSaveList",
       {{2.5, 500, 0, 450, "Generic01", "sf", "Room1"}},
       false},
      {"counters as a list", "pAchievementObjValues", json::array(), false},
      // Values of the right kind but out of the range the game gives them.
      {"a hint pointer at the 32-bit end", "pZevavavisHelpPointer", 2147483647, false},
      {"a hint pointer past the puzzle's three lines", "pZevavavisHelpPointer", 3, false},
      {"a negative hint pointer", "pZevavavisHelpPointer", -1, false},
      {"the last line of a three-line puzzle", "pZevavavisHelpPointer", 2, true},
      {"puzzle 13 of 12", "pZevavavisHelpActivePuzzle", 13, false},
      {"puzzle 0", "pZevavavisHelpActivePuzzle", 0, false},
      {"an unsolved puzzle 13", "pZevavavisHelpPuzzleList", {1, 13}, false},
      {"a puzzle listed twice", "pZevavavisHelpPuzzleList", {4, 4}, false},
      {"no puzzle left", "pZevavavisHelpPuzzleList", json::array(), true},
      {"an unknown hint state", "pZevavavisHelpState", "4", false},
      {"the hint giver waiting on a line", "pZevavavisHelpState", "3", true},
      {"a clean count at the 32-bit end", "pApartmentCleanCount", 2147483647, false},
      {"a negative clean count", "pApartmentCleanCount", -1, false},
      {"more clean-ups than make 100 percent", "pApartmentCleanCount", 48, true},
      {"a tutorial stamp at the 64-bit start",
       "pTutorialValueList",
       {{"Intro3", true}, {"Delay", std::numeric_limits<int64_t>::min()}},
       false},
      {"a tutorial stamp of a long run", "pTutorialValueList", {{"Delay", 9000000000LL}}, true},
      {"patience of a hundred million", "pZevavavisPatience", 1e8, false},
      {"patience above its maximum", "pZevavavisPatience", 300.5, false},
      {"patience just below 0, as an empty cell leaves it", "pZevavavisPatience", -1, true},
      {"patience far below 0", "pZevavavisPatience", -1000, false},
      {"a maximum of seven hearts", "pZevavavisPatienceMax", 700, false},
      {"a maximum below three hearts", "pZevavavisPatienceMax", 200, false},
      {"a negative top score", "pMiniGameTopScore", -5, false},
      {"an index that finds another entity",
       "pEntity_RegistryList",
       {{"eid214", {{"CurrentState", "2"}, {"Type", "StaticObject"}, {"Index", 37}}}},
       false},
      {"an index past the document",
       "pEntity_RegistryList",
       {{"eid214", {{"CurrentState", "2"}, {"Type", "StaticObject"}, {"Index", 5000}}}},
       false},
      {"a grid larger than any search",
       "pRoomObject_RegistryList",
       {{"MasterBath",
         {{"eid214",
           {{"SceneClipName", "x"}, {"EntityID", 214}, {"SearchArray", Grid(1, 1000)}}}}}},
       false},
      {"a guest row of a puzzle guest",
       "pGenericNPCSaveList",
       {{100, 500, 0, 450, "Generic01", "sf", "Room1"}},
       false},
      {"a guest row of the generic guest",
       "pGenericNPCSaveList",
       {{3, 500, 0, 450, "Generic01", "sf", "Room1"}},
       true},
      {"a toss count at the 64-bit end",
       "pAchievementObjValues",
       {{"TossCount", std::numeric_limits<int64_t>::max()}},
       false},
      {"a negative count of opened cells",
       "pAchievementObjValues",
       {{"SearchSpaceOpened", -3}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json record = base;
    // Since null stands for removal, this table cannot express a key that is present with the
    // value null.
    if (c.value.is_null())
      record.erase(c.key);
    else
      record[c.key] = c.value;
    fronttest::Front game;
    // The file has to be in place before start, because the game takes up its records from there.
    game.storeRecord("HousecrashSave", record.dump());
    game.start();
    GameObjClass& g = game.g();
    EXPECT_EQ(g.GameSavePresent(), c.usable);
    // A save that is no save is still the player's file: it stays as it was.
    EXPECT_EQ(ReadFile(game.dir.path / "HousecrashSave.json"), record);
    // Called for refused records too, without regard to the answer above: loading has to make the
    // check itself and not rely on its caller having asked first.
    g.LoadGameSave();
    if (c.usable) {
      EXPECT_EQ(g.pActiveLevel, "Room1");
      EXPECT_EQ(g.pEntity_RegistryList.at("eid214").CurrentState, "2");
      // The base score is loaded in every usable case but the one that removes the key; there the
      // 9999 of a new game stays.
      EXPECT_EQ(g.pMiniGameTopScore, record.contains("pMiniGameTopScore") ? 10500 : 9999);
    } else {
      // Nothing of it: not the fields before the damaged key, not after.
      EXPECT_EQ(g.pActiveLevel, "Hallway");
      EXPECT_EQ(g.pMiniGameTopScore, 9999);
      EXPECT_EQ(g.pZevavavisPatience, 300);
      EXPECT_TRUE(g.pEntity_RegistryList.empty());
      EXPECT_TRUE(g.pRoomObject_RegistryList.empty());
    }
  }
}

TEST(GameSave, AnUnreadableFileIsNoSaveAndIsKeptAside) {
  // The first text breaks off before its closing brace; the second is valid JSON but a list, where
  // a record has to be an object. Both count as unreadable, unlike the damaged records above,
  // which parse as objects and stay under their own name.
  for (const char* text : {R"({"pMiniGameTopScore": 10)", "[1, 2]"}) {
    SCOPED_TRACE(text);
    fronttest::Front game;
    game.storeRecord("HousecrashSave", text);
    game.start();
    game.toTitle();
    EXPECT_FALSE(game.g().pGameSavePresent);
    EXPECT_FALSE(game.g().GameSavePresent());
    // The name is matched by its beginning, so whatever follows ".unreadable" does not matter.
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(game.dir.path))
      keptAside |= entry.path().filename().string().starts_with("HousecrashSave.json.unreadable");
    EXPECT_TRUE(keptAside);
  }
}

TEST(GameSave, AWriteTheStoreRefusesDoesNotClaimTheProgressSaved) {
  fronttest::Front game;
  game.start();
  game.toPlay();
  GameObjClass& g = game.g();
  hc::DisplayObject* notice = game.at("progress_saved");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->visible);
  // Writes still under way must end before the directory goes, or one of them could meet the
  // removal halfway.
  game.game->recordFiles.waitIdle();
  fs::remove_all(game.dir.path);  // the store can write nowhere now
  g.CreateGameSave();
  EXPECT_FALSE(notice->visible);
  EXPECT_EQ(g.gGame_Status, "GameMap");  // play goes on

  // The same run saves again once the directory is back, so one refused write must not stop later
  // ones. The notice is checked before the wait: it is already showing when CreateGameSave
  // returns.
  fs::create_directories(game.dir.path);
  g.CreateGameSave();
  EXPECT_TRUE(notice->visible);
  game.game->recordFiles.waitIdle();
  EXPECT_TRUE(fs::exists(game.dir.path / "HousecrashSave.json"));
}

TEST(GameSave, SavedClipChangesAreAppliedAgainWhereTheirClipsAreFound) {
  // Declared before the game so that it is destroyed after it; the records directory outlives the
  // game that uses it.
  hc::test::TempDir dir;
  hc::headless::HeadlessGame game(hc::headless::GameConfig{
      .recordsDir = dir.path, .defineLibrary = hc::test::defineSilentLibrary});
  Main& main = *game.main;
  GameObjClass& g = main.game();
  main.gotoAndStop("gameboard");
  auto* audio = main.getChild<hc::MovieClip>("audio_icon");
  ASSERT_NE(audio, nullptr);
  // Left playing on purpose: the saved frame 2 must both move the icon and stop it, and a clip
  // already at rest would not show the second part.
  audio->gotoAndPlay(1);
  hc::DisplayObject* door = game.find("gamemap/room1_kitchendoor");
  hc::DisplayObject* glass = game.find("gamemap/masterbath_bg/masterbath_glass1");
  hc::DisplayObject* blockade = game.find("kitchen_collis_map/kitchen_blockade");
  ASSERT_TRUE(door && glass && blockade);
  // The entries below leave these two coordinates unset, so they must come through the load
  // unchanged.
  const double doorY = door->y;
  const double glassX = glass->x;
  // Shown first, so the saved Visible = false makes a difference that can be seen.
  blockade->visible = true;

  // Sets just the parent and the clip name. Each entry then fills in the one or two properties it
  // is about, and the others stay unset, which means the clip keeps what it has.
  auto entry = [](const char* parent, const char* name) {
    return SceneClipSaveEntry{.Parent = parent, .Name = name};
  };
  SceneClipSaveEntry e = entry("Gamemap", "room1_kitchendoor");
  e.Posx = 17;
  g.pSceneClipSaveList["room1_kitchendoor"] = e;
  e = entry("MasterBath", "masterbath_glass1");
  e.Alpha = 0.25;
  e.PosY = -3;
  g.pSceneClipSaveList["masterbath_glass1"] = e;
  // Parent is a name for the container, not the container's own instance name: "KitchenCollis"
  // leads to kitchen_collis_map, "MasterBath" to masterbath_bg inside the map, and "Main" to the
  // main timeline itself.
  e = entry("KitchenCollis", "kitchen_blockade");
  e.Visible = false;
  g.pSceneClipSaveList["kitchen_blockade"] = e;
  e = entry("Main", "audio_icon");
  e.the_frame = 2;
  g.pSceneClipSaveList["audio_icon"] = e;
  // Skipped: a parent of no known name, a clip its container does not hold.
  e = entry("Hallway", "room1_kitchendoor");
  // Either skipped entry would show if it were applied: the door would stand at 999 and not 17,
  // and the blockade would be visible again.
  e.Posx = 999;
  g.pSceneClipSaveList["a"] = e;
  e = entry("Gamemap", "kitchen_blockade");
  e.Visible = true;
  g.pSceneClipSaveList["zz"] = e;

  g.LoadSceneClipSaveList();
  EXPECT_EQ(door->x, 17);
  EXPECT_EQ(door->y, doorY);  // only what the phase gave
  EXPECT_EQ(glass->alpha, 0.25);
  EXPECT_EQ(glass->y, -3);
  EXPECT_EQ(glass->x, glassX);
  EXPECT_FALSE(blockade->visible);
  EXPECT_EQ(audio->currentFrame(), 2);
  EXPECT_FALSE(audio->isPlaying());  // shown and stopped, even if it played from there
}

}  // namespace
