// The whole game played from the title to the end credits by its walkthrough
// script, the script checked against the route that makes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/WalkthroughRoute.h"
#include "platform/Debug.h"
#include "support/TempDir.h"

namespace {

std::filesystem::path dataDir() {
  const char* source = std::getenv("HC_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tests/game/data";
}

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// HC_WRITE_WALKTHROUGH=1 writes the scripts afresh instead of comparing.
void checkScript(const std::string& name,
                 void (*write)(const std::filesystem::path&, std::ostream&)) {
  hc::test::TempDir records;
  std::ostringstream made;
  if (const char* t = std::getenv("HC_BOT_TRACE"); t && *t) hc::debug::enable(t);
  try {
    write(records.path, made);
  } catch (const walkthrough::Stuck& e) {
    if (const char* keep = std::getenv("HC_BOT_PARTIAL"); keep && *keep) std::ofstream(keep) << made.str();
    FAIL() << name << ": " << e.what() << "\n--- script so far (tail) ---\n"
           << made.str().substr(made.str().size() > 3000 ? made.str().size() - 3000 : 0);
  }
  const std::filesystem::path file = dataDir() / name;
  if (const char* w = std::getenv("HC_WRITE_WALKTHROUGH"); w && *w) {
    std::ofstream(file) << made.str();
    return;
  }
  EXPECT_EQ(readFile(file), made.str())
      << name << " is not what the route plays now; write it again with HC_WRITE_WALKTHROUGH=1";
}

}  // namespace

TEST(WholeGame, WalkthroughScriptIsWhatTheRoutePlays) {
  checkScript("walkthrough.script", walkthrough::writeWalkthrough);
}
