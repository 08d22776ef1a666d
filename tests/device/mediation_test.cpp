/*
 * Exercises LocalMediationSdk for interstitial, rewarded, banner and MRec ads: loading, showing,
 * revenue, clicks and failures. MakeSdk attaches listeners that append "<format>:<event>" to
 * trace_, where the base fixture also records pauses, so the order of everything shows in one
 * list. Requests return at once and their results arrive during Advance, which is why tests often
 * check that nothing happened before stepping. AdInfo and errors are collected on the side for
 * checks on amounts and codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/ads/local_mediation_sdk.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";
const std::string kBanner = "banner-unit";
const std::string kMRec = "mrec-unit";

class MediationTest : public testing::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    settings_.initSeconds = 0.5;
    settings_.interstitial.revenue = 0.02;
    settings_.rewarded.revenue = 0.05;
    settings_.rewarded.showSeconds = 10;
  }

  // Listeners are attached before Initialize, so they are in place for every callback, including
  // those of an SDK that a test leaves uninitialized.
  std::unique_ptr<LocalMediationSdk> MakeSdk(bool initialize = true) {
    auto sdk = std::make_unique<LocalMediationSdk>(scheduler_, cover_, settings_, 1,
                                                   [this] { return online_; });
    sdk->SetInterstitialListener(Listener("inter"));
    sdk->SetRewardedListener(Listener("rewarded"));
    sdk->SetBannerListener(ViewListener("banner"));
    sdk->SetMRecListener(ViewListener("mrec"));
    if (initialize) {
      sdk->Initialize({}, [] {});
      // Needs no spare frame: SetUp makes initSeconds 0.5, which is exactly 4 frames.
      Advance(settings_.initSeconds);
    }
    return sdk;
  }

  // Every callback appends "<format>:<event>" to the trace.
  FullScreenAdListener Listener(std::string f) {
    // Builds one callback per event name. `f` is captured by value because the callbacks outlive
    // this method and its parameter.
    auto info = [this, f](const char* what) {
      return [this, f, what](const std::string&, const AdInfo& i) {
        trace_.push_back(f + ":" + what);
        infos_.push_back(i);
      };
    };
    FullScreenAdListener l;
    l.onLoaded = info("loaded");
    l.onLoadFailed = [this, f](const std::string&, const DeviceError& e) {
      trace_.push_back(f + ":load failed");
      errors_.push_back(e);
    };
    l.onDisplayed = info("displayed");
    l.onDisplayFailed = [this, f](const std::string&, const DeviceError& e, const AdInfo&) {
      trace_.push_back(f + ":display failed");
      errors_.push_back(e);
    };
    l.onHidden = info("hidden");
    l.onClicked = info("clicked");
    l.onRevenuePaid = info("revenue");
    l.onRewardReceived = [this, f](const std::string&, const AdReward&, const AdInfo&) {
      trace_.push_back(f + ":reward");
    };
    return l;
  }
  // Only the revenue callback stores its AdInfo here, so after a banner or MRec load infos_.back()
  // is still from an earlier event.
  AdViewListener ViewListener(std::string f) {
    AdViewListener l;
    l.onLoaded = [this, f](const std::string&, const AdInfo&) { trace_.push_back(f + ":loaded"); };
    l.onLoadFailed = [this, f](const std::string&, const DeviceError& e) {
      trace_.push_back(f + ":load failed");
      errors_.push_back(e);
    };
    l.onClicked = [this, f](const std::string&, const AdInfo&) {
      trace_.push_back(f + ":clicked");
    };
    l.onRevenuePaid = [this, f](const std::string&, const AdInfo& i) {
      trace_.push_back(f + ":revenue");
      infos_.push_back(i);
    };
    return l;
  }
  using Trace = std::vector<std::string>;

  MediationSettings settings_;
  bool online_ = true;
  // Filled in step with the trace but without the format, so infos_.back() belongs to the latest
  // callback that stores one, whichever ad that was.
  std::vector<AdInfo> infos_;
  std::vector<DeviceError> errors_;
};

TEST_F(MediationTest, LoadsWaitForTheSdkAndFillAfterTheirLoadTime) {
  auto sdk = MakeSdk(/*initialize=*/false);
  // A load before Initialize is answered with an error on the next frame; it is not kept until the
  // SDK is ready.
  sdk->LoadInterstitial(kInter);
  Advance(0.125);
  EXPECT_EQ(trace_, Trace{"inter:load failed"});
  EXPECT_EQ(errors_.back().code, ad_error::kNotInitialized);

  bool initialized = false;
  sdk->Initialize({.muted = true, .verboseLogging = false}, [&] { initialized = true; });
  // Three of the four frames in initSeconds = 0.5; the callback is due on the fourth.
  Advance(0.375);
  EXPECT_FALSE(initialized);
  Advance(0.125);
  EXPECT_TRUE(initialized);
  EXPECT_TRUE(sdk->InitOptions()->muted);

  trace_.clear();
  sdk->LoadInterstitial(kInter);
  sdk->LoadInterstitial(kInter);  // the running load answers both
  // One frame short of the 1 s load time. The step after it delivers a single "loaded" for both
  // requests.
  Advance(0.875);
  EXPECT_TRUE(trace_.empty());
  EXPECT_FALSE(sdk->IsInterstitialReady(kInter));
  Advance(0.125);
  EXPECT_EQ(trace_, Trace{"inter:loaded"});
  EXPECT_TRUE(sdk->IsInterstitialReady(kInter));
  // Readiness is kept per unit, so an ad loaded for one unit does not serve another.
  EXPECT_FALSE(sdk->IsInterstitialReady("other-unit"));
}

