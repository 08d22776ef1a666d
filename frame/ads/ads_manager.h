#pragma once
// The one place through which the game asks for advertisements. The facade
// owns the rules: on/off switches per format, the grace period after
// launch, the interstitial capping time, forced interstitials, the timed ad
// break and the idle (AFK) interstitial of flagged mini-games, the
// high-engagement second interstitial, the app-open advertisement on return
// to the foreground, and the rewarded flow with its one-second debounce. It
// hands show requests to the mediation adapter (created once consent, the
// boot's InitAds and internet reachability allow) or to the app-open
// manager, hears their outcomes through AdsEvents, runs the callers' actions
// and logs every step to analytics and attribution.
//
//   AdsManager::Instance()->ShowRewarded(MiniGameRegistry::CurrentIndex(),
//                                        [] { GrantCoins(); }, {}, AdsManager::where::rw_free);
//
// One live instance for the run, on an object that survives scene loads; a
// second copy destroys its own object. The live instance is also the
// AdsFacade that the boot object, the hub and the popups call. "now" below
// is the engine's game time (it stands still while the app is paused).
// Main thread only.

#include <string>

#include "device/ads/app_open_sdk.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "frame/ad_requests/ad_placement.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ad_event_names.h"
#include "frame/ads/ads_events.h"
#include "frame/ads/ads_format_state.h"

namespace frame {

class AdMediationAdapter;
class AppOpenAdManager;

class AdsManager
    : public engine::SingletonComponent<AdsManager, engine::DuplicatePolicy::DestroyObject, true>,
      public AdsFormatState,
      public AdsFacade {
 public:
  using where = AdPlacement;
  using ads_where = AdEvent;

  // Seconds within which a second rewarded request is ignored.
  static constexpr float kRewardedDebounceSeconds = 1.0f;
  // The ad-break count advances in steps of this many seconds.
  static constexpr float kAdBreakStepSeconds = 5.0f;
  // Delay between a return to the foreground and the resume app-open.
  static constexpr float kResumeDelaySeconds = 0.2f;

  // ---- Requests. `index` is the requesting mini-game index (-1 in the hub);
  // actions may be empty.
  // A plain interstitial; callers outside the facade pass force = false.
  void ShowInterstitial(int index, where placement, bool force = false, AdAction onShown = {},
                        AdAction onFailed = {}) override;
  // An interstitial behind the boot object's ad-break overlay.
  void ShowAdBreakInterstitial(int index, where placement, bool force = false,
                               AdAction onShown = {}, AdAction onFailed = {});
  // onRewarded runs when the reward is granted, onFailed when no
  // advertisement can be shown. Without a ready rewarded advertisement an
  // interstitial is shown instead and grants the reward when it closes.
  void ShowRewarded(int index, AdAction onRewarded, AdAction onFailed, where placement);
  void ShowBanner() override;
  void HideBanner() override;
  // A popup or screen that carries the MREC opened / closed (restoreBanner
  // true); the facade hides it with false before full-screen advertisements.
  void ShowMRec() override;
  void HideMRec(bool restoreBanner) override;
  // Shows the app-open advertisement when the switches, the capping time and
  // the other full-screen formats allow.
  void ShowAppOpen() override;
  // The interstitial gate: rate popup, switches and grace period.
  bool CanShowInterstitial() const;
  // What keeps the gate closed, for the log; empty when it is open.
  std::string InterstitialGateClosedBy() const;

  // ---- What the boot object asks of the facade.
  bool MrecShowing() const override { return mrec_showing; }
  void SetMrecShowing(bool showing) override { mrec_showing = showing; }
  bool HasMediationAdapter() const override { return static_cast<bool>(adapter); }
  // Creates the banner, hidden, once the adapter exists.
  void InitBanner() override;
  bool IsAppOpenAdLoaded() const override;

  // ---- Steps of the start of ads and the resume rule.
  void ReadSettings();
  void InitNetworks();
  void SubscribeAdEvents();
  void ResumeAppOpen();
  void OnAppStateChanged(device::AppState state);

  // ---- State (defaults at creation; switches and timings from ReadSettings).
  engine::Ref<AdMediationAdapter> adapter;  // absent until InitNetworks
  // Set in the scene; when unset, one on the facade's object is used.
  engine::Ref<AppOpenAdManager> appOpenAdManager;
  bool ads_on = false;
  bool resume_ads_on = false;
  bool banner_on = false;
  bool mrec_on = false;
  bool inter_on = false;
  bool ads_break_on = false;
  bool afk_on = false;
  int grace_seconds = 0;
  int inter_capping_seconds = 0;
  int ads_break_seconds = 0;
  int afk_capping_seconds = 0;
  bool high_engagement_on = false;
  int high_engagement_after = 0;    // seconds
  int high_engagement_spacing = 0;  // seconds
  float second_inter_delay = 0.7f;
  float resume_timer = 0;
  float last_app_open_time = -100;
  float last_inter_time = -100;
  float last_rewarded_time = -100;
  float grace_elapsed = 0;
  float ads_break_elapsed = 0;
  float high_engagement_mark = 0;
  bool second_inter_scheduled = false;
  bool second_inter_running = false;
  bool resume_app = false;
  // An open popup or screen asked for the MREC; it comes back after a
  // full-screen advertisement.
  bool mrec_showing = false;
  float ads_break_step = 0;
  float afk_elapsed = 0;
  bool rewarded_fail_toast = false;

  void Start() override;
  void Update() override;

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  engine::Routine StartAds();
  // The steps after the gate that both interstitial requests share: the
  // call is logged, then it must find one loaded and pass the capping
  // unless forced. True when it may show.
  bool PassInterstitialChecks(where placement, bool force);
  void ShowInterstitialNow(where placement, int index, AdAction onShown, AdAction onFailed);
  void HighEngagementFollowUp();

  void OnAppOpenDisplayed();
  void OnMRecShown();
  void OnMRecUnavailable();
  void OnInterLoaded(const device::AdInfo& info);
  void OnInterLoadFailed(const device::DeviceError& error);
  void OnInterShowFailed(where placement, const AdAction& onFailed);
  void OnInterDisplayed(where placement, const AdAction& onShown);
  void OnInterClicked(const device::AdInfo& info);
  void OnInterHidden(where placement, const AdAction& onClosed);
  void OnRewardedLoaded(const device::AdInfo& info);
  void OnRewardedLoadFailed(const device::DeviceError& error);
  void OnRewardedShowFailed(where placement, const AdAction& onFailed,
                            const std::optional<device::DeviceError>& error,
                            const std::optional<device::AdInfo>& info);
  void OnRewardedDisplayed(where placement, const device::AdInfo& info);
  void OnRewardedClicked(const device::AdInfo& info);
  void OnRewardReceived(where placement, const AdAction& onRewarded, const device::AdInfo& info);

  engine::ConnectionSet adEvents_;
  bool appStateSubscribed_ = false;
};

}  // namespace frame
