#pragma once
// The app-open SDK played locally: an ad fills after its load time at its
// fill rate, fails to load without internet, covers the app for the show
// time, and pays the configured value in micros. Tests and scripts move the
// process between foreground and background with SimulateAppState and click
// the ad on screen with SimulateClick.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "device/ads/ad_types.h"
#include "device/ads/app_open_sdk.h"
#include "device/ads/full_screen_cover.h"
#include "device/config/device_settings.h"
#include "device/core/device_scheduler.h"
#include "device/core/lifetime.h"

namespace device {

class LocalAppOpenSdk final : public AppOpenSdk {
 public:
  LocalAppOpenSdk(DeviceScheduler& scheduler, FullScreenCover& cover, AppOpenSettings settings,
                  std::uint32_t seed, std::function<bool()> isOnline);

  void Initialize(InitCallback done) override;
  void LoadAppOpenAd(const std::string& unitId, LoadCallback done) override;
  ListenerId AddAppStateListener(AppStateListener listener) override;
  void RemoveAppStateListener(ListenerId id) override;

  AppOpenSettings& Settings() { return settings_; }
  bool IsInitialized() const { return initialized_; }
  int LoadRequests() const { return loadRequests_; }
  // Listeners hear the new state on the next frame.
  void SimulateAppState(AppState state);
  // Clicks the app-open ad on screen; false when none shows.
  bool SimulateClick();
  bool IsShowing() const { return !showing_.expired(); }

 private:
  class Ad;

  DeviceScheduler& scheduler_;
  FullScreenCover& cover_;
  AppOpenSettings settings_;
  FillDraw fill_;
  std::function<bool()> isOnline_;
  bool initialized_ = false;
  int loadRequests_ = 0;
  std::map<ListenerId, AppStateListener> listeners_;
  ListenerId nextListenerId_ = 1;
  std::weak_ptr<Ad> showing_;
  Lifetime lifetime_;
};

}  // namespace device
