/*
 * Drives the loading bar from the bytes loaded and opens the title once loading is complete and
 * the bar has caught up.
 */
#include <cmath>

#include "Main.h"
#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {

void GameObjClass::loading() {
  const hc::Services& services = platform_->services;
  double total = services.bytesTotal();
  double loaded = services.bytesLoaded();
  double fraction = total > 0 ? std::clamp(loaded / total, 0.0, 1.0) : 1.0;
  // Full width is 360, so half the bytes give 180. A total of zero counts as complete, which
  // avoids dividing by it.
  double target = std::trunc(360 * fraction);

  auto bar = FindClip(MainObj, "loader_bar", Lookup::Optional);
  if (!bar) return;  // no bar while the timeline is not on "loader"
  if (bar->width() <= target) {
    double w = bar->width() + Translate_Increment(3, 50, 30);
    // Snapping to the target lets the equality test below succeed.
    if (w > target - 0.35) w = target;
    bar->setWidth(w);
  } else {
    bar->setWidth(target);
  }

  if (loaded == total && bar->width() == target) {
    pFrontend_Status = "preTitleScreen-1";
    MainObj->gotoAndStop("TitleScreen");
    pLoadingCallback_.stop();
    hc::debug::trace("frontend", "loader done");
  }
}

}  // namespace com::housecrash
