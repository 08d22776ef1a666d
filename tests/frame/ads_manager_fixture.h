#pragma once
// The facade with both networks against the device stand-ins, and the boot
// object's two overlays played with the boot object's timing: the ad-break
// cover runs its show action after 0.5 s and its end after 1 s; the resume
// cover shows the app-open advertisement after 1 s and ends 2 s later,
// with the banner back 0.5 s after that. All on game time.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "frame/ads/ad_mediation_adapter.h"
#include "frame/ads/ads_manager.h"
#include "frame/ads/app_open_ad_manager.h"
#include "frame/save/save_store.h"
#include "tests/frame/ads_fixture.h"

namespace frame::testing {

class BootOverlays : public engine::Component {
 public:
  void ShowAdBreakOverlay(AdAction mid, AdAction end) {
    adBreakTimes.push_back(engine::Time::time());
    Invoke(
        [mid] {
          if (mid) mid();
        },
        0.5f);
    Invoke(
        [end] {
          if (end) end();
          AdsManager* ads = AdsManager::Instance();
          if (ads->mrec_showing) {
            ads->mrec_showing = false;
            ads->ShowMRec();
          }
          ads->ShowBanner();
        },
        1.0f);
  }

  void ShowResumeAppOpen() {
    if (running) return;
    running = true;
    resumeTimes.push_back(engine::Time::time());
    AdsManager* ads = AdsManager::Instance();
    ads->HideBanner();
    ads->HideMRec(false);
    Invoke(
        [] {
          AdsManager* a = AdsManager::Instance();
          if (a->appOpenAdManager && a->appOpenAdManager->IsAdLoaded()) a->ShowAppOpen();
        },
        1.0f);
    Invoke(
        [this] {
          running = false;
          AdsManager* a = AdsManager::Instance();
          if (a->mrec_showing) {
            a->mrec_showing = false;
            a->ShowMRec();
          }
          Invoke([] { AdsManager::Instance()->ShowBanner(); }, 0.5f);
        },
        3.0f);
  }

  std::vector<float> adBreakTimes;
  std::vector<float> resumeTimes;
  bool running = false;
};

class AdsManagerFixture : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    SaveStore::SetNoInterDurationFirstOpen(0);
    SaveStore::SetNoInterDurationLaterOpen(0);
  }

  // Creates the boot stand-in and the facade (with its app-open manager).
  AdsManager& CreateAds() {
    boot_ = &Create("Boot").AddComponent<BootOverlays>();
    AdsSeams::showAdBreakOverlay = [this](AdAction mid, AdAction end) {
      boot_->ShowAdBreakOverlay(std::move(mid), std::move(end));
    };
    AdsSeams::showResumeAppOpen = [this] { boot_->ShowResumeAppOpen(); };
    engine::GameObject& go = Create("AdsManager");
    go.AddComponent<AppOpenAdManager>();
    ads_ = &go.AddComponent<AdsManager>();
    return *ads_;
  }
  // Creates the facade and runs until every full-screen format is loaded.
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
  int InterShows() const {
    return CountRequests(device::AdFormat::Interstitial, device::AdAction::Show);
  }
  int RewardedShows() const {
    return CountRequests(device::AdFormat::Rewarded, device::AdAction::Show);
  }

  BootOverlays* boot_ = nullptr;
  AdsManager* ads_ = nullptr;
};

}  // namespace frame::testing
