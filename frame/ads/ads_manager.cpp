/*
 * Decides whether and when an advertisement may show, and reports what became of it. Start waits
 * for consent, the boot and internet, then subscribes to the events before it creates the
 * networks. Requests pass the switches, the grace period and the capping, then go to the adapter
 * or the app-open manager; results come back through AdsEvents to the On... handlers, which run
 * the caller's action and log. Update drives the timed requests. The methods share the time
 * stamps, counters and format states, so a request of one kind can delay another.
 */
#include "frame/ads/ads_manager.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "device/device_services.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "frame/ads/ad_mediation_adapter.h"
#include "frame/ads/ad_trace.h"
#include "frame/ads/app_open_ad_manager.h"
#include "frame/ads/main_thread_callback.h"
#include "frame/ads/mediation_sdk_adapter.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/init_game.h"
#include "frame/constants/game_constants.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/rate/rate_manager.h"
#include "frame/save/save_store.h"
#include "frame/save/saved_keys.h"
#include "frame/settings/game_settings.h"
#include "frame/toast/ui_notify.h"
#include "frame/util/checked_values.h"

namespace frame {
namespace {

// The networks raise the ad events and the facade subscribes to them; the
// events have no header-only owner, so their reset sits with the facade.
const engine::RunStaticsReset kAdsEventsReset{"AdsEvents", &AdsEvents::ClearAll};

constexpr const char* kContext = "Ads";
// These words form the first column of the trace lines and must stay among the formats listed in
// ad_trace.h.
constexpr std::string_view kInter = "interstitial";
constexpr std::string_view kRewarded = "rewarded";
constexpr std::string_view kAppOpen = "app_open";

float Now() {
  return engine::Time::time();
}

std::string Text(std::string_view s) {
  return std::string(s);
}

void Log(std::string_view event) {
  AnalyticsLogger::LogEvent(event);
}
void Log(AdEvent event) {
  Log(AdEventName(event));
}

void LogWithPlacement(AdEvent event, AdPlacement placement) {
  AnalyticsLogger::LogEvent(AdEventName(event),
                            {{Text(GameConstants::PlacementParam), Text(ToString(placement))}});
}

void LogWithGame(std::string_view event) {
  AnalyticsLogger::LogEvent(
      event, {{Text(GameConstants::MinigameIndexParam), MiniGameRegistry::CurrentLogName()}});
}

void Send(std::string_view event) {
  AnalyticsLogger::SendAttributionEvent(event);
}

void SendWithPlacement(std::string_view event, AdPlacement placement) {
  AnalyticsLogger::SendAttributionEvent(
      event, {{Text(GameConstants::PlacementParam), Text(ToString(placement))}});
}

void SendWithError(std::string_view event, std::string message) {
  AnalyticsLogger::SendAttributionEvent(
      event, {{Text(GameConstants::ErrorMessageParam), std::move(message)}});
}

// Callers may leave an action out, and calling an empty std::function throws, so the handlers here
// go through this check.
void Run(const AdAction& action) {
  if (action) action();
}

}  // namespace

// ---- Creation and the start of ads

void AdsManager::OnSingletonAwake() {
  // A manager set in the scene wins; the component on this object is only the fallback. It must be
  // found before ReadSettings, which writes the unit id into it.
  if (!appOpenAdManager) appOpenAdManager = gameObject().GetComponent<AppOpenAdManager>();
  ReadSettings();
  // Installed last, so whoever reaches the facade finds its switches already read.
  AdsFacade::Install(this);
}

void AdsManager::OnSingletonDestroy() {
  // Only the installed instance clears the facade. Without the comparison, a duplicate destroying
  // itself would uninstall the live one.
  if (AdsFacade::IsInstalled() && &AdsFacade::Current() == this) AdsFacade::Install(nullptr);
}

void AdsManager::Start() {
  StartRoutine(StartAds());
}

engine::Routine AdsManager::StartAds() {
  co_await engine::WaitUntil{[] { return ConsentGate::Initialized && InitGame::InitAds; }};
  // The wait above can last many frames, so the values read at awake are replaced by what the
  // store holds now. This also sets the app-open unit id before InitNetworks calls Initialize.
  ReadSettings();
  // Looks again once a second for as long as there is no connection. Until then no adapter exists,
  // and a rewarded request ends in the "no ads" notice.
  while (!device::DeviceServices::System().IsInternetReachable()) {
    co_await engine::WaitForSeconds{1.0f};
  }
  // Subscribing comes before the networks start because an event raised without subscribers is
  // lost.
  SubscribeAdEvents();
  InitNetworks();
  // A second listener would report each return to the foreground twice, so the flag lets only the
  // first pass add it.
  if (!appStateSubscribed_) {
    appStateSubscribed_ = true;
    device::DeviceServices::AppOpen().AddAppStateListener(
        PostedCallback(this, &AdsManager::OnAppStateChanged));
  }
}

void AdsManager::ReadSettings() {
  ads_on = SaveStore::GetAdsOn();
  banner_on = SaveStore::GetBannerAdOn();
  inter_on = SaveStore::GetInterAdOn();
  mrec_on = SaveStore::GetMrecAdOn();
  resume_ads_on = SaveStore::GetResumeAdsOn();
  // Times and intervals come from the remote configuration: one at or below
  // 0 (or a grace or delay below 0) would turn its rule off or loop, so the
  // listed default applies instead.
  namespace keys = saved_keys;
  const auto positive = [](const auto& key) {
    return PositiveOr(key.Get(), key.fallback, key.format);
  };
  const auto nonNegative = [](const auto& key) {
    return NonNegativeOr(key.Get(), key.fallback, key.format);
  };
  // The open count picks the grace period: one value for the first launch, another from the second
  // launch on. Zero is allowed and means no grace period.
  grace_seconds = SaveStore::GetOpenCount() > 1 ? nonNegative(keys::kNoInterDurationLaterOpen)
                                                : nonNegative(keys::kNoInterDurationFirstOpen);
  inter_capping_seconds = positive(keys::kInterCappingTime);
  ads_break_on = SaveStore::GetAdsBreakOn();
  ads_break_seconds = positive(keys::kAdsBreakTime);
  afk_on = SaveStore::GetAfkAdsOn();
  afk_capping_seconds = positive(keys::kAfkInterCappingTime);
  high_engagement_on = SaveStore::GetHighEngagementOn();
  // The setting is in minutes and the field in seconds: 5 becomes 300.
  high_engagement_after = SaturatingMultiply(nonNegative(keys::kHighEngagementTime), 60);
  high_engagement_spacing = positive(keys::kHighEngagementDuration);
  // The setting is in milliseconds: 700 gives a delay of 0.7 s.
  second_inter_delay = static_cast<float>(nonNegative(keys::kDelayCall)) / 1000.0f;
  // The spacing is first measured from the moment high engagement begins. With a start at 300 s
  // and a spacing of 60 s, the first follow-up needs a game time above 360 s. Calling ReadSettings
  // again moves the mark back to this start.
  high_engagement_mark = static_cast<float>(high_engagement_after);
  if (AppOpenAdManager* appOpen = appOpenAdManager.Get())
    appOpen->unitId = SaveStore::GetOpenAdId();
}

void AdsManager::SubscribeAdEvents() {
  // Dropping the earlier connections first lets this method run again without each handler being
  // called twice.
  adEvents_.Clear();
  adEvents_.Connect(AdsEvents::OnAppOpenDisplayed, [this] { OnAppOpenDisplayed(); });
  adEvents_.Connect(AdsEvents::OnMRecShown, [this] { OnMRecShown(); });
  adEvents_.Connect(AdsEvents::OnMRecUnavailable, [this] { OnMRecUnavailable(); });
  adEvents_.Connect(AdsEvents::OnMRecHidden, [] {});
  adEvents_.Connect(AdsEvents::OnInterLoadFailed,
                    [this](const device::DeviceError& e) { OnInterLoadFailed(e); });
  adEvents_.Connect(AdsEvents::OnInterLoaded,
                    [this](const device::AdInfo& i) { OnInterLoaded(i); });
  adEvents_.Connect(AdsEvents::OnInterShowFailed,
                    [this](where w, const AdAction& a) { OnInterShowFailed(w, a); });
  adEvents_.Connect(AdsEvents::OnInterDisplayed,
                    [this](where w, const AdAction& a) { OnInterDisplayed(w, a); });
  adEvents_.Connect(AdsEvents::OnInterClicked,
                    [this](const device::AdInfo& i) { OnInterClicked(i); });
  adEvents_.Connect(AdsEvents::OnInterHidden,
                    [this](where w, const AdAction& a) { OnInterHidden(w, a); });
  adEvents_.Connect(AdsEvents::OnRewardedLoadFailed,
                    [this](const device::DeviceError& e) { OnRewardedLoadFailed(e); });
  adEvents_.Connect(AdsEvents::OnRewardedLoaded,
                    [this](const device::AdInfo& i) { OnRewardedLoaded(i); });
  adEvents_.Connect(
      AdsEvents::OnRewardedShowFailed,
      [this](where w, const AdAction& a, const std::optional<device::DeviceError>& e,
             const std::optional<device::AdInfo>& i) { OnRewardedShowFailed(w, a, e, i); });
  adEvents_.Connect(AdsEvents::OnRewardedDisplayed,
                    [this](where w, const device::AdInfo& i) { OnRewardedDisplayed(w, i); });
  adEvents_.Connect(AdsEvents::OnRewardedClicked,
                    [this](const device::AdInfo& i) { OnRewardedClicked(i); });
  adEvents_.Connect(
      AdsEvents::OnRewardReceived,
      [this](where w, const AdAction& a, const device::AdInfo& i) { OnRewardReceived(w, a, i); });
}

void AdsManager::InitNetworks() {
  if (AppOpenAdManager* appOpen = appOpenAdManager.Get()) appOpen->Initialize();
  // Guards against a second adapter object when the method is called again; the app-open
  // Initialize above is repeated in that case.
  if (adapter) return;
  engine::GameObject& child = gameObject().runtime().CreateGameObject("adapter", &transform());
  auto& mediation = child.AddComponent<MediationSdkAdapter>();
  // The reference is stored before Init, so a handler that runs during Init already finds the
  // adapter.
  adapter = engine::Ref<AdMediationAdapter>(&mediation);
  mediation.Init(true);
}

// ---- The interstitial gate and requests

bool AdsManager::CanShowInterstitial() const {
  return InterstitialGateClosedBy().empty();
}

// The checks run in order and the first closed one gives the reason, so the order only affects the
// logged text. CanShowInterstitial relies on the empty string meaning open: a new rule must return
// some text.
std::string AdsManager::InterstitialGateClosedBy() const {
  if (InitGame::on_off_rate && !GameSettings::RateDone) return "the rate popup was never shown";
  if (InitGame::on_off_rate && RateManager::PopupShowing) return "the rate popup shows";
  if (!ads_on) return "ads are off";
  if (!inter_on) return "interstitials are off";
  // The elapsed time is counted by Update, which stands still while ads are off. With 30 s set,
  // 12.3 s gives "grace period, 12.3 of 30 s", and exactly 30 s opens the gate.
  if (grace_elapsed < static_cast<float>(grace_seconds)) {
    return fmt::format("grace period, {:.1f} of {} s", grace_elapsed, grace_seconds);
  }
  return {};
}

bool AdsManager::PassInterstitialChecks(where placement, bool force) {
  // Logged before the checks below, so this event counts requests that passed the gate, including
  // those that then find nothing loaded or are capped.
  LogWithPlacement(ads_where::ads_inters_call_show, placement);
  SendWithPlacement("af_inters_call_show", placement);
  if (inter_status != ads_status::loaded) {
    AdTrace::Write(kInter, placement,
                   fmt::format("skipped (none loaded: {})", StatusName(inter_status)));
    return false;
  }
  Send("af_inters_available");
  // Force lifts the capping alone; an advertisement must still be loaded. The comparison is
  // strict: with a capping of 30 s and the last one at 100 s, a request at 130 s is still refused
  // and one at 130.1 s passes.
  if (!force && !(Now() - last_inter_time > static_cast<float>(inter_capping_seconds))) {
    AdTrace::Write(
        kInter, placement,
        fmt::format("skipped (capped, {:.1f} s since the last)", Now() - last_inter_time));
    return false;
  }
  // The high-engagement follow-up is logged under its own name, so Update must set
  // second_inter_running before it makes the request.
  Log(second_inter_running ? std::string_view("ads_inters_reload_pass1")
                           : AdEventName(ads_where::ads_inters_passed_capping_time));
  Send("af_inters_passed_capping_time");
  return true;
}

void AdsManager::ShowInterstitial(int index, where placement, bool force, AdAction onShown,
                                  AdAction onFailed) {
  AdTrace::Write(kInter, placement, force ? "requested (forced)" : "requested");
  if (const std::string closed = InterstitialGateClosedBy(); !closed.empty()) {
    AdTrace::Write(kInter, placement, fmt::format("skipped ({})", closed));
    // Every way out of this method has to clear the flag, or the next ordinary interstitial would
    // be logged as a follow-up. A request refused here runs neither of its actions.
    second_inter_running = false;
    return;
  }
  if (!PassInterstitialChecks(placement, force)) {
    second_inter_running = false;
    return;
  }
  engine::Ref<AdsManager> self(this);
  // Wraps an action so that the follow-up flag is cleared once the advertisement is shown or
  // fails. The result arrives later, when the facade may be gone: the reference is checked before
  // the flag is touched, while the caller's action runs either way.
  auto clearing = [self](AdAction action) -> AdAction {
    return [self, action = std::move(action)] {
      if (AdsManager* live = self.Get()) live->second_inter_running = false;
      Run(action);
    };
  };
  ShowInterstitialNow(placement, index, clearing(std::move(onShown)),
                      clearing(std::move(onFailed)));
}

void AdsManager::ShowInterstitialNow(where placement, int index, AdAction onShown,
                                     AdAction onFailed) {
  // The stamp marks the moment the request is handed over, not the display, so a show that then
  // fails also counts against the capping. The ad-break count starts again from zero for the same
  // request.
  last_inter_time = Now();
  ads_break_elapsed = 0;
  ads_break_step = 0;
  if (AdMediationAdapter* a = adapter.Get()) {
    // The null is the close action: interstitials asked for through the facade report only shown
    // and failed.
    a->ShowInterstitial(placement, std::to_string(index), std::move(onShown), nullptr,
                        std::move(onFailed));
  }
}

void AdsManager::ShowAdBreakInterstitial(int index, where placement, bool force, AdAction onShown,
                                         AdAction onFailed) {
  AdTrace::Write(kInter, placement,
                 force ? "requested (ad break, forced)" : "requested (ad break)");
  std::string closed = InterstitialGateClosedBy();
  // This switch also governs the idle interstitial, since that one comes through this method too.
  if (closed.empty() && !ads_break_on) closed = "ad breaks are off";
  // One overlay at a time: a request while it runs is dropped before it is
  // logged or hides anything, so each ad break logs and shows once.
  InitGame* boot = InitGame::Instance();
  if (closed.empty() && boot && boot->IsAdBreakOverlayRunning()) {
    closed = "an ad break is already under way";
  }
  if (!closed.empty()) {
    AdTrace::Write(kInter, placement, fmt::format("skipped ({})", closed));
    return;
  }
  // The checks come before the overlay starts, so the player doesn't sit through an overlay when
  // none is loaded or the capping refuses.
  if (!PassInterstitialChecks(placement, force)) return;

  engine::Ref<AdsManager> self(this);
  // The overlay decides when this runs, so the capping stamp is set then and not at the request.
  // The lambda is not mutable: it hands on copies of the actions and keeps its own.
  AdAction show = [self, placement, index, onShown = std::move(onShown),
                   onFailed = std::move(onFailed)] {
    if (AdsManager* live = self.Get())
      live->ShowInterstitialNow(placement, index, onShown, onFailed);
  };
  AdAction end;
  // Whether a follow-up is possible is decided now, at the request; the spacing is checked later,
  // when the end action runs.
  if (high_engagement_on && Now() > static_cast<float>(high_engagement_after)) {
    end = [self] {
      if (AdsManager* live = self.Get()) live->HighEngagementFollowUp();
    };
  }
  if (boot) {
    boot->ShowAdBreakOverlay(std::move(show), std::move(end));
  } else {
    engine::Log::Warning(kContext, "no ad-break overlay; showing the interstitial at once");
    show();
    Run(end);
  }
  HideBanner();
  // False leaves mrec_showing as it was, which keeps the record that an open popup wants its MREC
  // back.
  HideMRec(false);
}

// Only schedules the second interstitial; Update shows it after the delay. Stamping
// last_inter_time keeps unforced interstitials capped in the meantime, and the new mark starts the
// next spacing.
void AdsManager::HighEngagementFollowUp() {
  if (!(Now() - high_engagement_mark > static_cast<float>(high_engagement_spacing))) return;
  AdTrace::Write(kInter, "a second interstitial follows (high engagement)");
  second_inter_scheduled = true;
  high_engagement_mark = Now();
  last_inter_time = Now();
  ads_break_elapsed = 0;
  ads_break_step = 0;
}

// ---- Rewarded

void AdsManager::ShowRewarded(int index, AdAction onRewarded, AdAction onFailed, where placement) {
  AdTrace::Write(kRewarded, placement, "requested");
  // Without the adapter there is nobody to ask, so the player gets a notice instead. The notice
  // itself is left out when no toast object exists.
  if (!ads_on || !adapter) {
    AdTrace::Write(kRewarded, placement, "skipped (no ads available)");
    if (UINotify* toasts = UINotify::Instance()) toasts->ShowNotify(GameConstants::GetNoAdsText());
    return;
  }
  // Stops a double tap from asking twice. After a request at 10.0 s, one at 10.4 s is dropped and
  // one at 11.0 s passes. Dropped requests don't move the stamp, so tapping on doesn't lengthen
  // the wait.
  if (Now() - last_rewarded_time < kRewardedDebounceSeconds) {
    AdTrace::Write(kRewarded, placement,
                   fmt::format("skipped (one was asked {:.2f} s ago)", Now() - last_rewarded_time));
    return;
  }
  Log(ads_where::ads_rewarded_call_show);
  SendWithPlacement("af_rewarded_call_show", placement);
  // A rewarded request restarts the interstitial capping and the ad-break count, so no unforced
  // interstitial follows closely behind it.
  last_inter_time = Now();
  ads_break_elapsed = 0;
  ads_break_step = 0;
  last_rewarded_time = Now();
  adapter->ShowRewarded(placement, std::to_string(index), std::move(onRewarded),
                        std::move(onFailed));
}

// ---- Banner, MREC and app-open

void AdsManager::ShowBanner() {
  if (RateManager::PopupShowing || !ads_on || !banner_on) return;
  if (AdMediationAdapter* a = adapter.Get()) a->ShowBanner();
}

void AdsManager::HideBanner() {
  if (AdMediationAdapter* a = adapter.Get()) a->HideBanner();
}

void AdsManager::ShowMRec() {
  if (!ads_on || !mrec_on || RateManager::PopupShowing) return;
  // Set even when the adapter is still absent, so the wish for the MREC is on record for the boot
  // object, which reads it through MrecShowing.
  mrec_showing = true;
  if (AdMediationAdapter* a = adapter.Get()) a->ShowMRec();
}

void AdsManager::HideMRec(bool restoreBanner) {
  // True means the popup has closed: the wish for the MREC ends and the banner returns, provided
  // ShowBanner's own checks allow it.
  if (restoreBanner) {
    mrec_showing = false;
    ShowBanner();
  }
  if (AdMediationAdapter* a = adapter.Get()) a->HideMRec();
}

void AdsManager::InitBanner() {
  if (AdMediationAdapter* a = adapter.Get()) a->InitBanner();
}

bool AdsManager::IsAppOpenAdLoaded() const {
  const AppOpenAdManager* appOpen = appOpenAdManager.Get();
  return appOpen && appOpen->IsAdLoaded();
}

// Has its own rules and does not consult the interstitial gate, so the grace period doesn't hold
// it back. Its on/off switch and capping are read at each request, unlike the values kept by
// ReadSettings.
void AdsManager::ShowAppOpen() {
  AdTrace::Write(kAppOpen, "requested");
  if (!ads_on || !SaveStore::GetOpenAdOn()) {
    AdTrace::Write(kAppOpen, "skipped (switched off)");
    return;
  }
  AppOpenAdManager* appOpen = appOpenAdManager.Get();
  if (inter_status == ads_status::showing || reward_status == ads_status::showing || !appOpen ||
      !appOpen->IsAdLoaded()) {
    AdTrace::Write(kAppOpen, "skipped (none loaded or another ad shows)");
    return;
  }
  const int capping =
      PositiveOr(saved_keys::kOpenAdsCappingTime.Get(), saved_keys::kOpenAdsCappingTime.fallback,
                 saved_keys::kOpenAdsCappingTime.format);
  if (!(Now() - last_app_open_time > static_cast<float>(capping))) {
    AdTrace::Write(kAppOpen, fmt::format("skipped (capped, {:.1f} s since the last)",
                                         Now() - last_app_open_time));
    return;
  }
  // Hidden only after the last check, so a refused request leaves the banner and the MREC on
  // screen.
  HideBanner();
  HideMRec(false);
  appOpen->ShowAppOpen();
  last_app_open_time = Now();
}

// ---- Frame rules and the return to the foreground

void AdsManager::Update() {
  // With ads off, everything below stands still, including the grace count and a pending resume.
  if (!ads_on) return;
  // The failure handler only sets this flag, and the toast appears on the next frame, outside the
  // event.
  if (rewarded_fail_toast) {
    rewarded_fail_toast = false;
    GameConstants::ShowWatchVideoFailedToast();
  }
  const float dt = engine::Time::deltaTime();
  if (grace_elapsed < static_cast<float>(grace_seconds)) grace_elapsed += dt;

  if (afk_on) {
    // A held press restarts the idle count. In a game without the idle flag, the count neither
    // grows nor resets.
    if (engine::Input::GetMouseButton(0)) {
      afk_elapsed = 0;
    } else if (MiniGameRegistry::IsAfkAdsGame()) {
      afk_elapsed += dt;
      if (afk_elapsed >= static_cast<float>(afk_capping_seconds)) {
        // Reset before the request, so a refused idle interstitial waits out the whole period
        // again.
        afk_elapsed = 0;
        ShowAdBreakInterstitial(MiniGameRegistry::CurrentIndex(), where::inter_afk, true);
      }
    }
  }

  if (ads_break_on && MiniGameRegistry::IsAdsBreakGame()) {
    ads_break_step += dt;
    if (ads_break_step >= kAdBreakStepSeconds) {
      // The count moves in whole steps, and what a frame adds beyond the step is dropped. With a
      // break time of 62 s, the request comes at the 13th step, when the count reads 65.
      ads_break_step = 0;
      ads_break_elapsed += kAdBreakStepSeconds;
      // The count is not reset here but when the interstitial is handed over. A refused ad break
      // is therefore asked for again at the next step, and one already under its overlay is
      // dropped by the check in ShowAdBreakInterstitial.
      if (ads_break_elapsed >= static_cast<float>(ads_break_seconds) &&
          inter_status == ads_status::loaded) {
        ShowAdBreakInterstitial(MiniGameRegistry::CurrentIndex(), where::inter_ad_break, true);
      }
    }
  }

  // With the mark at 400 s and a delay of 0.7 s, this fires on the first frame after 400.7 s. It
  // has to be forced, because HighEngagementFollowUp has just stamped last_inter_time and the
  // capping would refuse it.
  if (second_inter_scheduled && Now() > high_engagement_mark + second_inter_delay) {
    second_inter_scheduled = false;
    second_inter_running = true;
    ShowInterstitial(MiniGameRegistry::CurrentIndex(), where::inter_ad_break, true);
  }

  if (resume_app) {
    // The timer grows on one frame and is tested on the next: at 0.1 s a frame, the third frame
    // acts.
    if (resume_timer < kResumeDelaySeconds) {
      resume_timer += dt;
    } else {
      resume_app = false;
      resume_timer = 0;
      if (InitGame::LoadCompleted && resume_ads_on) {
        if (!ads_clicked) {
          ResumeAppOpen();
        } else {
          AdTrace::Write(kAppOpen, "skipped (an ad was clicked before leaving)");
          // Clearing the flag uses up the click, so it suppresses one resume advertisement and not
          // the following ones.
          ads_clicked = false;
        }
      }
    }
  }
}

void AdsManager::OnAppStateChanged(device::AppState state) {
  if (state != device::AppState::Foreground) return;
  // Closing a full-screen advertisement can itself bring the app back to the foreground. Arming
  // the resume then would put an app-open advertisement right behind it.
  if (inter_status == ads_status::showing || reward_status == ads_status::showing ||
      aoa_status == ads_status::showing || !ConsentGate::Initialized) {
    return;
  }
  AdTrace::Write(kAppOpen, "back in the foreground; resume armed");
  resume_app = true;
}

void AdsManager::ResumeAppOpen() {
  AdTrace::Write(kAppOpen, "requested (resume)");
  if (InitGame* boot = InitGame::Instance()) boot->ShowResumeAppOpen();
}

// ---- Event handlers

void AdsManager::OnAppOpenDisplayed() {
  AdTrace::Write(kAppOpen, "shown");
  Log(ads_where::ads_aoa_show_success);
}

void AdsManager::OnMRecShown() {
  Log(ads_where::ads_mrec_show_success);
}

void AdsManager::OnMRecUnavailable() {
  // The banner takes the place of an MREC that can't be shown.
  ShowBanner();
}

void AdsManager::OnInterLoaded(const device::AdInfo&) {
  // PassInterstitialChecks and the ad-break count in Update accept no other status than this one.
  inter_status = ads_status::loaded;
  Log("ads_inters_load_success");
}

void AdsManager::OnInterLoadFailed(const device::DeviceError& error) {
  inter_status = ads_status::load_failed;
  // Analytics receives the full error text, attribution only the message.
  AnalyticsLogger::LogEvent(AdEventName(ads_where::ads_inters_load_fail),
                            {{Text(GameConstants::ErrorMessageParam), error.FullText()}});
  SendWithError("af_inters_load_fail", error.message);
}

void AdsManager::OnInterShowFailed(where placement, const AdAction& onFailed) {
  AdTrace::Write(kInter, placement, "failed");
  // The action runs before the status is written below, so it still sees the status from before
  // this handler. For a plain interstitial, it also clears second_inter_running.
  Run(onFailed);
  inter_status = ads_status::show_fail;
  Log(ads_where::ads_inters_show_fail);
  Send("af_inters_show_fail");
}

void AdsManager::OnInterDisplayed(where placement, const AdAction& onShown) {
  AdTrace::Write(kInter, placement, "shown");
  inter_status = ads_status::showing;
  // The flag must be read before Run below, because the shown action of a plain interstitial
  // clears it.
  Log(second_inter_running ? std::string_view("ads_inters_reload_success1")
                           : AdEventName(ads_where::ads_inters_displayed));
  // A negative index means the hub, where there is no game name to attach.
  if (MiniGameRegistry::CurrentIndex() < 0) {
    Log("ads_inters_displayed_home");
  } else {
    LogWithGame("ads_inters_displayed_game");
  }
  SendWithPlacement("af_inters_displayed", placement);
  Run(onShown);
}

void AdsManager::OnInterClicked(const device::AdInfo&) {
  Log(ads_where::ads_inters_click);
  Send("af_inters_click");
}

void AdsManager::OnInterHidden(where placement, const AdAction& onClosed) {
  AdTrace::Write(kInter, placement, "closed");
  // Requests from ShowInterstitialNow carry no close action. One is present where an interstitial
  // stands in for a rewarded advertisement and grants the reward on closing.
  Run(onClosed);
}

void AdsManager::OnRewardedLoaded(const device::AdInfo&) {
  reward_status = ads_status::loaded;
  Log("ads_rewarded_load_success");
  // For rewarded advertisements, availability is reported when one loads; for interstitials,
  // PassInterstitialChecks reports it at the request.
  Send("af_rewarded_available");
}

void AdsManager::OnRewardedLoadFailed(const device::DeviceError&) {
  reward_status = ads_status::load_failed;
  Log(ads_where::ads_rewarded_load_fail);
  Send("af_rewarded_load_fail");
}

void AdsManager::OnRewardedShowFailed(where placement, const AdAction& onFailed,
                                      const std::optional<device::DeviceError>& error,
                                      const std::optional<device::AdInfo>&) {
  AdTrace::Write(kRewarded, placement,
                 error ? fmt::format("failed ({})", error->FullText()) : std::string("failed"));
  Run(onFailed);
  rewarded_fail_toast = true;
  Log(ads_where::ads_rewarded_show_fail);
  // The error is absent when the request never reached the SDK; the attribution event then carries
  // an empty message.
  SendWithError("af_rewarded_show_fail", error ? error->message : std::string());
}

void AdsManager::OnRewardedDisplayed(where placement, const device::AdInfo&) {
  AdTrace::Write(kRewarded, placement, "shown");
  Log(ads_where::ads_rewarded_displayed);
  if (MiniGameRegistry::CurrentIndex() < 0) {
    Log("ads_reward_displayed_home");
  } else {
    LogWithGame("ads_reward_displayed_game");
  }
  SendWithPlacement("af_rewarded_displayed", placement);
}

void AdsManager::OnRewardedClicked(const device::AdInfo&) {
  Log(ads_where::ads_rewarded_click);
  Send("af_rewarded_click");
}

void AdsManager::OnRewardReceived(where placement, const AdAction& onRewarded,
                                  const device::AdInfo&) {
  AdTrace::Write(kRewarded, placement, "rewarded");
  // The reward hangs on this event and not on the display, so OnRewardedDisplayed gives the player
  // nothing.
  Run(onRewarded);
  Log(ads_where::ads_rewarded_completed);
  SendWithPlacement("af_rewarded_completed", placement);
}

}  // namespace frame
