// The facade's app-open rules against the device stand-ins: the resume
// app-open after a return to the foreground, the click flag, capping and
// the other full-screen formats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/main_thread_dispatcher.h"

#include "tests/frame/ads_manager_fixture.h"

namespace frame {
namespace {

using where = AdsManager::where;

class AppOpenRulesTest : public testing::AdsManagerFixture {
 protected:
  void LeaveAndReturn() {
    device::DeviceServices::SetAppInForeground(false);
    Seconds(5);  // real time passes in the background; game time does not
    device::DeviceServices::SetAppInForeground(true);
  }
  // Frames until the foreground notification has reached the facade.
  void UntilResumeArmed(AdsManager& ads) {
    ASSERT_TRUE(StepUntil([&] { return ads.resume_app; }, 2));
  }
};

TEST_F(AppOpenRulesTest, AReturnToTheForegroundShowsTheAppOpenAfterTheDelay) {
  AdsManager& ads = StartAds();
  Seconds(30);  // past the app-open capping time
  LeaveAndReturn();
  UntilResumeArmed(ads);
  const float armedAt = engine::Time::time();
  Seconds(0.125f);
  EXPECT_TRUE(Resumes().empty());
  UntilGameTime(armedAt + 0.375f);
  ASSERT_EQ(Resumes().size(), 1u);
  EXPECT_NEAR(Resumes()[0] - armedAt, AdsManager::kResumeDelaySeconds, 0.2);

  Seconds(1.25f);  // the resume cover shows it after 1 s
  EXPECT_TRUE(AppOpen().IsShowing());
  Frames(3);
  EXPECT_EQ(CountEvent("ads_aoa_show_success"), 1);
  EXPECT_EQ(Param(LastEvent("ad_impression"), "ad_format"), "Open Ads");
}

// An app-open SDK that keeps the app-state listener for the test to call.
class ListenerKeepingAppOpenSdk final : public device::AppOpenSdk {
 public:
  void Initialize(InitCallback done) override {
    if (done) done();
  }
  void LoadAppOpenAd(const std::string&, LoadCallback) override {}
  ListenerId AddAppStateListener(AppStateListener l) override {
    listener = std::move(l);
    return 1;
  }
  void RemoveAppStateListener(ListenerId) override { listener = nullptr; }
  AppStateListener listener;
};

// The SDK may report the app state on a thread of its own: the facade takes
// it up on the main thread only.
TEST_F(AppOpenRulesTest, AnAppStateReportedOffTheMainThreadIsHandledOnTheMainThread) {
  auto sdk = std::make_unique<ListenerKeepingAppOpenSdk>();
  ListenerKeepingAppOpenSdk& appOpen = *sdk;
  device::DeviceServices::Replace(std::unique_ptr<device::AppOpenSdk>(std::move(sdk)));
  AdsManager& ads = CreateAds();
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(appOpen.listener); }));
  Frames(2);
  ASSERT_FALSE(ads.resume_app);
  std::thread sdkThread([&] { appOpen.listener(device::AppState::Foreground); });
  sdkThread.join();
  EXPECT_FALSE(ads.resume_app) << "nothing ran off the main thread";
  engine::MainThreadDispatcher::RunPending();
  EXPECT_TRUE(ads.resume_app);
}

TEST_F(AppOpenRulesTest, AReturnRightAfterAClickShowsNoAppOpenAndClearsTheFlag) {
  AdsManager& ads = StartAds();
  Seconds(30);
  ads.ShowAppOpen();
  Frames(2);
  ASSERT_TRUE(AppOpen().SimulateClick());
  UntilClosed();
  ASSERT_TRUE(AdsFormatState::ads_clicked);
  LeaveAndReturn();
  UntilResumeArmed(ads);
  Seconds(1);
  EXPECT_TRUE(Resumes().empty());
  EXPECT_FALSE(AdsFormatState::ads_clicked);
  EXPECT_FALSE(ads.resume_app);
}

TEST_F(AppOpenRulesTest, NoResumeIsArmedWhileAFullScreenAdShowsOrBeforeConsent) {
  AdsManager& ads = StartAds();
  ads.ShowInterstitial(-1, where::inter_back_home);
  Frames(2);
  ASSERT_EQ(AdsFormatState::inter_status, ads_status::showing);
  AppOpen().SimulateAppState(device::AppState::Foreground);
  Frames(3);
  EXPECT_FALSE(ads.resume_app);
  UntilClosed();

  ConsentGate::Initialized = false;
  AppOpen().SimulateAppState(device::AppState::Foreground);
  Frames(3);
  EXPECT_FALSE(ads.resume_app);
}

TEST_F(AppOpenRulesTest, AfterAFailedAppOpenShowTheNextReturnShowsOneAgain) {
  AppOpen().Settings().displayFails = true;
  AdsManager& ads = StartAds();
  Seconds(30);
  LeaveAndReturn();
  UntilResumeArmed(ads);
  Seconds(2);
  ASSERT_EQ(Resumes().size(), 1u);
  EXPECT_EQ(CountEvent("ads_aoa_show_success"), 0);
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::aoa_status == ads_status::loaded; }));

  AppOpen().Settings().displayFails = false;
  Seconds(30);
  LeaveAndReturn();
  UntilResumeArmed(ads);
  Seconds(2);
  EXPECT_EQ(Resumes().size(), 2u);
  Frames(3);
  EXPECT_EQ(CountEvent("ads_aoa_show_success"), 1);
}

TEST_F(AppOpenRulesTest, AppOpenAdsAreCappedAndWaitForOtherFullScreenAds) {
  SaveStore::SetOpenAdsCappingTime(25);
  AdsManager& ads = StartAds();
  ads.ShowAppOpen();
  Frames(2);
  ASSERT_TRUE(AppOpen().IsShowing());
  const float shownAt = ads.last_app_open_time;
  UntilClosed();
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::aoa_status == ads_status::loaded; }));

  UntilGameTime(shownAt + 24.75f);
  ads.ShowAppOpen();
  Frames(2);
  EXPECT_FALSE(AppOpen().IsShowing()) << "capped";

  UntilGameTime(shownAt + 25.25f);
  ads.ShowInterstitial(-1, where::inter_back_home);
  Frames(1);
  ads.ShowAppOpen();
  Frames(2);
  EXPECT_FALSE(AppOpen().IsShowing()) << "an interstitial shows";
  UntilClosed();

  SaveStore::SetOpenAdOn(false);
  ads.ShowAppOpen();
  Frames(2);
  EXPECT_FALSE(AppOpen().IsShowing()) << "switched off";
  SaveStore::SetOpenAdOn(true);
  ads.ShowAppOpen();
  Frames(2);
  EXPECT_TRUE(AppOpen().IsShowing());
}

}  // namespace
}  // namespace frame
