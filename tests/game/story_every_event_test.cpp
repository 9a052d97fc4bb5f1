// Every event the story can start, run one after another through the real
// interpreter on the game's own documents, each in the room of what starts
// it, with Space for its lines: each must come to its end with Ruro free
// to walk and to use the menu, Zevavavi free to follow, and everybody on
// the floor. And the ending, at slow and fast frames, must reach the credits.
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "Main.h"
#include "com/housecrash/ClientCharacter.h"
#include "com/housecrash/DuvurevuvRetroClass.h"
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "com/housecrash/StoryEntitiesXML.h"
#include "com/housecrash/shell/RoomTable.h"
#include "com/housecrash/world/TeleportRoutes.h"
#include "game/WalkthroughBot.h"
#include "game/WalkthroughRoute.h"
#include "support/TempDir.h"

using com::housecrash::GameObjClass;
using com::housecrash::StoryEntitiesXML;

namespace {

constexpr int kEnding = 300000;

// The events the story starts and the room each is started in: those the
// entities' menus start (TALK, USE and items, in the room of the state that
// offers them), the tutorial's and the front end's.
std::map<int, std::string> startedEvents(const pugi::xml_document& entities) {
  std::map<int, std::string> out = {{100100, "Hallway"},  {100200, "Hallway"}, {100300, "Room1"},
                                    {100400, "Room1"},    {100500, "Room1"},   {100700, "Room1"},
                                    {200802, "GameRoom"}, {200803, "GameRoom"}};
  for (pugi::xml_node e : StoryEntitiesXML::Root(entities).children("StoryEntity"))
    for (pugi::xml_node state : e.children("State")) {
      const std::string room = state.child_value("Room");
      if (!com::housecrash::FindRoomSetup(room)) continue;  // the generic templates
      pugi::xml_node actions = state.child("Actions");
      auto add = [&](const char* id) {
        if (*id) out.emplace(std::stoi(id), room);
      };
      add(actions.child("TALK").child_value("Event"));
      add(actions.child("USE").child_value("EventID"));
      for (pugi::xml_node item : actions.child("USEITEM").children("Entity"))
        add(item.child_value("Event"));
    }
  return out;
}

// Into the room the way a teleport takes him there, with its fade.
void enterRoom(walkthrough::Bot& bot, const std::string& room) {
  GameObjClass& g = bot.g();
  if (g.pActiveLevel == room) return;
  for (const auto& r : com::housecrash::world::TeleportRoutes()) {
    if (r.nextRoom != room) continue;
    g.pNextLevel = room;
    g.pActiveTeleportPos = {r.x, r.y, r.z};
    g.pActiveTeleportAction = r.action;
    g.pFrontend_Status = "FadeOut";
    g.gGame_Status = "Frontend";
    bot.waitUntil([&] { return g.pActiveLevel == room && g.gGame_Status == "GameMap"; },
                  "entering " + room, 10000);
    return;
  }
  FAIL() << "no way into " << room;
}

// The arcade some events hand over to: started, played out, back.
void playOutArcade(walkthrough::Bot& bot) {
  GameObjClass& g = bot.g();
  bot.waitUntil([&] { return g.pMiniGameObj && g.pMiniGameObj->GameLogicState == "Title"; },
                "the arcade's title", 10000);
  bot.wait(10);
  bot.tapKey(32);
  bot.waitUntil([&] { return g.gGame_Status == "GameMap" && g.pFrontend_Status == "GameMap"; },
                "the way back from the arcade", 200000);
}

bool solidAt(const GameObjClass& g, double x, double z) {
  const hc::Point p = g.gamemap->localToGlobal({x, z});
  return g.pActiveCollisionMap->hitTestPoint(p.x, p.y, true);
}

// Free to walk and to use the menu, nobody in a wall, nobody's lock left on.
void expectFreeToPlay(GameObjClass& g, int event) {
  SCOPED_TRACE("after event " + std::to_string(event));
  EXPECT_EQ(g.gGame_Status, "GameMap");
  EXPECT_FALSE(g.pEventActive);
  EXPECT_FALSE(g.pLock_UserInput);
  EXPECT_FALSE(g.pOptionsMenuLocked);
  EXPECT_TRUE(g.UIChatBubbleList.empty());
  ASSERT_NE(g.pRunningMateClassRef, nullptr);
  EXPECT_FALSE(g.pRunningMateClassRef->pLock);
  const auto* player = g.pActiveCharacterClassRef;
  EXPECT_FALSE(solidAt(g, player->pWorldX, player->pWorldZ))
      << "Ruro at " << player->pWorldX << "," << player->pWorldZ << " in " << g.pActiveLevel;
  const hc::Rect shadow{player->pWorldX - 25, player->pWorldZ + 8, 50, 14};
  for (const auto& t : g.pActiveTeleportList)
    EXPECT_FALSE(shadow.intersects(t->getBounds(g.gamemap.get()))) << "Ruro on " << t->name;
  const auto* mate = g.pRunningMateClassRef;
  if (mate->pCharacter_MC && mate->pCharacter_MC->visible)
    EXPECT_FALSE(solidAt(g, mate->pWorldX, mate->pWorldZ))
        << "Zevavavi at " << mate->pWorldX << "," << mate->pWorldZ;
  for (const auto* guest : g.pNPC_Registry_List)
    if (guest->pRoom == g.pActiveLevel && guest->pCharacter_MC && guest->pCharacter_MC->visible)
      EXPECT_FALSE(solidAt(g, guest->pWorldX, guest->pWorldZ))
          << "guest " << guest->pEntityID << " at " << guest->pWorldX << "," << guest->pWorldZ;
}

// A new game taken from the title onto the board, the tutorial's own steps
// marked as given (the test starts their events itself).
std::unique_ptr<hc::headless::HeadlessGame> boardGame(const std::filesystem::path& records, int dt,
                                                      std::ostream& script) {
  auto game = walkthrough::newGame(records, dt);
  walkthrough::Bot bot(*game, script);
  bot.startFromTitle(false);
  for (const char* step : {"Intro2", "Intro3", "Tutorial1", "Tutorial2", "Tutorial4"})
    game->main->game().pTutorialValueList[step] = true;
  return game;
}

}  // namespace

