#pragma once
// Fixture of the boot and hub tests: the frame fixture with the device
// services ticked every frame on the runtime's real time and an ads facade
// that records what the game asked for. The run-wide statics of the boot
// and hub start from their start values because each runtime starts a run.

#include <string>
#include <vector>

#include "device/device_services.h"
#include "device/remote_config/local_remote_config.h"
#include "device/system/local_device_info.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "frame/ad_requests/ads_facade.h"
#include "tests/frame/frame_fixture.h"

namespace frame::testing {

// Records every request as "<call> <placement>" ("interstitial inter_back_home",
// "banner show", "mrec hide restore"...).
class RecordingAds : public AdsFacade {
 public:
  std::vector<std::string> calls;
  bool adapter = false;
  bool appOpenLoaded = false;
  bool mrecShowing = false;

  void ShowInterstitial(int index, AdPlacement where, bool, Action, Action) override {
    calls.push_back("interstitial " + std::string(ToString(where)) + " " + std::to_string(index));
  }
  void ShowBanner() override { calls.push_back("banner show"); }
  void HideBanner() override { calls.push_back("banner hide"); }
  void ShowMRec() override { calls.push_back("mrec show"); }
  void HideMRec(bool restore) override {
    calls.push_back(restore ? "mrec hide restore" : "mrec hide");
  }
  void ShowAppOpen() override { calls.push_back("app open"); }
  bool MrecShowing() const override { return mrecShowing; }
  void SetMrecShowing(bool showing) override { mrecShowing = showing; }
  bool HasMediationAdapter() const override { return adapter; }
  void InitBanner() override { calls.push_back("banner init"); }
  bool IsAppOpenAdLoaded() const override { return appOpenLoaded; }

  int Count(const std::string& call) const;
};

class BootFixture : public FrameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the device services' clock and the runtime's hooks again (after
  // RestartRuntime, which stands for a new launch).
  void HookDevices();
  void Relaunch();

  device::LocalRemoteConfig& remote() {
    return *device::DeviceServices::LocalRemoteConfigService();
  }
  device::LocalDeviceInfo& phone() { return *device::DeviceServices::LocalSystem(); }
  void SetOnline(bool online) { phone().SetInternetReachable(online); }

  // Names of the analytics events logged so far, with their parameters as
  // "name{param=value,...}".
  std::vector<std::string> AnalyticsEvents() const;

  const std::string& ActiveScene() { return runtime().activeScene().name(); }

  RecordingAds ads_;
};

}  // namespace frame::testing
