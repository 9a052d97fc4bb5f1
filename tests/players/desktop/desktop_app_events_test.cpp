// The desktop player's application events through SDL's own queue, with the
// game on the services of the build: an ARM build pauses and resumes, keeps
// the screen awake and takes the phone's Back and Menu keys; others do none
// of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Main.h"
#include "assets/Assets.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Platform.h"
#include "players/desktop/AppEvents.h"
#include "players/desktop/DesktopServices.h"

namespace hc::desktop {
namespace {

// SDL's video on its dummy driver: the event queue and the screen saver
// switch without a display. SDL would turn the screen saver off by itself;
// here only the game may.
struct SdlVideo {
  SdlVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  ~SdlVideo() { SDL_Quit(); }
  bool ok;
};

// Pushes the event into SDL's queue and hands what comes out to the player's
// mapping, as the frame loop does (with this build's phone keys unless told).
AppEvent throughSdl(SDL_Event e, Services& services, bool phoneKeys = phoneBuild()) {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  SDL_Event out;
  EXPECT_EQ(SDL_PollEvent(&out), 1);
  return deliverAppEvent(out, services, phoneKeys);
}

SDL_Event appEvent(uint32_t type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event keyEvent(uint32_t type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  return e;
}

struct DesktopGame {
  DesktopGame() {
    assets::registerAll(library);
    main = startGame(platform);
  }
  ~DesktopGame() {
    if (main && main->parent()) main->parent()->removeChild(main.get());
  }
  com::housecrash::GameObjClass& g() { return main->game(); }

  ManualClock clock;
  SeededRandom random;
  Stage stage;
  RecordingSoundOutput sound{&clock};
  Library library{sound};
  MemoryRecordBackend memory;
  RecordStore records{memory};
  DesktopServices services;
  NullAds ads;
  Platform platform{clock, random, stage, library, sound, records, services, ads};
  std::shared_ptr<Main> main;
};

TEST(DesktopAppEvents, OnArmTheGamePausesResumesKeepsBackAndTheScreenAwake) {
  SdlVideo sdl;
  ASSERT_TRUE(sdl.ok) << SDL_GetError();
  ASSERT_TRUE(SDL_IsScreenSaverEnabled());
  const bool phone = phoneBuild();
#if defined(__aarch64__) || defined(__arm__)
  ASSERT_TRUE(phone);
#endif
  DesktopGame game;
  EXPECT_EQ(game.services.cpuArchitecture(), phone ? "ARM" : compiledArchitecture());
  EXPECT_EQ(SDL_IsScreenSaverEnabled(), phone ? SDL_FALSE : SDL_TRUE);

  const std::string running = game.g().gGame_Status;
  EXPECT_EQ(throughSdl(appEvent(SDL_APP_WILLENTERBACKGROUND), game.services), AppEvent::Delivered);
  EXPECT_EQ(game.g().gGame_Status, phone ? "Pause" : running);
  EXPECT_EQ(throughSdl(appEvent(SDL_APP_DIDENTERFOREGROUND), game.services), AppEvent::Delivered);
  EXPECT_EQ(game.g().gGame_Status, running);
  // Events that are not the application's stay with the frame loop.
  EXPECT_EQ(throughSdl(appEvent(SDL_APP_LOWMEMORY), game.services), AppEvent::NotMine);
  // The game keeps Back, so the player does not leave.
  EXPECT_EQ(throughSdl(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), game.services),
            phone ? AppEvent::Delivered : AppEvent::NotMine);
  EXPECT_FALSE(game.services.exitRequested());
}

// The mapping itself on every build; an ARM build uses it in the player.
TEST(DesktopAppEvents, BackAndMenuKeysReachThePhoneKeyHandlerWherePhoneKeysAreOn) {
  SdlVideo sdl;
  ASSERT_TRUE(sdl.ok) << SDL_GetError();
  struct Case {
    const char* what;
    SDL_Event event;
    bool keep;                      // the handler prevents the default action
    std::optional<PhoneKey> heard;  // with phone keys
    AppEvent onPhone;
  } cases[] = {
      {"Android back, kept", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), true, PhoneKey::Back,
       AppEvent::Delivered},
      {"Android back, not kept", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), false, PhoneKey::Back,
       AppEvent::Quit},
      {"Escape as back", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), true, PhoneKey::Back,
       AppEvent::Delivered},
      {"menu", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_MENU), false, PhoneKey::Menu,
       AppEvent::Delivered},
      {"back released", keyEvent(SDL_KEYUP, SDL_SCANCODE_AC_BACK), false, std::nullopt,
       AppEvent::Delivered},
      {"menu held down", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_MENU, true), false, std::nullopt,
       AppEvent::Delivered},
      {"a game key", keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), true, std::nullopt,
       AppEvent::NotMine},
  };
  for (bool phone : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (phone ? ", phone keys" : ", no phone keys"));
      DesktopServices services;
      std::optional<PhoneKey> heard;
      services.onPhoneKey = [&](PhoneKeyEvent& e) {
        heard = e.key;
        if (c.keep) e.preventDefault();
      };
      AppEvent result = throughSdl(c.event, services, phone);
      EXPECT_EQ(result, phone ? c.onPhone : AppEvent::NotMine);
      EXPECT_EQ(heard, phone ? c.heard : std::nullopt);
    }
  }
}

}  // namespace
}  // namespace hc::desktop
