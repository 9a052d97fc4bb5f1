#pragma once
// Device services of the web player.
#include <string>
#include <vector>

#include "platform/Services.h"

namespace hc::web {

class WebServices : public Services {
 public:
  // WebAssembly runs on no phone: the phone-only paths stay off.
  std::string cpuArchitecture() const override { return "WebAssembly"; }
  // A page cannot close its tab: the frame loop stops and the page says so.
  void exit() override { exitRequested_ = true; }
  // http, https and mailto only, in a new tab with no way back to this page
  // (window.open with "noopener"); the address is passed as a string,
  // never evaluated.
  bool openUrl(const std::string& url) override;

  bool exitRequested() const { return exitRequested_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  bool exitRequested_ = false;
  std::vector<std::string> opened_;
};

}  // namespace hc::web
