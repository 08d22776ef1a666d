/*
 * Drives LocalAppOpenSdk through loading, showing, clicks and app state changes on a clock that
 * the test steps by hand. MakeSdk builds the SDK from settings_, Load fetches an ad and attaches
 * events, and Advance runs the frames in which the callbacks fire. Ad events go into the same
 * trace_ that the base fixture's pause listener writes to, so one comparison checks their order
 * against pausing and resuming.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/ads/local_app_open_sdk.h"
#include "device/ads/local_mediation_sdk.h"
#include "device/device_services.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

using Trace = std::vector<std::string>;

class AppOpenTest : public testing::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    settings_.revenueMicros = 1234567;
    settings_.currencyCode = "EUR";
    settings_.showSeconds = 4;
  }
  std::unique_ptr<LocalAppOpenSdk> MakeSdk(bool initialize = true) {
    // The lambda reads online_ whenever the SDK calls it, so a test can cut the connection after
    // the SDK exists.
    auto sdk = std::make_unique<LocalAppOpenSdk>(scheduler_, cover_, settings_, 1,
                                                 [this] { return online_; });
    if (initialize) {
      sdk->Initialize([] {});
      // The added 0.125 s is one spare frame, because Advance rounds to whole frames: an
      // initSeconds of 0.3 alone is 2.4 frames, which would step 2 and stop at 0.25 s.
      Advance(settings_.initSeconds + 0.125);
    }
    return sdk;
  }
  // Loads an ad and attaches events that append to the trace.
  std::shared_ptr<AppOpenAd> Load(LocalAppOpenSdk& sdk) {
    std::shared_ptr<AppOpenAd> ad;
    // The callback writes to the local `ad`, so the Advance below has to carry the load to its end
    // before this method returns. A failed load leaves `ad` null and its reason in error_.
    sdk.LoadAppOpenAd("app-open-unit",
                      [&](std::shared_ptr<AppOpenAd> a, std::optional<DeviceError> e) {
                        ad = a;
                        error_ = e;
                      });
    Advance(settings_.loadSeconds + 0.125);
    if (!ad) return ad;
    ad->SetEvents({.onPaid =
                       [this](const AdValue& v) {
                         trace_.push_back("paid");
                         paid_ = v;
                       },
                   .onImpressionRecorded = [this] { trace_.push_back("impression"); },
                   .onClicked = [this] { trace_.push_back("clicked"); },
                   .onFullScreenOpened = [this] { trace_.push_back("opened"); },
                   .onFullScreenClosed = [this] { trace_.push_back("closed"); },
                   .onFullScreenFailed =
                       [this](const DeviceError& e) {
                         trace_.push_back("failed");
                         error_ = e;
                       }});
    return ad;
  }
  AppOpenSettings settings_;
  bool online_ = true;
  // Holds what the latest load callback or failed show passed, so it must be checked before the
  // next one overwrites it.
  std::optional<DeviceError> error_;
  std::optional<AdValue> paid_;
};

TEST_F(AppOpenTest, ShownAdPausesTheAppAndPaysItsValueInMicros) {
  auto sdk = MakeSdk();
  std::shared_ptr<AppOpenAd> ad = Load(*sdk);
  ASSERT_TRUE(ad);
  ASSERT_TRUE(ad->GetResponseInfo().loadedAdapter);
  EXPECT_EQ(ad->GetResponseInfo().loadedAdapter->adSourceName, settings_.adSourceName);
  EXPECT_EQ(ad->GetResponseInfo().loadedAdapter->adSourceId, settings_.adSourceId);
  EXPECT_TRUE(ad->CanShowAd());

  ad->Show();
  EXPECT_TRUE(trace_.empty()) << "nothing happens inside the show call";
  // The call itself uses the ad up, one frame before anything appears.
  EXPECT_FALSE(ad->CanShowAd());
  Advance(0.125);
  EXPECT_EQ(trace_, (Trace{"paused", "opened", "impression", "paid"}));
  ASSERT_TRUE(paid_);
  EXPECT_EQ(paid_->valueMicros, 1234567);
  EXPECT_EQ(paid_->currencyCode, "EUR");
  EXPECT_TRUE(sdk->IsShowing());

  // The ad opened one frame after Show and stays for showSeconds = 4, which is 32 frames. 3.875 s
  // is 31 of them, so the app is still paused here and the next frame closes the ad.
  Advance(3.875);
  EXPECT_TRUE(engine::Application::IsPaused());
  Advance(0.125);
  EXPECT_EQ(trace_, (Trace{"paused", "opened", "impression", "paid", "resumed", "closed"}));
  EXPECT_FALSE(sdk->IsShowing());
}

// Each block builds its own SDK but shares error_, which is not cleared. The three expected codes
// differ, so a code left by an earlier block cannot satisfy a later check.
TEST_F(AppOpenTest, LoadFailures) {
  {
    auto sdk = MakeSdk(/*initialize=*/false);
    EXPECT_FALSE(Load(*sdk));
    EXPECT_EQ(error_->code, ad_error::kNotInitialized);
  }
  {
    settings_.fillRate = 0;
    auto sdk = MakeSdk();
    EXPECT_FALSE(Load(*sdk));
    EXPECT_EQ(error_->code, ad_error::kNoFill);
    // Restored so that the next block can fail only for its missing connection, not for lack of
    // fill.
    settings_.fillRate = 1;
  }
  {
    auto sdk = MakeSdk();
    online_ = false;
    EXPECT_FALSE(Load(*sdk));
    EXPECT_EQ(error_->code, ad_error::kNoInternet);
  }
}

