/*
 * Takes the game from the launch count to the first banner. OnSingletonAwake counts the launch and
 * starts the wait for remote configuration, while Start runs LoadingRoutine, which polls
 * config_loaded, may show an app-open ad and then sets LoadCompleted. HomeSceneRoutine runs beside
 * it and holds the scene until that flag is set. The overlay methods at the end cover the screen
 * around an ad and bring the banner and MREC back afterwards.
 */
#include "frame/boot/init_game.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

#include "frame/ad_requests/ads_facade.h"
#include "frame/boot/analytics_service_initializer.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/loading_duration.h"
#include "frame/save/save_store.h"
#include "frame/util/checked_values.h"
#include "frame/util/debug_log.h"

namespace frame {

using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitUntil;

namespace {
constexpr int kHomeSceneIndex = 1;
constexpr float kFinishSeconds = 2.0f;
constexpr float kBannerDelaySeconds = 2.0f;
constexpr float kLoadingBarHold = 0.9f;
}  // namespace

void InitGame::ResetStatics() {
  LoadCompleted = false;
  InitAds = false;
  config_loaded = false;
  on_off_rate = false;
}

namespace {
const engine::RunStaticsReset kRunReset{"InitGame", &InitGame::ResetStatics};
}  // namespace

void InitGame::OnSingletonAwake() {
  // The duplicate check ran first (a second boot object removed itself
  // without counting a launch).
  openCount_ = SaturatingAdd(SaveStore::GetOpenCount(), 1);
  // Stored right away, so a launch that ends during loading still counts.
  SaveStore::SetOpenCount(openCount_);
  on_off_rate = SaveStore::GetRateOn();
#ifndef NDEBUG
  DebugLog::SetEnabled(true);
#endif
  engine::Application::SetTargetFrameRate(60);
  StartRoutine(RemoteConfigRoutine());
}

void InitGame::Start() {
  StartRoutine(LoadingRoutine());
}

Routine InitGame::RemoteConfigRoutine() {
  // If the analytics service never becomes available, this wait does not end and nothing is
  // fetched from here. Loading still completes, because LoadingRoutine is limited by its own time.
  co_await WaitUntil{[] { return AnalyticsServiceInitializer::initialized; }};
  co_await NextFrame{};
  FetchRemoteConfig();
}

void InitGame::TweenBar(float to, float seconds) {
  if (engine::Image* bar = process.Get()) engine::tween::FillAmount(*bar, to, seconds);
}

bool InitGame::AppOpenRuleHolds() const {
  if (!SaveStore::GetOpenAdOn()) return false;
  // Launch 1 depends on its own saved switch, while launch 2 and later pass without it.
  const bool launchAllows =
      (openCount_ == 1 && SaveStore::GetShowOpenAdsFirstOpen()) || openCount_ >= 2;
  // An ad must be ready and the consent flow over, so the ad does not appear on top of a consent
  // form.
  return launchAllows && AdsFacade::Current().IsAppOpenAdLoaded() && ConsentGate::Initialized;
}

Routine InitGame::LoadingRoutine() {
  StartRoutine(HomeSceneRoutine(kHomeSceneIndex));
  if (loadingCanvas) loadingCanvas->SetActive(true);
  loadingTime_ = static_cast<float>(LoadingSeconds());
  if (engine::Image* bar = process.Get()) {
    bar->SetFillAmount(0.0f);
    TweenBar(kLoadingBarHold, loadingTime_);
  }
  countedSeconds_ = 0.0f;
  configSeen_ = false;
  // Time is counted in whole steps: a loading time of 5 gives at most five passes, and 4.5 also
  // gives five, since 4.0 is still below it.
  while (countedSeconds_ < loadingTime_) {
    co_await WaitForSeconds{1.0f};
    countedSeconds_ += 1.0f;
    // The first pass that sees the configuration only raises InitAds; the app-open rule is tried
    // from the next pass on, a second later. If the configuration is first seen on the last pass,
    // no app-open ad is shown here.
    if (config_loaded && !configSeen_) {
      configSeen_ = true;
      InitAds = true;
    } else if (config_loaded && AppOpenRuleHolds()) {
      AdsFacade::Current().ShowAppOpen();
      co_await NextFrame{};
      // Once an ad has been shown, the rest of the loading time is skipped.
      break;
    }
  }
  // Covers a run in which the configuration did not arrive in time, so InitAds does not depend on
  // it.
  InitAds = true;
  if (engine::Image* bar = process.Get()) {
    // The loop can end early with the first fill still moving, and it must not compete with the
    // new one.
    engine::tween::Kill(bar);
    TweenBar(1.0f, loadingTime_);
  }
  co_await WaitForSeconds{kFinishSeconds};
  // This releases HomeSceneRoutine. It comes before the adapter wait below, which has no time
  // limit, so a missing mediation adapter delays only the banner and not the home scene.
  LoadCompleted = true;
  if (loadingCanvas) loadingCanvas->SetActive(false);
  co_await WaitUntil{[] { return AdsFacade::Current().HasMediationAdapter(); }};
  AdsFacade::Current().InitBanner();
  co_await WaitForSeconds{kBannerDelaySeconds};
  if (SaveStore::GetAdsOn()) {
    AdsFacade::Current().ShowBanner();
  } else {
    AdsFacade::Current().HideBanner();
  }
}

Routine InitGame::HomeSceneRoutine(int buildIndex) {
  auto load = gameObject().runtime().sceneManager().LoadSceneAsync(buildIndex);
  if (!load) co_return;  // logged by the scene manager
  // Set before the first wait, so that a fast load cannot switch scenes while the loading screen
  // is up.
  load->allowSceneActivation = false;
  co_await WaitForSeconds{1.0f};
  while (!(load->progress() >= kLoadingBarHold && LoadCompleted)) co_await NextFrame{};
  load->allowSceneActivation = true;
}

// ---------------------------------------------------------------------------
// Overlays

void InitGame::ShowAdBreakOverlay(std::function<void()> mid, std::function<void()> end) {
  // A second request inside the running overlay would show a second
  // interstitial and overwrite the first one's state.
  if (adBreakRunning_) {
    engine::Log::Info("InitGame", "ad-break overlay already running; request ignored");
    return;
  }
  StartRoutine(AdBreakRoutine(std::move(mid), std::move(end)));
}

Routine InitGame::AdBreakRoutine(std::function<void()> mid, std::function<void()> end) {
  adBreakRunning_ = true;
  if (adBreak) adBreak->SetActive(true);
  if (engine::Image* fill = fillAdBreakImage.Get()) {
    fill->SetFillAmount(0.0f);
    engine::tween::FillAmount(*fill, 1.0f, 0.5f);
  }
  co_await WaitForSeconds{0.5f};
  // The fill also takes half a second, so mid runs as the bar becomes full. After another half
  // second end runs and the overlay closes, about one second after it opened.
  if (mid) mid();
  co_await WaitForSeconds{0.5f};
  if (end) end();
  if (adBreak) adBreak->SetActive(false);
  if (engine::Image* fill = fillAdBreakImage.Get()) engine::tween::Kill(fill);
  RestoreMrecAfterOverlay();
  AdsFacade::Current().ShowBanner();
  // Cleared last, once the ads are restored, so a new overlay cannot start halfway through the
  // clean-up.
  adBreakRunning_ = false;
}

void InitGame::RestoreMrecAfterOverlay() {
  AdsFacade& ads = AdsFacade::Current();
  // The flag tells whether the MREC was up before the overlay; if it was not, nothing is shown. It
  // is cleared before ShowMRec so that the facade does not take the MREC as already visible.
  if (!ads.MrecShowing()) return;
  ads.SetMrecShowing(false);
  ads.ShowMRec();
}

void InitGame::ShowResumeAppOpen() {
  if (isLoadingAOA) return;
  // Set before the routine starts, so a second request is refused at once. It clears three seconds
  // into the routine, half a second before the banner returns.
  isLoadingAOA = true;
  StartRoutine(ResumeAppOpenRoutine());
}

Routine InitGame::ResumeAppOpenRoutine() {
  AdsFacade& ads = AdsFacade::Current();
  ads.HideBanner();
  ads.HideMRec(false);
  if (loadingAoa) loadingAoa->SetActive(true);
  co_await WaitForSeconds{1.0f};
  // Checked after the one-second wait, so an ad that finishes loading meanwhile can still be
  // shown. Without one, the overlay runs its full three seconds all the same.
  if (AdsFacade::Current().IsAppOpenAdLoaded()) AdsFacade::Current().ShowAppOpen();
  co_await WaitForSeconds{2.0f};
  isLoadingAOA = false;
  if (loadingAoa) loadingAoa->SetActive(false);
  RestoreMrecAfterOverlay();
  co_await WaitForSeconds{0.5f};
  AdsFacade::Current().ShowBanner();
}

}  // namespace frame
