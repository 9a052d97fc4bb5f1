// The real opening event in a new game on the game's own art: the board is
// set up as a new game sets it up, then the dispatcher runs the frames.
// Screenshots of its two lines go to HC_BINARY_DIR/story_shots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "StoryFixture.h"
#include "com/housecrash/RunningMate.h"

namespace {

std::filesystem::path shotDir() {
  const char* bin = std::getenv("HC_BINARY_DIR");
  std::filesystem::path dir =
      bin ? std::filesystem::path(bin) / "story_shots"
          : std::filesystem::temp_directory_path() / "housecrash_story_shots";
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(StoryOpening, TheOpeningRunsInANewGame) {
  storytest::Story s;
  auto& g = s.g();
  s.realDocuments();
  g.pActiveLevel = "Hallway";
  auto& ruro = s.makePlayer(280, 375);
  com::housecrash::CharacterCreationObject zevRecord{
      .X = 280, .Y = 0, .Z = 325, .spd = 10, .mode = "Follow", .type = "Zevavavi"};
  auto* zev = g.CreateCharacter<com::housecrash::RunningMate>(&g, zevRecord);
  g.CreateInitialNPCs();
  g.InitializeRoomObjects();
  g.InitiateEvent(100100);
  // What room entry shows: the Hallway's background, the camera on the player.
  for (const auto& child : g.gamemap->children()) {
    const std::string& name = child->name;
    if (name.size() > 3 && name.ends_with("_bg")) child->visible = name == "hallway_bg";
  }
  if (auto* hallway = g.gamemap->getChildByName("hallway_bg")) g.gamemap->setChildIndex(hallway, 0);
  ruro.centerMap();
  // The end of the fade-in: the cover is clear and play begins.
  if (auto* cover = s.main().getChildByName("black_screen")) cover->alpha = 0;
  g.gGame_Status = "GameMap";

  auto runUntil = [&](auto done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) s.headless.runFrame();
    return done();
  };
  auto closeLine = [&] {
    // What a tap on the bubble does through the button router.
    g.pMouseActions["CHATBUBBLE"] = true;
    ASSERT_TRUE(runUntil([&] { return g.UIChatBubbleState == "1"; }));
  };

  ASSERT_TRUE(runUntil([&] { return g.UIChatBubbleState == "4"; }));
  EXPECT_EQ(s.bubbleText().text,
            "Ruro: Home sweet home. Two weeks of camping, and all I want is my own couch.");
  EXPECT_TRUE(g.pLock_UserInput);
  hc::MovieClip* marker = s.highlighter();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->visible);
  EXPECT_DOUBLE_EQ(marker->x, ruro.pCharacter_MC->x);
  auto first = shotDir() / "opening_ruro.png";
  ASSERT_TRUE(s.headless.screenshot(first));
  EXPECT_GT(std::filesystem::file_size(first), 1000u);
  closeLine();

  // The companion is held, then speaks.
  ASSERT_TRUE(runUntil([&] { return zev->pLock; }));
  EXPECT_EQ(zev->pMode, "Wait");
  ASSERT_TRUE(runUntil([&] { return g.UIChatBubbleState == "4"; }));
  EXPECT_EQ(s.bubbleText().text.rfind("Zevavavi: ", 0), 0u);
  EXPECT_DOUBLE_EQ(marker->x, zev->pCharacter_MC->x);
  auto second = shotDir() / "opening_zevavavi.png";
  ASSERT_TRUE(s.headless.screenshot(second));
  EXPECT_GT(std::filesystem::file_size(second), 1000u);
  closeLine();

  ASSERT_TRUE(runUntil([&] { return !g.pEventActive; }, 3000));
  EXPECT_FALSE(zev->pLock);
  EXPECT_EQ(zev->pMode, "Follow");
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_EQ(g.pEventID, 100100);
  EXPECT_TRUE(g.UIChatBubbleList.empty());

  nlohmann::json dump = s.headless.dump();
  EXPECT_EQ(dump["pEventID"], 100100);
  EXPECT_EQ(dump["pEventPhaseAction"], "");
  EXPECT_EQ(dump["UIChatBubbleState"], "1");
  EXPECT_EQ(dump["UIChatBubbleList"], 0);
  EXPECT_EQ(dump["pEntity_RegistryList"]["eid214"], "1");
  EXPECT_EQ(dump["pOptionsMenuLocked"], false);
}

}  // namespace
