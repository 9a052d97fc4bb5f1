#pragma once
// Checks of the two story documents. Each check returns a report of rule ids
// with messages; errors are what the game relies on or the counts the rest of
// the program and its tests assume, warnings are house style.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace story_check {

struct Finding {
  std::string rule;
  std::string message;
};

struct Report {
  std::vector<Finding> errors;
  std::vector<Finding> warnings;
  void error(const std::string& rule, const std::string& msg) { errors.push_back({rule, msg}); }
  void warn(const std::string& rule, const std::string& msg) { warnings.push_back({rule, msg}); }
  bool has(const std::string& rule) const;  // an error with this rule id
  std::string text() const;                 // all errors, one a line
};

Report checkEntities(std::string_view entities);
Report checkEvents(std::string_view events);
// Agreement of the two documents with each other and with the guest roster.
Report checkCross(std::string_view entities, std::string_view events);

// A greedy playthrough over the documents: the player searches every grid he
// can reach, gives every item he holds to whoever takes it and presses every
// key that starts an event, until nothing changes; the arcade is won on the
// first try. The ending is played last.
struct Playthrough {
  bool reachedEnding = false;
  std::set<std::string> roomsVisited;
  std::set<int> guestsOut;  // guests 100-113 that reached their throw-out state
  std::set<int> solvedPuzzles;
  std::set<std::string> achievements;  // named by events that ran
  int cellsOpened = 0;
  int cleanUps = 0;
  std::vector<int> eventsRun;         // in order
  std::vector<std::string> problems;  // a removed item not held, an event that does not exist...
};
Playthrough play(std::string_view entities, std::string_view events);

}  // namespace story_check