TEST_F(MediationTest, TheSdkKeyIsNeverLoggedInFull) {
  settings_.sdkKey = "k3y-0123456789abcdefghijklmnopqrstuvwxyz";
  auto sdk = MakeSdk();
  EXPECT_EQ(CountLog(engine::LogLevel::Debug, settings_.sdkKey), 0);
  // The one line that mentions the key shows its first four characters and an ellipsis.
  EXPECT_EQ(CountLog(engine::LogLevel::Info, "k3y-…"), 1);
}

TEST_F(MediationTest, InterstitialPausesTheAppWhileOnScreen) {
  auto sdk = MakeSdk();
  sdk->LoadInterstitial(kInter);
  Advance(1);
  trace_.clear();

  sdk->ShowInterstitial(kInter, "inter_back_home");
  EXPECT_TRUE(trace_.empty()) << "nothing happens inside the show call";
  EXPECT_FALSE(sdk->IsInterstitialReady(kInter)) << "an ad shows once";
  Advance(0.125);
  // The pause comes before the displayed event, so a listener that reacts to it already finds the
  // app paused.
  EXPECT_EQ(trace_, (Trace{"paused", "inter:displayed", "inter:revenue"}));
  EXPECT_TRUE(engine::Application::IsPaused());
  EXPECT_EQ(infos_.back().placement, "inter_back_home");
  EXPECT_EQ(infos_.back().revenue, 0.02);
  EXPECT_EQ(infos_.back().format, "INTER");

  // The show time counts from the frame in which the ad appeared, so this stops one frame before
  // the end. The clock here is independent of the pause; if it stopped with the game, the ad would
  // never close.
  Advance(settings_.interstitial.showSeconds - 0.125);
  EXPECT_TRUE(engine::Application::IsPaused()) << "real time runs on while the game is paused";
  Advance(0.125);
  EXPECT_EQ(trace_,
            (Trace{"paused", "inter:displayed", "inter:revenue", "resumed", "inter:hidden"}));
  EXPECT_FALSE(engine::Application::IsPaused());
}

TEST_F(MediationTest, RewardArrivesBeforeTheAppResumesAndTheAdHides) {
  auto sdk = MakeSdk();
  sdk->LoadRewarded(kRewarded);
  Advance(1);
  trace_.clear();
  sdk->ShowRewarded(kRewarded, "rw_revival");
  // One frame for the ad to appear plus its 10 s of showSeconds, so this ends on the frame that
  // closes it.
  Advance(10.125);
  // The game receives the reward while it is still paused and before it hears that the ad is
  // hidden.
  EXPECT_EQ(trace_, (Trace{"paused", "rewarded:displayed", "rewarded:revenue", "rewarded:reward",
                           "resumed", "rewarded:hidden"}));
  EXPECT_EQ(infos_.back().revenue, 0.05);
}

// Covers an ad that was never loaded and one that loads but fails to display. No "paused" entry
// may appear in either case, since no ad would close later to resume the app.
TEST_F(MediationTest, DisplayFailuresNeverPauseTheApp) {
  auto sdk = MakeSdk();
  // Not ready.
  sdk->ShowInterstitial(kInter, "");
  Advance(0.125);
  EXPECT_EQ(trace_, Trace{"inter:display failed"});
  EXPECT_EQ(errors_.back().code, ad_error::kNotReady);

  // Configured display failure: the ad is used up.
  sdk->Settings().rewarded.displayFails = true;
  // The load itself succeeds; the failure comes only with the show, and it costs the ad its
  // readiness.
  sdk->LoadRewarded(kRewarded);
  Advance(1);
  trace_.clear();
  sdk->ShowRewarded(kRewarded, "");
  Advance(0.125);
  EXPECT_EQ(trace_, Trace{"rewarded:display failed"});
  EXPECT_EQ(errors_.back().code, ad_error::kDisplayFailed);
  EXPECT_FALSE(sdk->IsRewardedReady(kRewarded));
  EXPECT_FALSE(cover_.Busy());
}

