/*
 * Holds at most one app-open ad in ad_ and mirrors its progress in AdsFormatState::aoa_status.
 * Initialize starts the SDK, whose answer leads through LoadAppOpen to OnLoaded, where the ad is
 * stored and its events are wired; a close or a failed show leads back to LoadAppOpen. Handlers
 * run as posted main-thread calls, so an event can be handled after its ad was dropped. unitId has
 * to be set before Initialize, because the first load reads it.
 */
#include "frame/ads/app_open_ad_manager.h"

#include <fmt/format.h>

#include <utility>

#include "device/device_services.h"
#include "engine/core/log.h"
#include "frame/ads/ad_trace.h"
#include "frame/ads/ads_events.h"
#include "frame/ads/ads_format_state.h"
#include "frame/ads/main_thread_callback.h"
#include "frame/analytics/analytics_logger.h"

namespace frame {
namespace {

constexpr const char* kContext = "Ads";
constexpr const char* kFormat = "Open Ads";

using State = AdsFormatState;

}  // namespace

void AppOpenAdManager::Initialize() {
  AdTrace::Write("app_open", "starting");
  device::DeviceServices::AppOpen().Initialize(
      PostedCallback(this, &AppOpenAdManager::OnSdkInitialized));
}

void AppOpenAdManager::OnSdkInitialized() {
  LoadAppOpen();
}

// Gives up the held ad before asking for the next, so IsAdLoaded answers false until OnLoaded
// stores a new one. unitId is read on each call, so a changed id counts from the next load.
void AppOpenAdManager::LoadAppOpen() {
  State::aoa_status = ads_status::loading;
  DropAd();
  AdTrace::Write("app_open", "loading");
  device::DeviceServices::AppOpen().LoadAppOpenAd(
      unitId, PostedCallback(this, &AppOpenAdManager::OnLoaded));
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<device::AppOpenAd> ad,
                                std::optional<device::DeviceError> error) {
  // A null ad is what marks failure; error only supplies the text and may be empty. ad_ stays
  // empty, as LoadAppOpen left it.
  if (!ad) {
    State::aoa_status = ads_status::load_failed;
    AdTrace::Write("app_open", fmt::format("load failed ({}); not retried",
                                           error ? error->FullText() : std::string("no ad")));
    return;
  }
  State::aoa_status = ads_status::loaded;
  AdTrace::Write("app_open", "loaded");
  ad_ = std::move(ad);
  device::AppOpenAdEvents events;
  events.onPaid = PostedCallback(this, &AppOpenAdManager::OnPaid);
  events.onClicked = PostedCallback(this, &AppOpenAdManager::OnClicked);
  events.onFullScreenOpened = PostedCallback(this, &AppOpenAdManager::OnOpened);
  events.onFullScreenClosed = PostedCallback(this, &AppOpenAdManager::OnClosed);
  events.onFullScreenFailed = PostedCallback(this, &AppOpenAdManager::OnShowFailed);
  ad_->SetEvents(std::move(events));
}

void AppOpenAdManager::ShowAppOpen() {
  // A held ad may no longer be showable, so both are checked. Otherwise the call ends with
  // aoa_status unchanged and no load started.
  if (!ad_ || !ad_->CanShowAd()) return;
  engine::Log::Debug(kContext, "showing the app-open ad");
  State::aoa_status = ads_status::showing;
  ad_->Show();
}

void AppOpenAdManager::DropAd() {
  // The first load arrives here with nothing held.
  if (!ad_) return;
  ad_->Destroy();
  ad_.reset();
}

void AppOpenAdManager::OnDestroy() {
  DropAd();
}

void AppOpenAdManager::OnPaid(const device::AdValue& value) {
  // The event waited in the main-thread queue, and DropAd may have emptied ad_ meanwhile.
  if (!ad_) return;
  const device::ResponseInfo response = ad_->GetResponseInfo();
  // Without a loaded adapter there is no ad source to name, so the payment goes unreported.
  if (!response.loadedAdapter) return;
  ReportRevenue(value, response.loadedAdapter->adSourceName, response.loadedAdapter->adSourceId,
                kFormat);
}

void AppOpenAdManager::OnClicked() {
  State::ads_clicked = true;
}

void AppOpenAdManager::OnOpened() {
  engine::Log::Debug(kContext, "app-open ad displayed");
  AdsEvents::OnAppOpenDisplayed.Raise();
}

void AppOpenAdManager::OnClosed() {
  AdTrace::Write("app_open", "closed");
  // This also destroys the ad that has just closed.
  LoadAppOpen();
}

// A failed show used to leave the state at showing with the ad held, which
// kept every later resume app-open away: the ad is dropped and replaced.
void AppOpenAdManager::OnShowFailed(const device::DeviceError& error) {
  AdTrace::Write("app_open", fmt::format("failed to show ({}); loading another", error.FullText()));
  State::aoa_status = ads_status::show_fail;
  LoadAppOpen();
}

void AppOpenAdManager::ReportRevenue(const device::AdValue& amount, const std::string& sourceName,
                                     const std::string& sourceId, const std::string& format) {
  if (amount.valueMicros < 0) return;
  // Micros become whole currency units: 2500000 gives about 2.5. The product is computed in float
  // and then widened, so it carries float precision.
  const double value = static_cast<double>(static_cast<float>(amount.valueMicros) * 1e-6f);
  AnalyticsLogger::LogEvent("ad_impression", {{"ad_platform", std::string("MobileAds")},
                                              {"ad_source", sourceName},
                                              {"ad_unit_name", sourceId},
                                              {"ad_format", format},
                                              {"value", value},
                                              {"currency", amount.currencyCode}});
  device::AdRevenueReport report;
  report.monetizationNetwork = sourceName;
  report.mediationNetwork = device::MediationNetwork::MobileAds;
  report.currency = amount.currencyCode;
  report.amount = value;
  report.extra = {{"ad_platform", "MobileAds"},        {"ad_source", sourceName},
                  {"ad_unit_name", sourceId},          {"ad_format", format},
                  {"value", fmt::format("{}", value)}, {"currency", amount.currencyCode}};
  AnalyticsLogger::SendAdRevenue(report);
}

}  // namespace frame
