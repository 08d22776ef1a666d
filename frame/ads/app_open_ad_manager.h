#pragma once
// The app-open advertisement (shown when the game starts or returns to the
// foreground), served by the device's app-open SDK apart from the mediation
// adapter. It keeps one advertisement loaded, shows it when the facade
// (AdsManager) has decided it may, loads the next one after every close,
// reports paid impressions to analytics and attribution, and tells the
// facade when it opens (AdsEvents::OnAppOpenDisplayed) and when it is
// clicked (AdsFormatState::ads_clicked). A failed load is not retried: the
// next load comes after an app-open advertisement has closed or failed to
// show.
//
// Every SDK callback is posted to the main thread before it is handled.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "device/ads/app_open_sdk.h"
#include "engine/core/component.h"

namespace frame {

class AppOpenAdManager : public engine::Component {
 public:
  // Set by the facade from the saved "open_ad_id" before the first load.
  std::string unitId;

  // Starts the SDK, then loads.
  void Initialize();
  // Shows the held advertisement when the SDK says it can still be shown.
  void ShowAppOpen();
  bool IsAdLoaded() const { return ad_ != nullptr; }

  // "ad_impression" and the attribution revenue of a paid event; values
  // are in micros of the currency. Nothing is reported for a negative value.
  static void ReportRevenue(const device::AdValue& amount, const std::string& sourceName,
                            const std::string& sourceId, const std::string& format);

  void OnDestroy() override;

 private:
  void OnSdkInitialized();
  void LoadAppOpen();
  void OnLoaded(std::shared_ptr<device::AppOpenAd> ad, std::optional<device::DeviceError> error);
  void DropAd();

  void OnPaid(const device::AdValue& value);
  void OnClicked();
  void OnOpened();
  void OnClosed();
  void OnShowFailed(const device::DeviceError& error);

  std::shared_ptr<device::AppOpenAd> ad_;
};

}  // namespace frame
