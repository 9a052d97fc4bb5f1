#include <string_view>

#include "com/housecrash/GameObjClass.h"
#include "platform/Debug.h"

namespace com::housecrash {
namespace {

constexpr const char* kChannel = "ads";

// Build-time values: the ad network's publisher id and the two unit ids.
constexpr const char* kPublisherId = HC_ADMOB_PUBLISHER_ID;
constexpr const char* kBannerUnitId = HC_ADMOB_BANNER_ID;
constexpr const char* kInterstitialUnitId = HC_ADMOB_INTERSTITIAL_ID;

// Longest an ad break waits for the interstitial's close or failure.
constexpr int64_t kInterstitialWaitMs = 10000;

// Ads never hold the game up: a failed call is traced and play goes on.
bool Guarded(bool ok, std::string_view call) {
  if (!ok) hc::debug::trace(kChannel, call, " failed");
  return ok;
}

}  // namespace

void GameObjClass::InitializeAdMob() {
  hc::AdExtension& ads = platform_->ads;
  if (!ads.isSupported()) {
    hc::debug::trace(kChannel, "no ad extension on this device");
    pAdMobActive = false;
    return;
  }
  // An extension that refuses the publisher id serves nothing: the game runs
  // as without one rather than counting down to breaks that never come.
  if (!Guarded(ads.initialize(kPublisherId), "initialize")) {
    pAdMobActive = false;
    return;
  }
  Guarded(ads.loadAdvertisingId(), "loadAdvertisingId");
  ads.onAdReceived = [this] { onReceiveAdMobAd(); };
  ads.onAdFailed = [this] { onFailedReceiveAdMobAd(); };
  ads.onAdvertisingIdLoaded = [this] { onReceiveSystemADID(); };
  ads.onScreenDismissed = [this] { onScreenDismissed(); };
  Guarded(ads.setBannerUnitId(kBannerUnitId), "setBannerUnitId");
  Guarded(ads.showBanner(hc::BannerHAlign::Right, hc::BannerVAlign::Top), "showBanner");
  preloadInterstitialAd();
  pAdMobActive = true;
}

void GameObjClass::ShowAdMob() {
  if (pAdMobActive) Guarded(platform_->ads.setBannerVisible(true), "show banner");
}

void GameObjClass::HideAdMob() {
  if (pAdMobActive) Guarded(platform_->ads.setBannerVisible(false), "hide banner");
}

// Asked for even while ads are inactive: a banner may come back this way.
void GameObjClass::RefreshAdMob() {
  Guarded(platform_->ads.refreshBanner(), "refreshBanner");
}

void GameObjClass::preloadInterstitialAd() {
  Guarded(platform_->ads.loadInterstitial(kInterstitialUnitId, false), "loadInterstitial");
}

// The front end waits in "Intermission" only for an interstitial that is
// actually on screen; the dismissed event, a failure or the time limit ends
// that wait.
void GameObjClass::showAdMobIntermission() {
  if (Guarded(platform_->ads.showInterstitial(), "showInterstitial")) {
    pInterstitialShownAt = platform_->clock.nowMs();
    return;
  }
  EndAdBreak();
}

void GameObjClass::WaitForInterstitial() {
  if (platform_->clock.nowMs() - pInterstitialShownAt <= kInterstitialWaitMs) return;
  hc::debug::trace(kChannel, "interstitial neither closed nor failed: the break ends");
  EndAdBreak();
}

// The next interstitial is loaded one ahead, and the new room fades in.
void GameObjClass::EndAdBreak() {
  preloadInterstitialAd();
  pFrontend_Status = "FadeInRoom";
}

// The first ad since start or since a failure may arrive over covered play,
// so it stays hidden until the next ShowAdMob.
void GameObjClass::onReceiveAdMobAd() {
  hc::debug::trace(kChannel, "ad received");
  pAdMobActive = true;
  if (!pAdMobInitialized) {
    HideAdMob();
    pAdMobInitialized = true;
  }
}

// A failure during a break may be the interstitial's own: the break ends
// rather than wait for a close that will not come.
void GameObjClass::onFailedReceiveAdMobAd() {
  hc::debug::trace(kChannel, "ad failed: ads inactive");
  Guarded(platform_->ads.destroyBanner(), "destroyBanner");
  pAdMobInitialized = false;
  pAdMobActive = false;
  if (pFrontend_Status == "Intermission") EndAdBreak();
}

// The advertising id is not used.
void GameObjClass::onReceiveSystemADID() {}

// A full-screen page opened from the banner closes at any time: only an ad
// break may be ended by it. Written in another state it would end the
// mini-game, the credits or a room fade-out without their own end steps.
void GameObjClass::onScreenDismissed() {
  hc::debug::trace(kChannel, "full-screen ad closed");
  if (pFrontend_Status == "Intermission")
    EndAdBreak();
  else
    preloadInterstitialAd();
}

}  // namespace com::housecrash
