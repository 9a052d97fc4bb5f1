/*
 * Hands addresses that pass isOpenableUrl to the browser and lists them.
 */
#include "players/web/WebServices.h"

#include <emscripten.h>

#include "platform/Debug.h"

// clang-format off
EM_JS(void, hc_web_open, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener');
});
// clang-format on

namespace hc::web {

bool WebServices::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    debug::trace("services", "refused to open ", url);
    return false;
  }
  hc_web_open(url.c_str());
  // hc_web_open returns nothing, so the list records requests, not tabs that opened.
  opened_.push_back(url);
  return true;
}

}  // namespace hc::web