TEST_F(MediationTest, OnlyOneFullScreenAdAtATime) {
  auto sdk = MakeSdk();
  sdk->LoadInterstitial(kInter);
  sdk->LoadRewarded(kRewarded);
  Advance(1);
  trace_.clear();
  // Both ads are ready and both shows run on the next frame in call order, so the rewarded ad wins
  // the screen.
  sdk->ShowRewarded(kRewarded, "");
  sdk->ShowInterstitial(kInter, "");
  Advance(0.125);
  EXPECT_EQ(trace_,
            (Trace{"paused", "rewarded:displayed", "rewarded:revenue", "inter:display failed"}));
  EXPECT_EQ(errors_.back().code, ad_error::kFullScreenBusy);
  // Unlike a display failure, a busy screen does not use the ad up, so the game can show it later
  // without a new load.
  EXPECT_TRUE(sdk->IsInterstitialReady(kInter)) << "the refused ad stays loaded";
}

TEST_F(MediationTest, LoadFailuresFromFillRateAndConnection) {
  settings_.interstitial.fillRate = 0;
  auto sdk = MakeSdk();
  // The fill rate of 0 applies to interstitials only; the rewarded loads below fail or succeed by
  // the connection alone.
  sdk->LoadInterstitial(kInter);
  Advance(1);
  EXPECT_EQ(errors_.back().code, ad_error::kNoFill);
  EXPECT_EQ(errors_.back().message, "No fill");

  online_ = false;
  sdk->LoadRewarded(kRewarded);
  Advance(1);
  EXPECT_EQ(errors_.back().code, ad_error::kNoInternet);
  // The same SDK recovers without a new Initialize, because the connection is asked for again.
  online_ = true;
  sdk->LoadRewarded(kRewarded);
  Advance(1);
  EXPECT_EQ(trace_.back(), "rewarded:loaded");

  sdk->LoadRewarded("");
  Advance(0.125);
  EXPECT_EQ(errors_.back().code, ad_error::kInvalidUnit);
}

TEST_F(MediationTest, PartialFillRateRepeatsWithTheSameSeed) {
  // Each call builds a new SDK with the same constructor arguments, so its sequence of fills
  // starts over. One 'F' or '-' is noted per answered load.
  auto outcomes = [this] {
    settings_.interstitial.fillRate = 0.5;
    settings_.interstitial.loadSeconds = 0;
    auto sdk = MakeSdk();
    std::string seen;
    // Replaces the listener from MakeSdk, so these results go to `seen` and not to the trace.
    sdk->SetInterstitialListener(
        {.onLoaded = [&](const std::string&, const AdInfo&) { seen += 'F'; },
         .onLoadFailed = [&](const std::string&, const DeviceError&) { seen += '-'; }});
    // With loadSeconds at 0 one frame is enough for each answer, and a separate unit per load
    // means that no load depends on an earlier one.
    for (int i = 0; i < 32; ++i) {
      sdk->LoadInterstitial("unit-" + std::to_string(i));
      Advance(0.125);
    }
    return seen;
  };
  std::string first = outcomes();
  EXPECT_EQ(first.size(), 32u);
  // Both outcomes have to occur, or the comparison of the two runs would prove nothing about
  // partial fill.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
  EXPECT_EQ(outcomes(), first);
}

TEST_F(MediationTest, ClicksReachTheListenerOnTheNextFrame) {
  auto sdk = MakeSdk();
  // The return value says whether there was an ad to click; the event itself follows on the next
  // frame.
  EXPECT_FALSE(sdk->SimulateClick(AdFormat::Interstitial)) << "nothing on screen";
  sdk->LoadInterstitial(kInter);
  Advance(1);
  sdk->ShowInterstitial(kInter, "");
  Advance(0.125);
  trace_.clear();
  EXPECT_TRUE(sdk->SimulateClick(AdFormat::Interstitial));
  EXPECT_TRUE(trace_.empty());
  Advance(0.125);
  EXPECT_EQ(trace_, Trace{"inter:clicked"});
}

