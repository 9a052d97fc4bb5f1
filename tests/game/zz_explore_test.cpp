/*
 * Replays the scripted walkthrough in a headless game and prints what the game state looks like on
 * the way. Summary either traces frame by frame up to HC_TRACE_TO or runs the whole replay and
 * prints a report at each named point. trail turns the script's inputs into text lines that hold
 * the state each input met, and Diverge compares two such trails made with different frame
 * lengths. HC_DT sets the frame length in milliseconds. The hand-driven loops deliver the inputs
 * due for a frame before running it.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include "com/housecrash/GameObjClass.h"
#include "com/housecrash/NPC.h"
#include "com/housecrash/RunningMate.h"
#include "com/housecrash/ClientCharacter.h"
#include "Main.h"
#include "game/WalkthroughReplay.h"
#include "game/WalkthroughRoute.h"
#include "support/TempDir.h"
using namespace com::housecrash;
TEST(Explore, Summary) {
  const char* dts = std::getenv("HC_DT");
  int dt = dts ? std::atoi(dts) : 33;
  // Declared before the game so that it is destroyed after it, and the records folder outlasts the
  // game that was given its path.
  hc::test::TempDir rec;
  auto game = walkthrough::newGame(rec.path, dt);
  // The game and the script loader get the same dt, so the events' frame numbers and the game's
  // frames rest on one frame length.
  auto script = walkthrough::loadScript("walkthrough.script", dt);
  std::string error;
  auto& g = game->main->game();
  if (std::getenv("HC_TRACE_TO")) {
    int upto = std::atoi(std::getenv("HC_TRACE_TO"));
    size_t next = 0;
    while (game->frame() < upto) {
      // f is the frame about to run. Events with an equal or lower number go in first, so the line
      // printed after runFrame already shows their effect.
      int f = game->frame() + 1;
      for (; next < script.events.size() && script.events[next].frame <= f; ++next) {
        hc::headless::deliver(*game, script.events[next], "w", error);
        std::cout << "   deliver f" << f << " verb " << int(script.events[next].verb) << " " << script.events[next].keyCode << "\n";
      }
      game->runFrame();
      // Frames before the player exists print nothing. The event ID and its active flag are
      // written without a space, so ID 12 followed by 1 reads "ev 121". Bubble text is cut to 20
      // characters, with "-" for an empty list.
      if (g.pActiveCharacterClassRef) std::cout << "f" << f << " t" << game->clock.nowMs() << " " << g.pActiveLevel << " " << g.pActiveCharacterClassRef->pWorldX << "," << g.pActiveCharacterClassRef->pWorldZ << " lock " << g.pLock_UserInput << " ev " << g.pEventID << g.pEventActive << " chat " << g.UIChatBubbleState << " fe " << g.pFrontend_Status << " help " << g.pZevavavisHelpState << " menu " << g.pOptionsMenuState << "/" << g.pOptionsEntityID << " grid " << g.pSearchGridState << " inv " << g.pInventoryState << " list " << g.UIChatBubbleList.size() << " text " << (g.UIChatBubbleList.empty() ? std::string("-") : g.UIChatBubbleList.front().Text.substr(0, 20)) << " ph " << g.pEventPhasePointer << "\n";
    }
    // A trace ends here, so the replay and its expectation are skipped.
    return;
  }
  bool ok = walkthrough::replay(*game, script, [&](const std::string& name) {
    std::cout << "== " << name << " f" << game->frame() << " room " << g.pActiveLevel << " fe " << g.pFrontend_Status
      << " lock " << g.pLock_UserInput << g.pOptionsMenuLocked << " ev " << g.pEventID << g.pEventActive << "\n  guests:";
    // Lists registered characters with IDs from 100 up as id/state@room, with "-" for the state
    // when no registry entry is found.
    for (auto* n : g.pNPC_Registry_List) if (n->pEntityID >= 100) std::cout << " " << n->pEntityID << "/" << (g.FindEntityRegistryEntry(n->pEntityID)? g.FindEntityRegistryEntry(n->pEntityID)->CurrentState : "-") << "@" << n->pRoom;
    std::cout << "\n  inv:"; for (auto& i : g.pInventoryList) std::cout << " " << i.ID;
    std::cout << "\n  hints:"; for (int p : g.pZevavavisHelpPuzzleList) std::cout << " " << p;
    std::cout << "\n  count " << g.pHousecrashCount << " clean " << g.pApartmentCleanCount << " patience " << g.pZevavavisPatience << " meters " << g.pHCMMeterOn << g.pACMMeterOn << g.pPatienceMeterOn;
    std::cout << "\n  ach:"; for (auto& info : GameObjClass::AchievementTable()) if (g.IsAchievementUnlocked(info.key)) std::cout << " " << info.key;
    std::cout << "\n  mate " << (g.pRunningMateClassRef ? g.pRunningMateClassRef->pMode : "-") << " player " << g.pActiveCharacterClassRef->pWorldX << "," << g.pActiveCharacterClassRef->pWorldZ << "\n";
  }, error);
  EXPECT_TRUE(ok) << error;
  int more = 0;
  // Runs on after the script until the credits, for at most 3000 frames, which is 99 seconds at 33
  // ms. Missing the credits does not fail the test; the line below prints where it stopped.
  while (g.pFrontend_Status != "Credits" && more < 3000) { game->runFrame(); ++more; }
  std::cout << "extra frames " << more << " fe " << g.pFrontend_Status << " chat " << g.UIChatBubbleState << " ev " << g.pEventID << g.pEventActive << " list " << g.UIChatBubbleList.size() << "\n";
}
static std::vector<std::string> trail(int dt, int upto) {
  hc::test::TempDir rec;
  auto game = walkthrough::newGame(rec.path, dt);
  auto script = walkthrough::loadScript("walkthrough.script", dt);
  auto& g = game->main->game();
  std::vector<std::string> out;
  size_t next = 0; std::string error;
  // upto limits the number of events, not frames. It is tested between frames, so events due in
  // the same frame may carry the count past it.
  while (game->frame() < script.lastFrame && next < (size_t)upto) {
    int f = game->frame() + 1;
    for (; next < script.events.size() && script.events[next].frame <= f; ++next) {
      auto& e = script.events[next];
      std::ostringstream s;
      // The lines carry no frame number or clock time, because those differ between frame lengths.
      // The event index and script line identify the input instead.
      if (e.verb == hc::headless::Verb::Press) s << "#" << next << " line " << e.line << " " << e.path << " | " << g.pActiveLevel << " menu " << g.pOptionsMenuState << "/" << g.pOptionsEntityID << " grid " << g.pSearchGridState << " inv " << g.pInventoryState << " lock " << g.pLock_UserInput << g.pOptionsMenuLocked;
      else if (e.verb == hc::headless::Verb::PointerDown) s << "#" << next << " line " << e.line << " down | grid " << g.pSearchGridState << " notice " << g.pMessageStatusBoxActive;
      else if (e.verb == hc::headless::Verb::KeyDown && e.keyCode == 32) s << "#" << next << " line " << e.line << " space | chat " << g.UIChatBubbleState << " ev " << g.pEventID << g.pEventActive;
      else if (e.verb == hc::headless::Verb::KeyDown) s << "#" << next << " line " << e.line << " walk | " << g.pActiveLevel << " lock " << g.pLock_UserInput << " ev " << g.pEventActive;
      else { hc::headless::deliver(*game, e, "w", error); continue; }
      if (false) s << "#" << next << " line " << e.line << " verb " << int(e.verb) << " " << e.keyCode << e.path << " | " << g.pActiveLevel << " menu " << g.pOptionsMenuState << "/" << g.pOptionsEntityID << " chat " << g.UIChatBubbleState << " grid " << g.pSearchGridState << " inv " << g.pInventoryState << " ev " << g.pEventID << g.pEventActive << " lock " << g.pLock_UserInput << g.pOptionsMenuLocked;
      // Menu states 3 and 4 are made to read alike: "menu " is five characters long, so k + 5 is
      // the digit. Runs that differ in just this do not count as diverging.
      std::string t = s.str(); auto k = t.find("menu 3/"); if (k != std::string::npos) t[k+5] = '4';
      out.push_back(t);
      // Delivered after its line is stored, so the line shows the state the input met, not what it
      // caused.
      hc::headless::deliver(*game, e, "w", error);
    }
    game->runFrame();
  }
  return out;
}
TEST(Explore, Diverge) {
  int dt = std::atoi(std::getenv("HC_DT"));
  auto a = trail(33, 100000), b = trail(dt, 100000);
  // Finds the first differing line and prints both trails from three entries before it to two
  // after: for i = 10, entries 7 to 12. Below i = 3 the start is 0, as the unsigned subtraction
  // would wrap.
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) { for (size_t j = i >= 3 ? i - 3 : 0; j < i + 3 && j < b.size(); ++j) std::cout << "33: " << a[j] << "\n" << dt << ": " << b[j] << "\n"; break; }
}
