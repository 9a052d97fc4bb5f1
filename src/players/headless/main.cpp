/*
 * Passes the arguments, without the program name, to runDriver.
 */
#include <iostream>

#include "players/headless/Driver.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return hc::headless::runDriver(args, std::cout, std::cerr);
}
