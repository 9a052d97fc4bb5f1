#pragma once
// The application's own events in the desktop player: going to the
// background and coming back, and on phones the Back and Menu keys.
#include <SDL_events.h>

#include "platform/Services.h"

namespace hc::desktop {

// Whether this build takes the phone paths: the game's test too (architecture "ARM").
bool phoneBuild();

// Before SDL_Init: on phones Back must reach the game instead of the system.
void prepareAppEvents();

enum class AppEvent {
  NotMine,    // for the window, pointer or game keys
  Delivered,  // handed to the services' handlers
  Quit,       // Back that the game did not keep: the system leaves the app
};

// With phoneKeys, SDL's Android back (SDL_SCANCODE_AC_BACK) and Escape are
// Back and the menu key (SDL_SCANCODE_MENU) is Menu; their key-ups and
// repeats are swallowed.
AppEvent deliverAppEvent(const SDL_Event& e, Services& services, bool phoneKeys);

}  // namespace hc::desktop
