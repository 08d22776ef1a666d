/*
 * Drives four ad formats through one mediation SDK: interstitial, rewarded, banner and MREC. Init
 * starts the SDK, and OnSdkInitialized then registers a listener per format and starts the first
 * loads. The full-screen formats run in a loop of load, show, close and load again, with failed
 * loads going through ScheduleRetry. A caller's actions wait in the pending members until an SDK
 * event settles them, and are then handed on through AdsEvents rather than run here. Progress is
 * published in AdsFormatState, which ShowMRec also reads back to decide what to do.
 */
#include "frame/ads/mediation_sdk_adapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "device/device_services.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "frame/ads/ad_trace.h"
#include "frame/ads/ads_format_state.h"
#include "frame/ads/main_thread_callback.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/save/save_store.h"

namespace frame {
namespace {

constexpr const char* kContext = "Ads";

using State = AdsFormatState;

}  // namespace

device::MediationSdk& MediationSdkAdapter::Sdk() {
  return device::DeviceServices::Mediation();
}

void MediationSdkAdapter::Init(bool fallback) {
  rewardedFallbackToInter = fallback;
  // The unit ids are copied before the SDK starts because OnSdkInitialized begins loading with
  // them.
  units_ = device::DeviceServices::Config().mediation.units;
  device::MediationInitOptions options;
  options.muted = true;
  options.verboseLogging = false;
  AdTrace::Write("mediation", "starting");
  Sdk().Initialize(options, PostedCallback(this, &MediationSdkAdapter::OnSdkInitialized));
}

void MediationSdkAdapter::OnSdkInitialized() {
  AdTrace::Write("mediation", "ready");
  // Set before InitBanner is called below, since InitBanner returns early while the SDK is not
  // ready.
  sdkReady_ = true;
  InitInterstitials();
  InitRewarded();
  // Finishes a banner request made before the SDK was ready; a request made later is carried out
  // by InitBanner at once.
  if (bannerRequested_) InitBanner();
  InitMRec();
}

// ---- Interstitial

void MediationSdkAdapter::InitInterstitials() {
  device::FullScreenAdListener l;
  l.onLoaded = PostedCallback(this, &MediationSdkAdapter::OnInterLoaded);
  l.onDisplayed = PostedCallback(this, &MediationSdkAdapter::OnInterDisplayed);
  l.onLoadFailed = PostedCallback(this, &MediationSdkAdapter::OnInterLoadFailed);
  l.onDisplayFailed = PostedCallback(this, &MediationSdkAdapter::OnInterDisplayFailed);
  l.onHidden = PostedCallback(this, &MediationSdkAdapter::OnInterHidden);
  l.onClicked = PostedCallback(this, &MediationSdkAdapter::OnInterClicked);
  l.onRevenuePaid = PostedCallback(this, &MediationSdkAdapter::OnAdRevenuePaid);
  // The listener is in place before the first load, so the answer to that load has a handler.
  Sdk().SetInterstitialListener(std::move(l));
  LoadInterstitial();
}

void MediationSdkAdapter::LoadInterstitial() {
  State::inter_status = ads_status::loading;
  interLoading_ = true;
  AdTrace::Write("interstitial", "loading");
  Sdk().LoadInterstitial(units_.interstitial);
}

// True while the SDK owes an answer or a retry timer is waiting. ShowInterstitial checks it so
// that a failed show does not start a second load beside either one.
bool MediationSdkAdapter::InterLoadInFlight() const {
  return interLoading_ || IsInvoking(interRetryCall_);
}

void MediationSdkAdapter::ShowInterstitial(AdPlacement where, const std::string& /*placement*/,
                                           AdAction onShown, AdAction onClosed, AdAction onFailed) {
  // Placement and actions are stored before the show because the later SDK events carry neither;
  // the handlers take them from these members. A new call replaces whatever an earlier one left
  // there.
  currentPlacement_ = where;
  pendingInterShown = std::move(onShown);
  pendingInterClosed = std::move(onClosed);
  pendingInterFailed = std::move(onFailed);
  if (Sdk().IsInterstitialReady(units_.interstitial)) {
    engine::Log::Debug(kContext, "showing an interstitial for {}", ToString(where));
    State::inter_status = ads_status::showing;
    Sdk().ShowInterstitial(units_.interstitial, "");
    return;
  }
  engine::Log::Debug(kContext, "no interstitial ready for {}", ToString(where));
  State::inter_status = ads_status::not_ready;
  // The action is moved out and the other two cleared before the event is raised, so a listener
  // that starts another show from inside it does not have its new actions wiped here.
  AdAction failed = std::exchange(pendingInterFailed, nullptr);
  pendingInterShown = nullptr;
  pendingInterClosed = nullptr;
  AdsEvents::OnInterShowFailed.Raise(where, failed);
  // The states may say loaded while the SDK has nothing: without a load here
  // the format would stay empty for the rest of the run.
  if (sdkReady_ && !InterLoadInFlight()) LoadInterstitial();
}

void MediationSdkAdapter::OnInterLoaded(const std::string&, const device::AdInfo& info) {
  interLoading_ = false;
  State::inter_status = ads_status::loaded;
  AdTrace::Write("interstitial", "loaded");
  AdsEvents::OnInterLoaded.Raise(info);
  // The next failure starts again at the shortest wait, 2 seconds.
  interRetryCount_ = 0;
}

void MediationSdkAdapter::OnInterLoadFailed(const std::string&, const device::DeviceError& error) {
  interLoading_ = false;
  State::inter_status = ads_status::load_failed;
  AdsEvents::OnInterLoadFailed.Raise(error);
  // The handle is kept so that InterLoadInFlight can tell that a retry is waiting.
  interRetryCall_ = ScheduleRetry(interRetryCount_, &MediationSdkAdapter::LoadInterstitial,
                                  "interstitial", error);
}

void MediationSdkAdapter::OnInterDisplayed(const std::string&, const device::AdInfo&) {
  engine::Log::Debug(kContext, "interstitial displayed for {}", ToString(currentPlacement_));
  // Once the ad is on screen the failure action no longer applies and is dropped. The closed
  // action stays pending for OnInterHidden.
  AdAction shown = std::exchange(pendingInterShown, nullptr);
  pendingInterFailed = nullptr;
  AdsEvents::OnInterDisplayed.Raise(currentPlacement_, shown);
}

void MediationSdkAdapter::OnInterDisplayFailed(const std::string&, const device::DeviceError& error,
                                               const device::AdInfo&) {
  engine::Log::Debug(kContext, "interstitial display failed for {}: {}",
                     ToString(currentPlacement_), error.FullText());
  AdAction failed = std::exchange(pendingInterFailed, nullptr);
  // An ad that never appeared will not be closed either, so only the failure action is passed on.
  pendingInterShown = nullptr;
  pendingInterClosed = nullptr;
  AdsEvents::OnInterShowFailed.Raise(currentPlacement_, failed);
  LoadInterstitial();
}

void MediationSdkAdapter::OnInterHidden(const std::string&, const device::AdInfo&) {
  engine::Log::Debug(kContext, "interstitial closed");
  // The load comes before the event: a listener that asks for another interstitial straight away
  // finds a load in flight, and ShowInterstitial does not start a second one.
  LoadInterstitial();
  AdAction closed = std::exchange(pendingInterClosed, nullptr);
  AdsEvents::OnInterHidden.Raise(currentPlacement_, closed);
}

void MediationSdkAdapter::OnInterClicked(const std::string&, const device::AdInfo& info) {
  AdsEvents::OnInterClicked.Raise(info);
}

// ---- Rewarded

void MediationSdkAdapter::InitRewarded() {
  device::FullScreenAdListener l;
  l.onLoaded = PostedCallback(this, &MediationSdkAdapter::OnRewardedLoaded);
  l.onLoadFailed = PostedCallback(this, &MediationSdkAdapter::OnRewardedLoadFailed);
  l.onDisplayFailed = PostedCallback(this, &MediationSdkAdapter::OnRewardedDisplayFailed);
  l.onDisplayed = PostedCallback(this, &MediationSdkAdapter::OnRewardedDisplayed);
  l.onClicked = PostedCallback(this, &MediationSdkAdapter::OnRewardedClicked);
  l.onHidden = PostedCallback(this, &MediationSdkAdapter::OnRewardedHidden);
  l.onRewardReceived = PostedCallback(this, &MediationSdkAdapter::OnRewardReceived);
  l.onRevenuePaid = PostedCallback(this, &MediationSdkAdapter::OnAdRevenuePaid);
  Sdk().SetRewardedListener(std::move(l));
  LoadRewardedAd();
}

// Also the target of the rewarded retry timer, so each retry passes through loading again and sets
// rewardedLoading_ until the SDK answers.
void MediationSdkAdapter::LoadRewardedAd() {
  State::reward_status = ads_status::loading;
  rewardedLoading_ = true;
  AdTrace::Write("rewarded", "loading");
  Sdk().LoadRewarded(units_.rewarded);
}

bool MediationSdkAdapter::RewardedLoadInFlight() const {
  return rewardedLoading_ || IsInvoking(rewardedRetryCall_);
}

// Shows a ready rewarded ad, or falls back to an interstitial when Init allowed it, or reports
// failure. The actions are stored first, as OnRewardReceived and OnRewardedDisplayFailed pick them
// up later.
void MediationSdkAdapter::ShowRewarded(AdPlacement where, const std::string& placement,
                                       AdAction onRewarded, AdAction onFailed) {
  pendingReward = std::move(onRewarded);
  pendingRewardFailed = std::move(onFailed);
  currentPlacement_ = where;
  if (Sdk().IsRewardedReady(units_.rewarded)) {
    engine::Log::Debug(kContext, "showing a rewarded ad for {}", ToString(where));
    State::reward_status = ads_status::showing;
    Sdk().ShowRewarded(units_.rewarded, "");
    return;
  }
  State::reward_status = ads_status::not_ready;
  // Both actions leave the pending members here, so a later rewarded event cannot deliver them a
  // second time after the fallback has taken them over.
  AdAction rewarded = std::exchange(pendingReward, nullptr);
  AdAction failed = std::exchange(pendingRewardFailed, nullptr);
  // Asked for before the fallback returns, so the rewarded format refills whichever way this
  // request ends.
  if (sdkReady_ && !RewardedLoadInFlight()) LoadRewardedAd();
  if (rewardedFallbackToInter) {
    engine::Log::Debug(kContext, "no rewarded ad ready for {}; trying an interstitial",
                       ToString(where));
    // The reward action travels as the closed action, so the player earns it when the interstitial
    // is hidden. If no interstitial is ready either, the failure goes out through
    // OnInterShowFailed, not OnRewardedShowFailed.
    ShowInterstitial(where, placement, nullptr, std::move(rewarded), std::move(failed));
    return;
  }
  engine::Log::Debug(kContext, "no rewarded ad ready for {}", ToString(where));
  // The SDK was never asked to show anything, so there is no error or ad info to pass on.
  AdsEvents::OnRewardedShowFailed.Raise(where, failed, std::nullopt, std::nullopt);
}

void MediationSdkAdapter::OnRewardedLoaded(const std::string&, const device::AdInfo& info) {
  rewardedLoading_ = false;
  State::reward_status = ads_status::loaded;
  AdTrace::Write("rewarded", "loaded");
  AdsEvents::OnRewardedLoaded.Raise(info);
  rewardedRetryCount_ = 0;
}

void MediationSdkAdapter::OnRewardedLoadFailed(const std::string&,
                                               const device::DeviceError& error) {
  rewardedLoading_ = false;
  State::reward_status = ads_status::load_failed;
  AdsEvents::OnRewardedLoadFailed.Raise(error);
  rewardedRetryCall_ =
      ScheduleRetry(rewardedRetryCount_, &MediationSdkAdapter::LoadRewardedAd, "rewarded", error);
}

void MediationSdkAdapter::OnRewardedDisplayFailed(const std::string&,
                                                  const device::DeviceError& error,
                                                  const device::AdInfo& info) {
  engine::Log::Debug(kContext, "rewarded display failed for {}: {}", ToString(currentPlacement_),
                     error.FullText());
  AdAction failed = std::exchange(pendingRewardFailed, nullptr);
  // The reward is dropped before listeners hear of the failure, so this show can no longer pay
  // out.
  pendingReward = nullptr;
  AdsEvents::OnRewardedShowFailed.Raise(currentPlacement_, failed, error, info);
  LoadRewardedAd();
}

void MediationSdkAdapter::OnRewardedDisplayed(const std::string&, const device::AdInfo& info) {
  engine::Log::Debug(kContext, "rewarded ad displayed for {}", ToString(currentPlacement_));
  // Unlike the interstitial handler, this leaves both pending actions in place; the reward is
  // settled by OnRewardReceived.
  AdsEvents::OnRewardedDisplayed.Raise(currentPlacement_, info);
}

void MediationSdkAdapter::OnRewardedClicked(const std::string&, const device::AdInfo& info) {
  AdsEvents::OnRewardedClicked.Raise(info);
}

void MediationSdkAdapter::OnRewardedHidden(const std::string&, const device::AdInfo&) {
  AdTrace::Write("rewarded", "closed");
  // Only the next load is started. pendingReward is left alone, so a reward event handled after
  // the close still finds its action.
  LoadRewardedAd();
}

void MediationSdkAdapter::OnRewardReceived(const std::string&, const device::AdReward&,
                                           const device::AdInfo& info) {
  engine::Log::Debug(kContext, "reward granted for {}", ToString(currentPlacement_));
  // Taking the action out means it is handed over once: a repeated reward event for the same show
  // would raise the event with an empty action.
  AdAction reward = std::exchange(pendingReward, nullptr);
  pendingRewardFailed = nullptr;
  AdsEvents::OnRewardReceived.Raise(currentPlacement_, reward, info);
}

// ---- Retries

std::uint64_t MediationSdkAdapter::ScheduleRetry(int& count, void (MediationSdkAdapter::*load)(),
                                                 std::string_view format,
                                                 const device::DeviceError& error) {
  // Counting first makes the opening wait 2 seconds, not 1. Failures 1 to 6 wait 2, 4, 8, 16, 32
  // and 64 seconds; from the seventh on the exponent stays at 6, so the wait stays at 64 while
  // count keeps growing.
  ++count;
  const float delay = std::ldexp(1.0f, std::min(6, count));
  AdTrace::Write(format,
                 fmt::format("load failed ({}); retry {} in {} s", error.FullText(), count, delay));
  return Invoke([this, load] { (this->*load)(); }, delay);
}

// ---- Banner

void MediationSdkAdapter::InitBanner() {
  // Remembered even when the SDK is not ready, so that OnSdkInitialized can come back and complete
  // the set-up.
  bannerRequested_ = true;
  if (!sdkReady_) return;
  device::AdViewListener l;
  l.onLoaded = PostedCallback(this, &MediationSdkAdapter::OnBannerLoaded);
  l.onLoadFailed = PostedCallback(this, &MediationSdkAdapter::OnBannerLoadFailed);
  l.onClicked = PostedCallback(this, &MediationSdkAdapter::OnAdViewClicked);
  l.onRevenuePaid = PostedCallback(this, &MediationSdkAdapter::OnAdRevenuePaid);
  Sdk().SetBannerListener(std::move(l));
  // The saved ads setting is read only at this point. With ads off no banner is created, and
  // ShowBanner and HideBanner then change the status without calling the SDK.
  if (SaveStore::GetAdsOn()) CreateBanner();
}

void MediationSdkAdapter::CreateBanner() {
  AdTrace::Write("banner", "created (hidden)");
  // Has to be set before HideBanner runs below, which otherwise would skip the SDK call and leave
  // the new banner unhidden.
  bannerCreated_ = true;
  Sdk().CreateBanner(units_.banner, device::AdViewPosition::BottomCenter);
  Sdk().SetBannerWidth(units_.banner, static_cast<float>(engine::Screen::width()));
  HideBanner();
}

void MediationSdkAdapter::OnBannerLoaded(const std::string&, const device::AdInfo&) {
  State::banner_status = ads_status::loaded;
}

// A failed banner is not loaded again in this run.
void MediationSdkAdapter::OnBannerLoadFailed(const std::string&, const device::DeviceError& error) {
  AdTrace::Write("banner", fmt::format("load failed ({}); not retried", error.FullText()));
}

void MediationSdkAdapter::ShowBanner() {
  // A call made before the banner was requested or the SDK became ready is dropped, not
  // remembered, and leaves banner_status as it was.
  if (!bannerRequested_ || !sdkReady_) return;
  if (bannerCreated_) Sdk().ShowBanner(units_.banner);
  State::banner_status = ads_status::showing;
}

void MediationSdkAdapter::HideBanner() {
  if (bannerCreated_) Sdk().HideBanner(units_.banner);
  State::banner_status = ads_status::hide;
}

void MediationSdkAdapter::OnAdViewClicked(const std::string&, const device::AdInfo&) {
  // Shared by the banner and the MREC, so the flag does not tell which of them was clicked.
  State::ads_clicked = true;
}

// ---- MREC

void MediationSdkAdapter::InitMRec() {
  device::AdViewListener l;
  l.onLoaded = PostedCallback(this, &MediationSdkAdapter::OnMRecLoaded);
  l.onLoadFailed = PostedCallback(this, &MediationSdkAdapter::OnMRecLoadFailed);
  l.onClicked = PostedCallback(this, &MediationSdkAdapter::OnAdViewClicked);
  l.onRevenuePaid = PostedCallback(this, &MediationSdkAdapter::OnAdRevenuePaid);
  Sdk().SetMRecListener(std::move(l));
  // The view is created before LoadMRec, which refers to it by the same unit id.
  Sdk().CreateMRec(units_.mrec, device::AdViewPosition::TopLeft);
  State::mrec_status = ads_status::loading;
  LoadMRec();
}

void MediationSdkAdapter::LoadMRec() {
  AdTrace::Write("mrec", "loading");
  Sdk().LoadMRec(units_.mrec);
  State::mrec_status = ads_status::loading;
}

void MediationSdkAdapter::OnMRecLoaded(const std::string&, const device::AdInfo&) {
  State::mrec_status = ads_status::loaded;
}

void MediationSdkAdapter::OnMRecLoadFailed(const std::string&, const device::DeviceError& error) {
  State::mrec_status = ads_status::load_failed;
  // The retry handle is not kept, because no MREC method asks whether a load is in flight.
  ScheduleRetry(mrecRetryCount_, &MediationSdkAdapter::LoadMRec, "mrec", error);
}

// What happens depends on mrec_status. A loaded or hidden MREC is shown, so one that was hidden
// returns without a new load. After a failed load listeners are told it is unavailable, while in
// other states, such as loading or already showing, the call does nothing and is not repeated
// later.
void MediationSdkAdapter::ShowMRec() {
  switch (State::mrec_status) {
    case ads_status::loaded:
    case ads_status::hide:
      mrecVisible_ = true;
      State::mrec_status = ads_status::showing;
      AdsEvents::OnMRecShown.Raise();
      Sdk().ShowMRec(units_.mrec);
      break;
    case ads_status::load_failed:
      AdsEvents::OnMRecUnavailable.Raise();
      break;
    default:
      break;
  }
}

void MediationSdkAdapter::HideMRec() {
  // Only a visible MREC moves to hide. ShowMRec treats hide as ready to show, so writing it during
  // a load or after a failed one would make an empty MREC look showable. The guard also keeps
  // OnMRecHidden to one event per OnMRecShown.
  if (mrecVisible_) {
    State::mrec_status = ads_status::hide;
    mrecVisible_ = false;
    AdsEvents::OnMRecHidden.Raise();
  }
  Sdk().HideMRec(units_.mrec);
}

// ---- Revenue

void MediationSdkAdapter::OnAdRevenuePaid(const std::string&, const device::AdInfo& info) {
  // One handler serves all four formats, and info.format tells them apart. A negative revenue is
  // not reported, while zero is. The amount is passed on as it comes, with no scaling, and is
  // labelled USD in both reports.
  if (info.revenue < 0) return;
  AnalyticsLogger::LogEvent("ad_impression", {{"ad_platform", std::string("AdMediation")},
                                              {"ad_source", info.networkName},
                                              {"ad_unit_name", info.adUnitId},
                                              {"ad_format", info.format},
                                              {"placement", info.placement},
                                              {"value", info.revenue},
                                              {"currency", std::string("USD")}});
  device::AdRevenueReport report;
  report.monetizationNetwork = info.networkName;
  report.mediationNetwork = device::MediationNetwork::AdMediation;
  report.currency = "USD";
  report.amount = info.revenue;
  report.extra = {{"ad_unit_name", info.adUnitId}, {"ad_format", info.format}};
  AnalyticsLogger::SendAdRevenue(report);
}

}  // namespace frame
