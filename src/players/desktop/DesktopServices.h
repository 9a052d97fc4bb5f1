#pragma once
// Device services of the desktop player, over SDL.
#include <string>

#include "platform/Services.h"

namespace hc::desktop {

// "x64", "x86", "ARM", "PowerPC", "SPARC" or "unknown", from how the program
// was compiled.
const char* compiledArchitecture();

using hc::isOpenableUrl;

class DesktopServices : public Services {
 public:
  std::string cpuArchitecture() const override { return compiledArchitecture(); }
  // SDL's screen saver switch.
  void keepScreenAwake(bool on) override;
  // Sets the flag the frame loop checks after each frame.
  void exit() override { exitRequested_ = true; }
  // SDL_OpenURL with the address as one argument; false when refused or failed.
  bool openUrl(const std::string& url) override;

  bool exitRequested() const { return exitRequested_; }

 private:
  bool exitRequested_ = false;
};

}  // namespace hc::desktop
