#include <gtest/gtest.h>

#include <set>
#include <string>

#include "players/desktop/DesktopServices.h"
#include "players/desktop/KeyDelivery.h"
#include "players/desktop/KeyMap.h"

namespace hc::desktop {
namespace {

TEST(DesktopKeyMap, SdlKeysBecomeTheGameCodes) {
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_LEFT, 37},     {SDLK_UP, 38},     {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},
      {SDLK_a, 65},        {SDLK_d, 68},      {SDLK_s, 83},        {SDLK_v, 86},
      {SDLK_w, 87},        {SDLK_z, 90},      {SDLK_0, 48},        {SDLK_9, 57},
      {SDLK_SPACE, 32},    {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
      {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},     {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16},
      {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17},  {SDLK_LALT, 18},     {SDLK_RALT, 18},
      {SDLK_F1, 0},        {SDLK_KP_4, 0},    {SDLK_MENU, 0},      {SDLK_AC_BACK, 0},
      {SDLK_SEMICOLON, 0}, {SDLK_UNKNOWN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(gameKeyCode(c.key), c.code) << "SDL key " << c.key;
}

// What each game frame sees held of Space (S) and V ('-' neither), for a
// script of what the window delivers: an upper-case letter presses its key,
// a lower-case one releases it, '|' runs a frame.
TEST(DesktopKeyDelivery, EveryPressIsSeenByAFrameAndAHeldKeyIsReleasedAsItComes) {
  const struct {
    const char* script;
    const char* frames;
  } cases[] = {
      {"Ss||", "S -"},       // a tap between two frames
      {"S|s|", "S -"},       // held across a frame: released at once
      {"S||s|", "S S -"},    // held for two frames
      {"SsSs||", "S -"},     // two taps before one frame make one press
      {"SsS|s|", "S -"},     // pressed again before its release went out
      {"S|S|s|", "S S -"},   // a repeat while held keeps the first press
      {"s|", "-"},           // a release of a key never pressed
      {"SsVv||", "SV -"},    // two keys, each waits on its own
      {"S|Vs|v|", "S V -"},  // one released while the other is pressed
      {"Ss|Ss||", "S S -"},  // quick taps a frame apart are each seen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Stage stage;
    KeyDelivery keys(stage);
    std::set<int> held;
    stage.addKeyListener(KeyEventType::Down, "t",
                         [&](const KeyEvent& e) { held.insert(e.keyCode); });
    stage.addKeyListener(KeyEventType::Up, "t", [&](const KeyEvent& e) { held.erase(e.keyCode); });
    std::string seen;
    stage.addFrameCallback([&] {
      if (!seen.empty()) seen += ' ';
      if (held.empty()) seen += '-';
      if (held.count(32)) seen += 'S';
      if (held.count(86)) seen += 'V';
    });
    int64_t now = 0;
    for (const char* p = c.script; *p; ++p) {
      const int code = (*p == 'S' || *p == 's') ? 32 : 86;
      if (*p == '|') {
        stage.tick(now += 33);
        keys.afterFrame();
      } else if (*p == 'S' || *p == 'V') {
        keys.down(code);
      } else {
        keys.up(code);
      }
    }
    EXPECT_EQ(seen, c.frames);
    EXPECT_TRUE(held.empty());
  }
}

TEST(DesktopServices, OpensOnlyWebAndMailAddresses) {
  const struct {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://www.example.com/", true},
      {"https://www.example.com/games?id=1", true},
      {"HTTPS://WWW.EXAMPLE.COM", true},
      {"mailto:team@example.com", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"www.example.com", false},
      {"javascript:alert(1)", false},
      {"https://example.com/\nsecond", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.ok) << c.url;
}

TEST(DesktopServices, ReportsTheCompiledArchitecture) {
  DesktopServices services;
  std::string arch = services.cpuArchitecture();
#if defined(__x86_64__)
  EXPECT_EQ(arch, "x64");
#elif defined(__aarch64__) || defined(__arm__)
  EXPECT_EQ(arch, "ARM");
#else
  EXPECT_FALSE(arch.empty());
#endif
  // exit() returns and leaves a request behind, which the flag then shows.
  EXPECT_FALSE(services.exitRequested());
  services.exit();
  EXPECT_TRUE(services.exitRequested());
}

}  // namespace
}  // namespace hc::desktop