TEST(StoryEvents, EveryStartedEventEndsWithEverybodyFree) {
  hc::test::TempDir records;
  std::ostringstream unused;
  auto game = boardGame(records.path, 33, unused);
  walkthrough::Bot bot(*game, unused);
  GameObjClass& g = game->main->game();
  ASSERT_TRUE(g.pStoryEntitiesXML);
  const std::map<int, std::string> events = startedEvents(*g.pStoryEntitiesXML);
  std::set<int> ended;
  for (const auto& [event, room] : events) {
    if (event == kEnding) continue;  // it ends the game: last, below
    SCOPED_TRACE("event " + std::to_string(event) + " in " + room);
    try {
      enterRoom(bot, room);
      bot.settle();
      g.InitiateEvent(event);
      bot.waitUntil([&] { return !g.pEventActive || g.pFrontend_Status == "MiniGame"; },
                    "the end of the event", 120000);
      if (g.pFrontend_Status == "MiniGame") playOutArcade(bot);
      bot.waitUntil([&] { return bot.idle(); }, "Ruro free again", 30000);
      bot.wait(15);
    } catch (const walkthrough::Stuck& e) {
      ADD_FAILURE() << e.what();
      return;
    }
    expectFreeToPlay(g, event);
    ended.insert(event);
  }
  // The menus, the items, the tutorial and the front end start 78 in all.
  EXPECT_EQ(ended.size() + 1, 78u);

  enterRoom(bot, events.at(kEnding));
  bot.settle();
  g.InitiateEvent(kEnding);
  bot.waitUntil([&] { return g.pFrontend_Status == "Credits"; }, "the credits", 300000);
}

class EndingAt : public ::testing::TestWithParam<int> {};

// The ending's walks, pauses and lines at frames from 16 to 200 ms.
TEST_P(EndingAt, ReachesTheCredits) {
  const int dt = GetParam();
  hc::test::TempDir records;
  std::ostringstream unused;
  std::unique_ptr<hc::headless::HeadlessGame> game;
  try {
    game = boardGame(records.path, dt, unused);
    walkthrough::Bot bot(*game, unused);
    GameObjClass& g = game->main->game();
    enterRoom(bot, "MasterBath");
    bot.settle();
    g.InitiateEvent(kEnding);
    bot.waitUntil([&] { return g.pFrontend_Status == "Credits"; }, "the credits", 300000);
  } catch (const walkthrough::Stuck& e) {
    FAIL() << e.what();
  }
  GameObjClass& g = game->main->game();
  EXPECT_TRUE(g.IsAchievementUnlocked("PartysOver"));
  EXPECT_EQ(g.pActiveLevel, "MasterBedroom");
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, EndingAt, ::testing::Values(16, 33, 100, 200),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });
