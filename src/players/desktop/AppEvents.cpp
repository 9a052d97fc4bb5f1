/*
 * Turns SDL's background, foreground and phone-key events into calls on Services, and tells the
 * caller through AppEvent what became of each. Anything else, and every key when phoneKeys is
 * false, comes back as NotMine.
 */
#include "players/desktop/AppEvents.h"

#include <SDL_hints.h>

#include <string_view>

#include "players/desktop/DesktopServices.h"

namespace hc::desktop {

bool phoneBuild() {
  return std::string_view(compiledArchitecture()) == "ARM";
}

void prepareAppEvents() {
  if (phoneBuild()) SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

AppEvent deliverAppEvent(const SDL_Event& e, Services& services, bool phoneKeys) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
      services.deliverDeactivate();
      return AppEvent::Delivered;
    case SDL_APP_DIDENTERFOREGROUND:
      services.deliverActivate();
      return AppEvent::Delivered;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      break;
    default:
      return AppEvent::NotMine;
  }
  if (!phoneKeys) return AppEvent::NotMine;
  const SDL_KeyboardEvent& k = e.key;
  PhoneKey which;
  switch (k.keysym.scancode) {
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_ESCAPE:
      which = PhoneKey::Back;
      break;
    case SDL_SCANCODE_MENU:
      which = PhoneKey::Menu;
      break;
    default:
      return AppEvent::NotMine;
  }
  // Still reported as Delivered, so the caller does not take a release or repeat for a game key.
  if (k.type != SDL_KEYDOWN || k.repeat) return AppEvent::Delivered;
  PhoneKeyEvent result = services.deliverPhoneKey(which);
  // Only Back can quit, and only when the handler did not prevent the default; Menu is just
  // delivered.
  return which == PhoneKey::Back && !result.defaultPrevented ? AppEvent::Quit : AppEvent::Delivered;
}

}  // namespace hc::desktop
