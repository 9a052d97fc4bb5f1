/*
 * Tells the game which processor family it was built for, switches SDL's screen saver, and hands
 * addresses to the system once isOpenableUrl has passed them.
 */
#include "players/desktop/DesktopServices.h"

#include <SDL.h>

#include "platform/Debug.h"

namespace hc::desktop {

const char* compiledArchitecture() {
#if defined(__x86_64__) || defined(_M_X64) || defined(_M_AMD64)
  return "x64";
#elif defined(__i386__) || defined(_M_IX86)
  return "x86";
#elif defined(__aarch64__) || defined(__arm__) || defined(_M_ARM) || defined(_M_ARM64)
  return "ARM";
#elif defined(__powerpc__) || defined(__powerpc64__) || defined(__ppc__)
  return "PowerPC";
#elif defined(__sparc__)
  return "SPARC";
#else
  return "unknown";
#endif
}

void DesktopServices::keepScreenAwake(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool DesktopServices::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    debug::trace("services", "refused to open ", url);
    return false;
  }
  // Zero from SDL_OpenURL means the system took the request, not that a page has loaded, so true
  // promises no more than that.
  if (SDL_OpenURL(url.c_str()) != 0) {
    debug::trace("services", "opening ", url, " failed: ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace hc::desktop