TEST_F(AppOpenTest, WithoutASourceNameTheResponseHasNoAdapterInformation) {
  // Has to happen before MakeSdk passes the settings on. The ad still loads; only the adapter
  // information is absent.
  settings_.adSourceName.clear();
  auto sdk = MakeSdk();
  std::shared_ptr<AppOpenAd> ad = Load(*sdk);
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->GetResponseInfo().loadedAdapter);
}

// Destroy ends the ad's events, so "closed" is missing from the trace. "resumed" comes from the
// application's pause listener and must still appear, or the game would stay paused once it
// dropped its ad.
TEST_F(AppOpenTest, ADestroyedAdIsSilentButTheAppStillResumes) {
  auto sdk = MakeSdk();
  std::shared_ptr<AppOpenAd> ad = Load(*sdk);
  ad->Show();
  Advance(0.125);
  ad->Destroy();
  ad.reset();  // the game lets go of it mid-show
  Advance(5);
  EXPECT_EQ(trace_, (Trace{"paused", "opened", "impression", "paid", "resumed"}));
  EXPECT_FALSE(engine::Application::IsPaused());
}

// The failed display uses the ad up, so the second Show reports kNotReady instead of
// kDisplayFailed. Neither attempt may leave the cover busy, since that would block later
// full-screen ads.
TEST_F(AppOpenTest, DisplayFailureAndSecondShowFailWithoutPausing) {
  settings_.displayFails = true;
  auto sdk = MakeSdk();
  std::shared_ptr<AppOpenAd> ad = Load(*sdk);
  ad->Show();
  Advance(0.125);
  EXPECT_EQ(trace_, Trace{"failed"});
  EXPECT_EQ(error_->code, ad_error::kDisplayFailed);
  ad->Show();
  Advance(0.125);
  EXPECT_EQ(trace_, (Trace{"failed", "failed"}));
  EXPECT_EQ(error_->code, ad_error::kNotReady);
  EXPECT_FALSE(cover_.Busy());
}

TEST_F(AppOpenTest, SharesTheScreenWithTheMediationSdk) {
  auto sdk = MakeSdk();
  std::shared_ptr<AppOpenAd> ad = Load(*sdk);
  // Both SDKs get the same cover_, which is how one learns that the other is on screen.
  LocalMediationSdk mediation(scheduler_, cover_, MediationSettings{}, 1, nullptr);
  mediation.Initialize({}, [] {});
  Advance(1);
  mediation.LoadInterstitial("inter");
  Advance(1.125);
  // Both shows wait for the next frame and run in call order, so the app open ad takes the screen
  // and the interstitial is refused.
  ad->Show();
  mediation.ShowInterstitial("inter", "");
  bool refused = false;
  // Attaching the listener after the show call still works because the refusal is delivered during
  // the Advance below.
  mediation.SetInterstitialListener(
      {.onDisplayFailed = [&](const std::string&, const DeviceError& e, const AdInfo&) {
        refused = e.code == ad_error::kFullScreenBusy;
      }});
  Advance(0.125);
  EXPECT_TRUE(refused);
  EXPECT_EQ(trace_, (Trace{"paused", "opened", "impression", "paid"}));
}

TEST_F(AppOpenTest, ClickOnTheAdOnScreen) {
  auto sdk = MakeSdk();
  std::shared_ptr<AppOpenAd> ad = Load(*sdk);
  // With no ad on screen the click is refused; once one is showing, the call returns true and the
  // event follows a frame later.
  EXPECT_FALSE(sdk->SimulateClick());
  ad->Show();
  Advance(0.125);
  EXPECT_TRUE(sdk->SimulateClick());
  Advance(0.125);
  EXPECT_EQ(trace_.back(), "clicked");
}

TEST_F(AppOpenTest, AppStateNotificationsArriveOnTheNextFrameAndDoNotPause) {
  auto sdk = MakeSdk();
  std::vector<AppState> heard;
  auto id = sdk->AddAppStateListener([&](AppState s) { heard.push_back(s); });
  // Fails the test if it is ever called, which proves that removal works by id and leaves the
  // other listener in place.
  auto removed = sdk->AddAppStateListener([&](AppState) { ADD_FAILURE() << "removed listener"; });
  sdk->RemoveAppStateListener(removed);

  sdk->SimulateAppState(AppState::Background);
  EXPECT_TRUE(heard.empty());
  Advance(0.125);
  EXPECT_EQ(heard, std::vector<AppState>{AppState::Background});
  EXPECT_FALSE(engine::Application::IsPaused()) << "the SDK's notification is not the pause";

  // With its listener gone, the Foreground change must not be heard, so the count stays at the 1
  // from before.
  sdk->RemoveAppStateListener(id);
  sdk->SimulateAppState(AppState::Foreground);
  Advance(0.125);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AppOpenTest, TheRegistryMovesTheProcessBetweenBackgroundAndForeground) {
  // From here Advance ticks DeviceServices instead of the fixture's scheduler_, which the
  // registry's app open SDK needs to deliver its notifications.
  InstallDevices();
  std::vector<AppState> heard;
  DeviceServices::AppOpen().AddAppStateListener([&](AppState s) { heard.push_back(s); });
  // Two effects with different timing: the pause is in place when the call returns, while the
  // listener hears Background on the next frame.
  DeviceServices::SetAppInForeground(false);
  EXPECT_TRUE(engine::Application::IsPaused()) << "the app pauses at once";
  Advance(0.125);
  DeviceServices::SetAppInForeground(true);
  EXPECT_FALSE(engine::Application::IsPaused());
  Advance(0.125);
  EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
  EXPECT_EQ(trace_, (Trace{"paused", "resumed"}));
}

}  // namespace
}  // namespace device
