#pragma once
// Device services (application events, phone keys, exit, URL opening) and the
// mobile ad extension. Optional abilities are reported, never guessed from the
// player: desktop and web report no ad support.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hc {

enum class PhoneKey { Back, Menu };

// The application's own key event for a phone key; a handler may stop the
// system's default action (leaving the app on Back) and further propagation.
struct PhoneKeyEvent {
  PhoneKey key;
  bool defaultPrevented = false;
  bool propagationStopped = false;
  void preventDefault() { defaultPrevented = true; }
  void stopPropagation() { propagationStopped = true; }
};

class Services {
 public:
  virtual ~Services() = default;

  // "x86", "x64", "ARM", ... as the machine reports it.
  virtual std::string cpuArchitecture() const = 0;
  // Ask the system to keep the screen on (phones); may do nothing.
  virtual void keepScreenAwake(bool on) {}
  // Vibrates the device for whole milliseconds; does nothing where there is
  // no vibration (the default).
  virtual void vibrate(int32_t milliseconds) {}
  // Ends the application after the current frame.
  virtual void exit() = 0;
  // Opens the address in the system browser. The address is passed as one
  // argument, never through a shell. Returns whether the request was made.
  virtual bool openUrl(const std::string& url) = 0;
  // Bytes of the program's own file loaded so far and in all. Built-in
  // programs are whole from the start.
  virtual double bytesLoaded() const { return 1; }
  virtual double bytesTotal() const { return 1; }

  // --- Application events ----------------------------------------------------------
  // The game sets these; players call the deliver functions between frames.
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  std::function<void(PhoneKeyEvent&)> onPhoneKey;

  void deliverActivate() {
    if (onActivate) onActivate();
  }
  void deliverDeactivate() {
    if (onDeactivate) onDeactivate();
  }
  // Returns the event after the handler ran, so the player can honour
  // preventDefault (e.g. not leave the app on Back).
  PhoneKeyEvent deliverPhoneKey(PhoneKey key) {
    PhoneKeyEvent e{key};
    if (onPhoneKey) onPhoneKey(e);
    return e;
  }
};

// Addresses a player hands to the browser: http, https and mailto only.
// Anything else (a file path, a script address, a bare word that an opener
// would read as one of its options) is refused.
bool isOpenableUrl(const std::string& url);

// Services with no device behind them: remembers what was asked (tests, headless).
class RecordingServices : public Services {
 public:
  std::string architecture = "x64";
  std::string cpuArchitecture() const override { return architecture; }
  void keepScreenAwake(bool on) override { screenAwake = on; }
  void vibrate(int32_t milliseconds) override { vibrations.push_back(milliseconds); }
  void exit() override { exitRequested = true; }
  bool openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }

  bool screenAwake = false;
  bool exitRequested = false;
  std::vector<std::string> openedUrls;
  std::vector<int32_t> vibrations;  // milliseconds, in the order asked
};

// --- Mobile ads -------------------------------------------------------------------------
enum class BannerHAlign { Left, Center, Right };
enum class BannerVAlign { Top, Center, Bottom };

// The ad network extension. Every call returns false where it failed (the
// game ignores failures); events arrive between frames through the handlers.
class AdExtension {
 public:
  virtual ~AdExtension() = default;
  virtual bool isSupported() const = 0;
  virtual bool initialize(const std::string& publisherId) = 0;
  virtual bool loadAdvertisingId() = 0;
  virtual bool setBannerUnitId(const std::string& unitId) = 0;
  virtual bool showBanner(BannerHAlign h, BannerVAlign v) = 0;
  virtual bool setBannerVisible(bool visible) = 0;
  virtual bool refreshBanner() = 0;
  virtual bool destroyBanner() = 0;
  virtual bool loadInterstitial(const std::string& unitId, bool showOnArrival) = 0;
  // False when no interstitial is ready or showing failed.
  virtual bool showInterstitial() = 0;

  std::function<void()> onAdReceived;
  std::function<void()> onAdFailed;
  std::function<void()> onScreenDismissed;
  std::function<void()> onAdvertisingIdLoaded;
};

// A player without an ad network. Every call fails quietly.
class NullAds : public AdExtension {
 public:
  bool isSupported() const override { return false; }
  bool initialize(const std::string&) override { return false; }
  bool loadAdvertisingId() override { return false; }
  bool setBannerUnitId(const std::string&) override { return false; }
  bool showBanner(BannerHAlign, BannerVAlign) override { return false; }
  bool setBannerVisible(bool) override { return false; }
  bool refreshBanner() override { return false; }
  bool destroyBanner() override { return false; }
  bool loadInterstitial(const std::string&, bool) override { return false; }
  bool showInterstitial() override { return false; }
};

// A scriptable extension for tests: records every call by name and lets the
// test raise the events.
class FakeAds : public AdExtension {
 public:
  bool supported = true;
  bool failCalls = false;          // every call reports failure
  bool failShows = false;          // only showInterstitial fails
  bool interstitialReady = false;  // set by loadInterstitial unless failCalls
  bool bannerPlaced = false;       // from showing or setting it until destroyed
  bool bannerVisible = false;
  std::vector<std::string> calls;

  bool isSupported() const override { return supported; }
  bool initialize(const std::string& id) override { return record("initialize " + id); }
  bool loadAdvertisingId() override { return record("loadAdvertisingId"); }
  bool setBannerUnitId(const std::string& id) override { return record("setBannerUnitId " + id); }
  bool showBanner(BannerHAlign, BannerVAlign) override {
    if (!failCalls) bannerPlaced = bannerVisible = true;
    return record("showBanner");
  }
  bool setBannerVisible(bool v) override {
    if (!failCalls) {
      bannerPlaced = true;
      bannerVisible = v;
    }
    return record(v ? "setBannerVisible true" : "setBannerVisible false");
  }
  bool refreshBanner() override { return record("refreshBanner"); }
  bool destroyBanner() override {
    if (!failCalls) bannerPlaced = bannerVisible = false;
    return record("destroyBanner");
  }
  bool loadInterstitial(const std::string& id, bool showOnArrival) override {
    if (!failCalls) interstitialReady = true;
    return record("loadInterstitial " + id + (showOnArrival ? " show" : " hold"));
  }
  bool showInterstitial() override {
    bool ok = !failCalls && !failShows && interstitialReady;
    interstitialReady = false;
    calls.push_back("showInterstitial");
    return ok;
  }

  void fireReceived() {
    if (onAdReceived) onAdReceived();
  }
  void fireFailed() {
    if (onAdFailed) onAdFailed();
  }
  void fireDismissed() {
    if (onScreenDismissed) onScreenDismissed();
  }
  void fireAdvertisingIdLoaded() {
    if (onAdvertisingIdLoaded) onAdvertisingIdLoaded();
  }
  // "none", "shown" or "hidden".
  const char* bannerState() const {
    return !bannerPlaced ? "none" : bannerVisible ? "shown" : "hidden";
  }

 private:
  bool record(std::string call) {
    calls.push_back(std::move(call));
    return !failCalls;
  }
};

}  // namespace hc
