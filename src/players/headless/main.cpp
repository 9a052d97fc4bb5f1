#include <cstdlib>
#include <iostream>

#include "platform/Debug.h"
#include "players/headless/Driver.h"

int main(int argc, char** argv) {
  // HC_TRACE=records,save (or "*") turns trace channels on, as on the desktop.
  if (const char* list = std::getenv("HC_TRACE")) hc::debug::enableList(list);
  std::vector<std::string> args(argv + 1, argv + argc);
  return hc::headless::runDriver(args, std::cout, std::cerr);
}