// Revenue needs a banner that is both loaded and visible, and it is paid once per load. The steps
// are: load while hidden, show, hide and show again, then load again while visible.
TEST_F(MediationTest, BannerIsCreatedHiddenAndPaysOneImpressionPerLoadWhileVisible) {
  settings_.banner.revenue = 0.003;
  auto sdk = MakeSdk();
  sdk->CreateBanner(kBanner, AdViewPosition::BottomCenter);
  sdk->SetBannerWidth(kBanner, 1080);
  ASSERT_TRUE(sdk->BannerState(kBanner));
  EXPECT_FALSE(sdk->BannerState(kBanner)->visible);
  EXPECT_EQ(sdk->BannerState(kBanner)->width, 1080);
  Advance(1);
  EXPECT_EQ(trace_, Trace{"banner:loaded"}) << "creating the banner loads it";
  EXPECT_FALSE(sdk->SimulateClick(AdFormat::Banner)) << "hidden";

  sdk->ShowBanner(kBanner);
  Advance(0.125);
  EXPECT_EQ(trace_, (Trace{"banner:loaded", "banner:revenue"}));
  EXPECT_EQ(infos_.back().revenue, 0.003);
  // Going out of sight and back within one frame must not count as a second impression.
  sdk->HideBanner(kBanner);
  sdk->ShowBanner(kBanner);
  Advance(0.125);
  EXPECT_EQ(trace_.size(), 2u) << "the same load is paid once";
  EXPECT_TRUE(sdk->SimulateClick(AdFormat::Banner));
  // The click is still waiting for the next frame, so "clicked" comes before the second "loaded".
  // The new load finds the banner visible and pays again at once.
  sdk->LoadBanner(kBanner);
  Advance(1.125);
  EXPECT_EQ(trace_, (Trace{"banner:loaded", "banner:revenue", "banner:clicked", "banner:loaded",
                           "banner:revenue"}));
}

// Unlike a banner, an MRec is not loaded by its creation, and a load before creation fails with
// kNotCreated.
TEST_F(MediationTest, MRecLoadsOnlyWhenAskedAndFailsAsConfigured) {
  auto sdk = MakeSdk();
  sdk->LoadMRec(kMRec);
  Advance(0.125);
  EXPECT_EQ(errors_.back().code, ad_error::kNotCreated);

  sdk->CreateMRec(kMRec, AdViewPosition::TopLeft);
  Advance(2);
  EXPECT_EQ(trace_, Trace{"mrec:load failed"}) << "no load until asked";
  sdk->ShowMRec(kMRec);  // visible while loading: paid once the load fills
  sdk->LoadMRec(kMRec);
  EXPECT_TRUE(sdk->MRecState(kMRec)->loading);
  Advance(1.125);
  EXPECT_EQ(trace_, (Trace{"mrec:load failed", "mrec:loaded", "mrec:revenue"}));

  // Changes the settings of the running SDK. The failed reload also takes away the ad loaded
  // before, so `loaded` turns false.
  sdk->Settings().mrec.fillRate = 0;
  sdk->LoadMRec(kMRec);
  Advance(1);
  EXPECT_EQ(trace_.back(), "mrec:load failed");
  EXPECT_FALSE(sdk->MRecState(kMRec)->loaded);
}

TEST_F(MediationTest, EveryLoadAndShowIsRecorded) {
  auto sdk = MakeSdk();
  sdk->LoadInterstitial(kInter);
  Advance(1);
  sdk->ShowInterstitial(kInter, "inter_close_popup");
  sdk->CreateBanner(kBanner, AdViewPosition::BottomCenter);
  // No frame runs after the show and the banner creation, so entries are added by the calls
  // themselves. Creating the banner adds the third entry without an explicit load.
  const auto& r = sdk->Requests();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].action, AdAction::Load);
  EXPECT_EQ(r[1].action, AdAction::Show);
  EXPECT_EQ(r[1].placement, "inter_close_popup");
  EXPECT_EQ(r[2].format, AdFormat::Banner);
}

TEST_F(MediationTest, DestroyingTheSdkDropsItsPendingCallbacks) {
  auto sdk = MakeSdk();
  sdk->LoadInterstitial(kInter);
  // The load is still pending on scheduler_, which belongs to the fixture and outlives the SDK.
  // The 2 s that follow exceed the load time, so a callback that was not dropped would show up in
  // the trace.
  sdk.reset();
  Advance(2);
  EXPECT_TRUE(trace_.empty());
}

}  // namespace
}  // namespace device
