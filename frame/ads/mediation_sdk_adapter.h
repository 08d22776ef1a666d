#pragma once
// The mediation adapter over the device's mediation SDK. It starts the SDK,
// keeps one interstitial and one rewarded advertisement loaded, retries
// failed loads after 2^min(6, n) seconds of game time (n = failures so far;
// the interstitial and rewarded counts restart after a successful load, the
// MREC count never does; banner loads are not retried), places the banner
// at the bottom centre and the MREC at the top left, and reports every paid
// impression to analytics ("ad_impression") and attribution.
//
// Every SDK callback is posted to the main thread before it is handled, and
// dropped when the adapter is gone by then.

#include <cstdint>
#include <string>

#include "device/ads/mediation_sdk.h"
#include "device/config/device_settings.h"
#include "frame/ads/ad_mediation_adapter.h"

namespace frame {

class MediationSdkAdapter final : public AdMediationAdapter {
 public:
  void Init(bool rewardedFallbackToInter) override;
  void InitBanner() override;
  void ShowInterstitial(AdPlacement where, const std::string& placement, AdAction onShown,
                        AdAction onClosed, AdAction onFailed) override;
  void ShowRewarded(AdPlacement where, const std::string& placement, AdAction onRewarded,
                    AdAction onFailed) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowMRec() override;
  void HideMRec() override;

  bool sdkReady() const { return sdkReady_; }
  // The ad unit identifiers, from the device configuration when Init runs.
  const device::AdUnitIds& units() const { return units_; }

 private:
  static device::MediationSdk& Sdk();

  void OnSdkInitialized();
  void InitInterstitials();
  void InitRewarded();
  void InitMRec();
  void CreateBanner();

  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadMRec();
  bool InterLoadInFlight() const;
  bool RewardedLoadInFlight() const;
  // Counts the failure and schedules load after 2^min(6, count) seconds.
  std::uint64_t ScheduleRetry(int& count, void (MediationSdkAdapter::*load)(),
                              std::string_view format, const device::DeviceError& error);

  void OnInterLoaded(const std::string& unitId, const device::AdInfo& info);
  void OnInterLoadFailed(const std::string& unitId, const device::DeviceError& error);
  void OnInterDisplayed(const std::string& unitId, const device::AdInfo& info);
  void OnInterDisplayFailed(const std::string& unitId, const device::DeviceError& error,
                            const device::AdInfo& info);
  void OnInterHidden(const std::string& unitId, const device::AdInfo& info);
  void OnInterClicked(const std::string& unitId, const device::AdInfo& info);

  void OnRewardedLoaded(const std::string& unitId, const device::AdInfo& info);
  void OnRewardedLoadFailed(const std::string& unitId, const device::DeviceError& error);
  void OnRewardedDisplayed(const std::string& unitId, const device::AdInfo& info);
  void OnRewardedDisplayFailed(const std::string& unitId, const device::DeviceError& error,
                               const device::AdInfo& info);
  void OnRewardedHidden(const std::string& unitId, const device::AdInfo& info);
  void OnRewardedClicked(const std::string& unitId, const device::AdInfo& info);
  void OnRewardReceived(const std::string& unitId, const device::AdReward& reward,
                        const device::AdInfo& info);

  void OnBannerLoaded(const std::string& unitId, const device::AdInfo& info);
  void OnBannerLoadFailed(const std::string& unitId, const device::DeviceError& error);
  void OnMRecLoaded(const std::string& unitId, const device::AdInfo& info);
  void OnMRecLoadFailed(const std::string& unitId, const device::DeviceError& error);
  void OnAdViewClicked(const std::string& unitId, const device::AdInfo& info);

  void OnAdRevenuePaid(const std::string& unitId, const device::AdInfo& info);

  device::AdUnitIds units_;
  bool sdkReady_ = false;
  int mrecRetryCount_ = 0;
  int interRetryCount_ = 0;
  int rewardedRetryCount_ = 0;
  bool bannerRequested_ = false;
  // The SDK has a banner to show or hide (none when ads were off at set-up).
  bool bannerCreated_ = false;
  bool mrecVisible_ = false;
  AdPlacement currentPlacement_ = AdPlacement::inter_ad_break;
  // A load asked of the SDK and not answered yet, or a retry waiting.
  bool interLoading_ = false;
  bool rewardedLoading_ = false;
  std::uint64_t interRetryCall_ = 0;
  std::uint64_t rewardedRetryCall_ = 0;
};

}  // namespace frame
