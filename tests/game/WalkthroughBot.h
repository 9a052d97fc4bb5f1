#pragma once
// A player for the headless game that only presses what a player presses
// (keys held to walk, Space for lines, the menu's keys, inventory slots and
// grid boxes) and writes each input as a line of the headless player's
// script. It looks at the game to know when to act and plans its walks on
// the room's own collision clip; the script it writes is what the whole-game
// test replays.
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "players/headless/Driver.h"
#include "players/headless/HeadlessGame.h"

namespace com::housecrash {
class GameObjClass;
}

namespace walkthrough {

// The bot could not go on: the message says what it waited for.
class Floor;

struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Bot {
 public:
  // `script` receives the script lines (comments included).
  Bot(hc::headless::HeadlessGame& game, std::ostream& script);

  com::housecrash::GameObjClass& g() const;
  int frame() const { return game_.frame(); }

  void comment(const std::string& text);
  // Runs one frame after delivering what is due before it.
  void step();
  void wait(int frames);
  // Steps until `done` holds, failing with `what` after `limitMs` of game time.
  void waitUntil(const std::function<bool()>& done, const std::string& what,
                 int64_t limitMs = 60000);

  // ----- What a player does -----
  void tapKey(int code);                    // down now, up 100 ms later
  void pressPath(const std::string& path);  // press now, release a little later
  void pressPoint(double x, double y);      // the same at a stage point
  // Closes the lines of whatever runs and waits until Ruro is free again
  // (no event, line, grid, inventory or lock), then a little more.
  void settle();

  // Walks to the entity (guest or object) until its menu stands open.
  void walkTo(int entity);
  // Walks into the room, through its teleports.
  void walkToRoom(const std::string& room);
  // With the entity's menu open: a key ("USE", "TALK", "LOOK AT", "PUNCH", "TOSS").
  void menu(const std::string& token);
  void use(int entity);
  void talk(int entity);
  // USE ITEM on the entity with the item chosen in the inventory.
  void give(int item, int entity);
  // Opens the entity's grid and the boxes that hold the items, then leaves it.
  void search(int entity, const std::vector<int>& items);
  // Throws the guest out (a punch) and waits until he is gone.
  void punch(int guest);
  void hint();
  // USE on the cabinet, a played game of the arcade, back to the room.
  void playArcade(int cabinet);
  // Title to the board: Play, then New Game or Continue.
  void startFromTitle(bool continueGame);

  bool idle() const;
  // The ending has handed over to the credits.
  bool endingReached() const;
  // A timed tip is due (or will be within `withinMs`).
  bool tipDue(int64_t withinMs) const;

 private:
  struct Planned {
    int frame;
    hc::headless::ScriptEvent event;
    std::string text;
  };
  void schedule(int frame, hc::headless::ScriptEvent e, std::string text);
  void keyAt(int frame, int code, bool down);
  void closeLines();
  // `goal` rates a spot: below 0 not there, else lower is better.
  bool walkPath(const std::string& room, const std::function<double(double, double)>& goal,
                const std::string& teleport, const std::string& what);
  void waitForMenu(int entity);
  void pressMenuKey(const std::string& token);
  std::string nameOf(int entity) const;
  const Floor& floorOf(com::housecrash::GameObjClass& g);

  hc::headless::HeadlessGame& game_;
  std::ostream& script_;
  std::vector<Planned> planned_;
  std::string chatState_;
  int64_t chatSince_ = 0;
  int64_t lastSpace_ = -100000;
  int64_t typingSince_ = 0;  // the paragraph on screen began typing
  int64_t typedIn_ = 0;      // how long it took to type out
  bool typedBySpace_ = false;
  std::vector<std::pair<hc::Point, double>> passBy_;
  int blocked_ = 0;
  std::map<std::string, std::pair<std::string, std::shared_ptr<Floor>>> floors_;
  // How much later than here a slower frame may be (lines typed out by
  // themselves); the next wait adds it, the next press starts afresh.
  int64_t lateMs_ = 0;
  int phaseEvent_ = 0, phase_ = -1;  // the event phase seen last
  int lateFrames()
      const;  // walks stopped by a wall, for the whole game  // others' menus: points and reach
};

}  // namespace walkthrough
