#pragma once
// The mediation SDK played locally: every format fills after its load time
// at its fill rate (draws seeded by the configuration), fails to load without
// internet, and pays the configured revenue per impression. The SDK key is a
// configuration value and shows only masked in logs. Tests and scripts click
// ads with SimulateClick and read every load and show request in Requests.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "device/ads/ad_format_context.h"
#include "device/ads/ad_view_format.h"
#include "device/ads/full_screen_format.h"
#include "device/ads/mediation_sdk.h"
#include "device/config/device_settings.h"
#include "device/core/lifetime.h"

namespace device {

class LocalMediationSdk final : public MediationSdk {
 public:
  LocalMediationSdk(DeviceScheduler& scheduler, FullScreenCover& cover, MediationSettings settings,
                    std::uint32_t seed, std::function<bool()> isOnline);

  void Initialize(const MediationInitOptions& options, InitializedCallback done) override;
  bool IsInitialized() const override { return initialized_; }

  void SetInterstitialListener(FullScreenAdListener l) override {
    inter_.SetListener(std::move(l));
  }
  void LoadInterstitial(const std::string& unitId) override { inter_.Load(unitId); }
  bool IsInterstitialReady(const std::string& unitId) const override {
    return inter_.IsReady(unitId);
  }
  void ShowInterstitial(const std::string& unitId, const std::string& placement) override {
    inter_.Show(unitId, placement);
  }

  void SetRewardedListener(FullScreenAdListener l) override { rewarded_.SetListener(std::move(l)); }
  void LoadRewarded(const std::string& unitId) override { rewarded_.Load(unitId); }
  bool IsRewardedReady(const std::string& unitId) const override {
    return rewarded_.IsReady(unitId);
  }
  void ShowRewarded(const std::string& unitId, const std::string& placement) override {
    rewarded_.Show(unitId, placement);
  }

  void SetBannerListener(AdViewListener l) override { banner_.SetListener(std::move(l)); }
  void CreateBanner(const std::string& unitId, AdViewPosition position) override;
  void SetBannerWidth(const std::string& unitId, float width) override {
    banner_.SetWidth(unitId, width);
  }
  void LoadBanner(const std::string& unitId) override { banner_.Load(unitId); }
  void ShowBanner(const std::string& unitId) override { banner_.Show(unitId); }
  void HideBanner(const std::string& unitId) override { banner_.Hide(unitId); }

  void SetMRecListener(AdViewListener l) override { mrec_.SetListener(std::move(l)); }
  void CreateMRec(const std::string& unitId, AdViewPosition position) override {
    mrec_.Create(unitId, position);
  }
  void LoadMRec(const std::string& unitId) override { mrec_.Load(unitId); }
  void ShowMRec(const std::string& unitId) override { mrec_.Show(unitId); }
  void HideMRec(const std::string& unitId) override { mrec_.Hide(unitId); }

  // Run-time knobs: fill rates, latencies, failures and revenue per format.
  MediationSettings& Settings() { return settings_; }
  const std::optional<MediationInitOptions>& InitOptions() const { return initOptions_; }
  const std::vector<AdRequestRecord>& Requests() const { return requests_; }
  // Clicks the full-screen ad on screen or the first visible loaded ad view
  // of the format; the click callback follows on the next frame. False when
  // nothing of that format can be clicked.
  bool SimulateClick(AdFormat format);
  bool IsFullScreenShowing() const { return inter_.IsShowing() || rewarded_.IsShowing(); }
  std::optional<AdViewState> BannerState(const std::string& unitId) const {
    return banner_.State(unitId);
  }
  std::optional<AdViewState> MRecState(const std::string& unitId) const {
    return mrec_.State(unitId);
  }

 private:
  DeviceScheduler& scheduler_;
  MediationSettings settings_;
  FillDraw fill_;
  std::vector<AdRequestRecord> requests_;
  bool initialized_ = false;
  std::optional<MediationInitOptions> initOptions_;
  AdFormatContext context_;
  FullScreenFormat inter_;
  FullScreenFormat rewarded_;
  AdViewFormat banner_;
  AdViewFormat mrec_;
  Lifetime lifetime_;
};

}  // namespace device
