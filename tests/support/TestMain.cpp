#include <gtest/gtest.h>

#include "platform/Debug.h"

// Broken invariants inside the platform or the game fail the running test
// with file and line instead of aborting the whole binary.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  hc::setAssertHandler([](const char* file, int line, const std::string& message) {
    ADD_FAILURE_AT(file, line) << message;
  });
  return RUN_ALL_TESTS();
}
