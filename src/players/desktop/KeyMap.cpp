/*
 * Turns an SDL key into the game's key code, by arithmetic for letters and digits and by a switch
 * for the rest.
 */
#include "players/desktop/KeyMap.h"

namespace hc::desktop {

int gameKeyCode(SDL_Keycode key) {
  // SDL numbers letter keys by their lowercase characters, so SDLK_c lies 2 past SDLK_a and gives
  // 65 + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  switch (key) {
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_SPACE:
      return 32;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    default:
      return 0;
  }
}

}  // namespace hc::desktop
