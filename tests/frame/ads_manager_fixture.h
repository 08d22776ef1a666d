#pragma once
// The facade with both networks against the device stand-ins, with the real
// boot object for its ad-break and resume overlays (loading time 0, so its
// banner steps are over a few seconds after the start) and the mini-game
// registry of the ads fixture.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "frame/ads/ad_mediation_adapter.h"
#include "frame/ads/ads_manager.h"
#include "frame/ads/app_open_ad_manager.h"
#include "frame/boot/init_game.h"
#include "frame/save/save_store.h"
#include "tests/frame/ads_fixture.h"

namespace frame::testing {

// Records the game time at which each boot overlay starts.
class OverlayWatcher : public engine::Component {
 public:
  engine::Ref<InitGame> boot;
  std::vector<float> adBreakTimes;
  std::vector<float> resumeTimes;

  void LateUpdate() override {
    InitGame* b = boot.Get();
    if (!b) return;
    if (b->IsAdBreakOverlayRunning() && !adBreak_) adBreakTimes.push_back(engine::Time::time());
    if (b->isLoadingAOA && !resume_) resumeTimes.push_back(engine::Time::time());
    adBreak_ = b->IsAdBreakOverlayRunning();
    resume_ = b->isLoadingAOA;
  }

 private:
  bool adBreak_ = false;
  bool resume_ = false;
};

class AdsManagerFixture : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    SaveStore::SetNoInterDurationFirstOpen(0);
    SaveStore::SetNoInterDurationLaterOpen(0);
    engine::Prefs::SetInt("loading_duration", 0);
  }

  // Creates the boot object (unless withBoot is false), the registry and the
  // facade with its app-open manager, in the order of the boot scene.
  AdsManager& CreateAds(bool withBoot = true) {
    if (withBoot) {
      boot_ = &Create("Boot").AddComponent<InitGame>();
      watch_ = &Create("Watcher").AddComponent<OverlayWatcher>();
      watch_->boot = boot_;
    }
    MakeRegistry();
    engine::GameObject& go = Create("AdsManager");
    go.AddComponent<AppOpenAdManager>();
    ads_ = &go.AddComponent<AdsManager>();
    return *ads_;
  }
  // Creates everything and runs until every full-screen format is loaded.
  AdsManager& StartAds() {
    CreateAds();
    EXPECT_TRUE(StepUntil([] {
      return AdsFormatState::inter_status == ads_status::loaded &&
             AdsFormatState::reward_status == ads_status::loaded &&
             AdsFormatState::aoa_status == ads_status::loaded;
    }));
    return *ads_;
  }
  // Runs until the full-screen ad on screen has closed.
  void UntilClosed() {
    Frames(2);
    StepUntil([] { return !engine::Application::IsPaused(); });
    Frames(2);
  }
  void UntilGameTime(float t) {
    StepUntil([t] { return engine::Time::time() >= t; }, 400);
  }
  static int InterShows() {
    return CountRequests(device::AdFormat::Interstitial, device::AdAction::Show);
  }
  static int RewardedShows() {
    return CountRequests(device::AdFormat::Rewarded, device::AdAction::Show);
  }
  const std::vector<float>& AdBreaks() const { return watch_->adBreakTimes; }
  const std::vector<float>& Resumes() const { return watch_->resumeTimes; }

  InitGame* boot_ = nullptr;
  OverlayWatcher* watch_ = nullptr;
  AdsManager* ads_ = nullptr;
};

}  // namespace frame::testing
