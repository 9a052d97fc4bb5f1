#pragma once
// SDL keys to the key codes the game's handlers use.
#include <SDL_keycode.h>

namespace hc::desktop {

// 37-40 arrows (left, up, right, down), 65-90 letters, 48-57 digits, 32 Space,
// 13 Enter (both), 27 Escape, 8 Backspace, 9 Tab, 16 Shift, 17 Ctrl, 18 Alt;
// 0 for every other key (the player drops those).
int gameKeyCode(SDL_Keycode key);

}  // namespace hc::desktop
