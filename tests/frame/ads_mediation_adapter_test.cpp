#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/screen.h"
#include "frame/ads/ads_events.h"
#include "frame/ads/mediation_sdk_adapter.h"
#include "frame/save/save_store.h"
#include "tests/frame/ads_fixture.h"

namespace frame {
namespace {

using device::AdAction;
using device::AdFormat;

class MediationAdapterTest : public testing::AdsFixture {
 protected:
  // Init reaches the SDK at once, as its init options can be read before any frame has run. Fill
  // rates, load times and a replaced SDK therefore have to be in place before this call. The
  // reference is good until the adapter's game object is destroyed.
  MediationSdkAdapter& MakeAdapter(bool fallback = true) {
    auto& adapter = Create("adapter").AddComponent<MediationSdkAdapter>();
    adapter.Init(fallback);
    return adapter;
  }
};

// Init alone must not request anything. Once the SDK is ready, all four formats load without a
// further call, the banner because its early InitBanner was kept.
TEST_F(MediationAdapterTest, EveryFormatLoadsOnceTheSdkIsReadyAndTheBannerStartsHidden) {
  MediationSdkAdapter& adapter = MakeAdapter();
  adapter.InitBanner();  // before the SDK is ready: remembered
  EXPECT_FALSE(adapter.sdkReady());
  EXPECT_EQ(CountRequests(AdFormat::Interstitial, AdAction::Load), 0);
  ASSERT_TRUE(Mediation().InitOptions().has_value());
  EXPECT_TRUE(Mediation().InitOptions()->muted);
  EXPECT_FALSE(Mediation().InitOptions()->verboseLogging);

  Seconds(3);
  EXPECT_TRUE(adapter.sdkReady());
  EXPECT_EQ(AdsFormatState::inter_status, ads_status::loaded);
  EXPECT_EQ(AdsFormatState::reward_status, ads_status::loaded);
  EXPECT_EQ(AdsFormatState::mrec_status, ads_status::loaded);
  EXPECT_EQ(AdsFormatState::banner_status, ads_status::loaded);

  // The state is an optional that is empty when no such view exists, so the ASSERT has to come
  // before the dereferences below.
  auto banner = Mediation().BannerState(adapter.units().banner);
  ASSERT_TRUE(banner.has_value());
  EXPECT_EQ(banner->position, device::AdViewPosition::BottomCenter);
  EXPECT_EQ(banner->width, static_cast<float>(engine::Screen::width()));
  EXPECT_FALSE(banner->visible);
  auto mrec = Mediation().MRecState(adapter.units().mrec);
  ASSERT_TRUE(mrec.has_value());
  EXPECT_EQ(mrec->position, device::AdViewPosition::TopLeft);
  EXPECT_FALSE(mrec->visible);

  // Showing and hiding move the status from loaded to showing and then to hide. It does not return
  // to loaded, so code that accepts only loaded would miss a hidden banner.
  adapter.ShowBanner();
  EXPECT_TRUE(Mediation().BannerState(adapter.units().banner)->visible);
  EXPECT_EQ(AdsFormatState::banner_status, ads_status::showing);
  adapter.HideBanner();
  EXPECT_FALSE(Mediation().BannerState(adapter.units().banner)->visible);
  EXPECT_EQ(AdsFormatState::banner_status, ads_status::hide);
}

// The setting is read when the banner is set up. ShowBanner must then cope with a banner that was
// never created, and no load may go out for it.
TEST_F(MediationAdapterTest, WithAdsOffWhenTheBannerIsSetUpNoBannerExistsThatRun) {
  SaveStore::SetAdsOn(false);
  MediationSdkAdapter& adapter = MakeAdapter();
  // This wait lets the SDK become ready first, so the missing banner is due to the setting and not
  // to a start that is still pending.
  Seconds(2);
  adapter.InitBanner();
  adapter.ShowBanner();
  Seconds(2);
  EXPECT_FALSE(Mediation().BannerState(adapter.units().banner).has_value());
  EXPECT_EQ(CountRequests(AdFormat::Banner, AdAction::Load), 0);
}

// The delay before each new load after n failures so far: 2^min(6, n).
struct RetryCase {
  AdFormat format;
  // Has two uses: it is the suffix of the test name and the prefix of the adapter's log line, so
  // it must match that log text exactly.
  const char* name;
};

class RetryScheduleTest : public MediationAdapterTest,
                          public ::testing::WithParamInterface<RetryCase> {};

// Each load fails at once, so the gap between two requests is the retry delay itself. Eight
// requests give seven gaps: 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, which fits into the 260 s the
// loop allows.
TEST_P(RetryScheduleTest, FailedLoadsRetryAfterTwoFourEightSixteenThirtyTwoThenSixtyFourSeconds) {
  const AdFormat format = GetParam().format;
  auto& s = Mediation().Settings();
  s.interstitial.fillRate = s.rewarded.fillRate = s.mrec.fillRate = 0;
  // With a load time above zero, each measured gap would grow by that time and miss its upper
  // limit.
  s.interstitial.loadSeconds = s.rewarded.loadSeconds = s.mrec.loadSeconds = 0;
  MakeAdapter();

  std::vector<float> loadTimes;
  int seen = 0;
  for (float t = 0; t < 260 && loadTimes.size() < 8; t += kFrame) {
    Frames(1);
    // The count is cumulative. The inner loop stores one time stamp for each request that is new
    // since the last frame, so none is lost if several fall into one frame.
    const int now = CountRequests(format, AdAction::Load);
    for (; seen < now; ++seen) loadTimes.push_back(engine::Time::time());
  }
  // The checks below read up to loadTimes[7], so the test has to stop here if fewer were seen.
  ASSERT_EQ(loadTimes.size(), 8u);
  const float expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (int i = 0; i < 7; ++i) {
    const float gap = loadTimes[i + 1] - loadTimes[i];
    // The failure reaches the adapter a frame or two after the request.
    EXPECT_GE(gap, expected[i]) << "retry " << i + 1;
    // The slack covers the hand-over of the failure and the rounding of the delay to whole frames.
    // Retry 3, for example, must come between 8 s and 8 s plus three frames after the request
    // before it.
    EXPECT_LE(gap, expected[i] + 3 * kFrame) << "retry " << i + 1;
  }
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Info,
                             std::string(GetParam().name) +
                                 " - load failed (code 204: No fill); retry 6 in 64 s"));
}

// The banner is left out because its failed load is not retried. The lambda supplies readable test
// names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, RetryScheduleTest,
                         ::testing::Values(RetryCase{AdFormat::Interstitial, "interstitial"},
                                           RetryCase{AdFormat::Rewarded, "rewarded"},
                                           RetryCase{AdFormat::MRec, "mrec"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MediationAdapterTest, ASuccessfulLoadStartsTheInterstitialAndRewardedCountsAgain) {
  auto& s = Mediation().Settings();
  s.interstitial.fillRate = s.rewarded.fillRate = 0;
  s.interstitial.showSeconds = s.rewarded.showSeconds = 0.5;
  MediationSdkAdapter& adapter = MakeAdapter();
  // The fourth request follows the first after 2 + 4 + 8 = 14 s. By then each of the two formats
  // has failed three times and logged its third retry once, hence the count of 2 below.
  ASSERT_TRUE(StepUntil([] { return CountRequests(AdFormat::Rewarded, AdAction::Load) == 4; }, 60));
  EXPECT_EQ(logs_.Count(engine::LogLevel::Info, "retry 3 in 8 s"), 2);
  // The load now under way, or the next retry after it, can fill and so end the run of failures.
  s.interstitial.fillRate = s.rewarded.fillRate = 1;
  ASSERT_TRUE(StepUntil([] {
    return AdsFormatState::inter_status == ads_status::loaded &&
           AdsFormatState::reward_status == ads_status::loaded;
  }));

  // Each close reloads; those loads fail and wait 2 s again.
  logs_.Clear();
  // Must be set before the ads are shown, so that the reload after each close fails. Without the
  // reset by the successful load, the log would name a later retry with a longer delay than 2 s.
  s.interstitial.fillRate = s.rewarded.fillRate = 0;
  adapter.ShowInterstitial(AdPlacement::inter_back_home, "-1", nullptr, nullptr, nullptr);
  // The reload starts only on close, so this wait also ensures that the interstitial is gone
  // before the rewarded ad is shown.
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::inter_status == ads_status::load_failed; }));
  adapter.ShowRewarded(AdPlacement::rw_free, "-1", nullptr, nullptr);
  ASSERT_TRUE(StepUntil([] { return AdsFormatState::reward_status == ads_status::load_failed; }));
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Info,
                             "interstitial - load failed (code 204: No fill); retry 1 in 2 s"));
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Info,
                             "rewarded - load failed (code 204: No fill); retry 1 in 2 s"));
}

TEST_F(MediationAdapterTest, AFailedBannerLoadIsNotRetried) {
  Mediation().Settings().banner.fillRate = 0;
  MediationSdkAdapter& adapter = MakeAdapter();
  adapter.InitBanner();
  // The first six delays of the other formats add up to 2 + 4 + 8 + 16 + 32 + 64 = 126 s, so a
  // banner on that schedule would have made several more requests by now.
  Seconds(200);
  EXPECT_EQ(CountRequests(AdFormat::Banner, AdAction::Load), 1);
}

// The adapter hands the caller's actions to the event, and the subscriber runs them. The handlers
// here take that part, so each trace entry of an event comes just before that of its action.
TEST_F(MediationAdapterTest, AnInterstitialCarriesItsPlacementAndActionsThroughItsEvents) {
  MediationSdkAdapter& adapter = MakeAdapter();
  Seconds(2);
  std::vector<std::string> trace;
  // Declared after the trace, so it is destroyed before the vector that its handlers refer to.
  engine::ConnectionSet c;
  // The frame:: prefix is needed because the using declaration above makes a plain AdAction mean
  // the device's request kind. The action is tested before the call since callers may pass
  // nullptr.
  c.Connect(AdsEvents::OnInterDisplayed, [&](AdPlacement w, const frame::AdAction& a) {
    trace.push_back("displayed " + std::string(ToString(w)));
    if (a) a();
  });
  c.Connect(AdsEvents::OnInterHidden, [&](AdPlacement w, const frame::AdAction& a) {
    trace.push_back("hidden " + std::string(ToString(w)));
    if (a) a();
  });
  // Connected only so that an unexpected failure would show up in the trace and break the
  // comparison.
  c.Connect(AdsEvents::OnInterShowFailed, [&](AdPlacement, const frame::AdAction& a) {
    trace.push_back("failed");
    if (a) a();
  });
  adapter.ShowInterstitial(
      AdPlacement::inter_close_popup, "3", [&] { trace.push_back("shown action"); },
      [&] { trace.push_back("close action"); }, [&] { trace.push_back("failure action"); });
  // The status changes within the call, before any frame runs, so a second request in the same
  // frame would already see it.
  EXPECT_EQ(AdsFormatState::inter_status, ads_status::showing);
  // Taken while the ad is on screen, so the one extra load counted later can only come from the
  // close.
  const int loadsBefore = CountRequests(AdFormat::Interstitial, AdAction::Load);
  Seconds(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"displayed inter_close_popup", "shown action",
                                             "hidden inter_close_popup", "close action"}));
  // No placement is passed to the SDK; the close reloads.
  EXPECT_EQ(Mediation().Requests().back().format, AdFormat::Interstitial);
  EXPECT_EQ(CountRequests(AdFormat::Interstitial, AdAction::Load), loadsBefore + 1);
  for (const auto& r : Mediation().Requests()) EXPECT_EQ(r.placement, "");
}

TEST_F(MediationAdapterTest, TheMrecShowsOnlyOnceLoadedAndAFailedOneIsReportedUnavailable) {
  // Keeps the load in flight at 1.5 s, where the first request is made, and lets it finish before
  // the second one at 3.5 s.
  Mediation().Settings().mrec.loadSeconds = 2;
  MediationSdkAdapter& adapter = MakeAdapter();
  int shown = 0, unavailable = 0, hidden = 0;
  engine::ConnectionSet c;
  c.Connect(AdsEvents::OnMRecShown, [&] { ++shown; });
  c.Connect(AdsEvents::OnMRecUnavailable, [&] { ++unavailable; });
  c.Connect(AdsEvents::OnMRecHidden, [&] { ++hidden; });
  Seconds(1.5f);
  ASSERT_EQ(AdsFormatState::mrec_status, ads_status::loading);
  adapter.ShowMRec();
  // A request during loading raises neither event and is not kept for later. The caller has to ask
  // again, and the count of 1 after the next call shows that no delayed show was added.
  EXPECT_EQ(shown + unavailable, 0);
  EXPECT_FALSE(Mediation().MRecState(adapter.units().mrec)->visible);

  Seconds(2);
  adapter.ShowMRec();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Mediation().MRecState(adapter.units().mrec)->visible);
  adapter.HideMRec();
  adapter.HideMRec();  // raised once, hidden in any case
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(AdsFormatState::mrec_status, ads_status::hide);
  adapter.ShowMRec();  // a hidden MREC shows again
  EXPECT_EQ(shown, 2);

  // The status is static and ShowMRec goes by it, so writing it here stages a failed load without
  // waiting for one.
  AdsFormatState::mrec_status = ads_status::load_failed;
  adapter.ShowMRec();
  EXPECT_EQ(unavailable, 1);
}

// Paid impressions of every format reach analytics and attribution.
class RevenueTest : public MediationAdapterTest, public ::testing::WithParamInterface<AdFormat> {};

TEST_P(RevenueTest, APaidImpressionIsLoggedWithItsParametersInOrderAndReported) {
  const AdFormat format = GetParam();
  MediationSdkAdapter& adapter = MakeAdapter();
  // Done for every format, so a loaded but hidden banner is present in each case. The single
  // impression expected below shows that it reports none.
  adapter.InitBanner();
  Seconds(2);
  switch (format) {
    case AdFormat::Interstitial:
      adapter.ShowInterstitial(AdPlacement::inter_back_home, "-1", nullptr, nullptr, nullptr);
      break;
    case AdFormat::Rewarded:
      adapter.ShowRewarded(AdPlacement::rw_free, "-1", nullptr, nullptr);
      break;
    case AdFormat::Banner:
      adapter.ShowBanner();
      break;
    default:
      adapter.ShowMRec();
      break;
  }
  Seconds(1);
  // Has to hold before the parameters are read, since LastEvent is dereferenced on the next line.
  ASSERT_EQ(CountEvent("ad_impression"), 1);
  const auto& params = *LastEvent("ad_impression").parameters;
  std::vector<std::string> names;
  for (const auto& p : params) names.push_back(p.name);
  // The order is part of the check, and the numeric indices below depend on it: 0 is the platform,
  // 3 the format, 5 the value and 6 the currency.
  EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                             "ad_format", "placement", "value", "currency"}));
  const std::string formatText(device::ToString(format));
  EXPECT_EQ(std::get<std::string>(params[0].value), "AdMediation");
  EXPECT_EQ(std::get<std::string>(params[1].value), "LocalNetwork");
  EXPECT_EQ(std::get<std::string>(params[3].value), formatText);
  EXPECT_EQ(std::get<std::string>(params[6].value), "USD");
  const double revenue = std::get<double>(params[5].value);
  EXPECT_GT(revenue, 0);

  ASSERT_EQ(Revenues().size(), 1u);
  const auto& report = Revenues()[0];
  EXPECT_EQ(report.monetizationNetwork, "LocalNetwork");
  EXPECT_EQ(report.mediationNetwork, device::MediationNetwork::AdMediation);
  EXPECT_EQ(report.currency, "USD");
  // Compared exactly, because analytics and attribution must receive the same number with no
  // rounding in between.
  EXPECT_EQ(report.amount, revenue);
  EXPECT_EQ(report.extra.at("ad_format"), formatText);
  EXPECT_EQ(report.extra.at("ad_unit_name"), std::get<std::string>(params[2].value));
}

INSTANTIATE_TEST_SUITE_P(Formats, RevenueTest,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded,
                                           AdFormat::Banner, AdFormat::MRec),
                         [](const auto& info) {
                           return std::string(device::ToString(info.param));
                         });

// A mediation SDK played by the test: callbacks are raised by hand, from any
// thread, and readiness is set directly.
class ScriptedMediationSdk final : public device::MediationSdk {
 public:
  // Only stores the callback, so the test decides when, and on which thread, the SDK reports that
  // it is ready.
  void Initialize(const device::MediationInitOptions&, InitializedCallback done) override {
    initDone = std::move(done);
  }
  // True from the start. The adapter still has to wait for the callback, which the first scripted
  // test checks through sdkReady.
  bool IsInitialized() const override { return true; }
  void SetInterstitialListener(device::FullScreenAdListener l) override { inter = std::move(l); }
  // Counts the request and reports nothing; the load stays in flight until the test calls onLoaded
  // or onLoadFailed.
  void LoadInterstitial(const std::string&) override { ++interLoads; }
  // Independent of onLoaded, which lets a test stage an ad that was reported as loaded and then
  // lost.
  bool IsInterstitialReady(const std::string&) const override { return interReady; }
  void ShowInterstitial(const std::string&, const std::string&) override { ++interShows; }
  void SetRewardedListener(device::FullScreenAdListener l) override { rewarded = std::move(l); }
  void LoadRewarded(const std::string&) override { ++rewardedLoads; }
  bool IsRewardedReady(const std::string&) const override { return rewardedReady; }
  void ShowRewarded(const std::string&, const std::string&) override {}
  void SetBannerListener(device::AdViewListener) override {}
  void CreateBanner(const std::string&, device::AdViewPosition) override {}
  void SetBannerWidth(const std::string&, float) override {}
  void LoadBanner(const std::string&) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  void SetMRecListener(device::AdViewListener) override {}
  void CreateMRec(const std::string&, device::AdViewPosition) override {}
  void LoadMRec(const std::string&) override {}
  void ShowMRec(const std::string&) override {}
  void HideMRec(const std::string&) override {}

  InitializedCallback initDone;
  device::FullScreenAdListener inter;
  device::FullScreenAdListener rewarded;
  bool interReady = false;
  bool rewardedReady = false;
  int interLoads = 0;
  int interShows = 0;
  int rewardedLoads = 0;
};

class ScriptedAdapterTest : public MediationAdapterTest {
 protected:
  void SetUp() override {
    MediationAdapterTest::SetUp();
    auto sdk = std::make_unique<ScriptedMediationSdk>();
    // The raw pointer is taken before ownership moves to DeviceServices and is good only while
    // that SDK stays installed.
    sdk_ = sdk.get();
    device::DeviceServices::Replace(std::unique_ptr<device::MediationSdk>(std::move(sdk)));
  }
  // Runs a callback on another thread, as a real SDK may.
  template <typename F>
  static void OnSdkThread(F&& f) {
    std::thread worker(std::forward<F>(f));
    // Joining at once means the callback has returned when this function does, so lambdas may
    // capture locals by reference and the test reads the results without a race.
    worker.join();
  }
  ScriptedMediationSdk* sdk_ = nullptr;
};

TEST_F(ScriptedAdapterTest, CallbacksFromAnSdkThreadAreHandledOnTheMainThreadOnly) {
  MediationSdkAdapter& adapter = MakeAdapter();
  OnSdkThread([&] { sdk_->initDone(); });
  EXPECT_FALSE(adapter.sdkReady());
  // Runs the queued work without advancing a frame, which shows that readiness waited for the main
  // thread and for nothing else.
  engine::MainThreadDispatcher::RunPending();
  ASSERT_TRUE(adapter.sdkReady());
  EXPECT_EQ(sdk_->interLoads, 1);

  OnSdkThread([&] { sdk_->inter.onLoaded("u", {}); });
  EXPECT_EQ(AdsFormatState::inter_status, ads_status::loading);
  Frames(1);
  EXPECT_EQ(AdsFormatState::inter_status, ads_status::loaded);

  // A callback that arrives after the adapter is gone is dropped.
  auto listener = sdk_->inter;
  engine::Runtime::Current()->Destroy(adapter.gameObject());
  Frames(1);
  OnSdkThread([&] { listener.onLoadFailed("u", {204, "No fill"}); });
  Frames(1);
  // Had the late failure been handled, the status would now be load_failed.
  EXPECT_EQ(AdsFormatState::inter_status, ads_status::loaded);
}

TEST_F(ScriptedAdapterTest, ANotReadyInterstitialBelievedLoadedStartsALoadUnlessOneIsInFlight) {
  MediationSdkAdapter& adapter = MakeAdapter();
  sdk_->initDone();
  Frames(1);
  sdk_->inter.onLoaded("u", {});
  Frames(1);
  ASSERT_EQ(AdsFormatState::inter_status, ads_status::loaded);
  ASSERT_EQ(sdk_->interLoads, 1);

  int failures = 0;
  engine::ConnectionSet c;
  c.Connect(AdsEvents::OnInterShowFailed, [&](AdPlacement, const frame::AdAction& a) {
    if (a) a();
  });
  // The status still says loaded while the SDK says not ready. The adapter must go by the SDK: it
  // reports the failure at once, shows nothing and starts load number 2.
  sdk_->interReady = false;  // the SDK lost its ad
  adapter.ShowInterstitial(AdPlacement::inter_back_home, "-1", nullptr, nullptr,
                           [&] { ++failures; });
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(sdk_->interShows, 0);
  EXPECT_EQ(sdk_->interLoads, 2);
  EXPECT_EQ(AdsFormatState::inter_status, ads_status::loading);

  // While that load runs, a further request does not start another.
  adapter.ShowInterstitial(AdPlacement::inter_back_home, "-1", nullptr, nullptr,
                           [&] { ++failures; });
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(sdk_->interLoads, 2);

  // Nor while a retry waits.
  sdk_->inter.onLoadFailed("u", {204, "No fill"});
  Frames(1);
  adapter.ShowInterstitial(AdPlacement::inter_back_home, "-1", nullptr, nullptr, nullptr);
  EXPECT_EQ(sdk_->interLoads, 2);
  Seconds(2.5f);
  EXPECT_EQ(sdk_->interLoads, 3);
}

TEST_F(ScriptedAdapterTest, ANotReadyRewardedBelievedLoadedStartsALoadUnlessOneIsInFlight) {
  MediationSdkAdapter& adapter = MakeAdapter(/*fallback=*/false);
  sdk_->initDone();
  Frames(1);
  sdk_->rewarded.onLoaded("u", {});
  Frames(1);
  ASSERT_EQ(AdsFormatState::reward_status, ads_status::loaded);
  ASSERT_EQ(sdk_->rewardedLoads, 1);

  int failures = 0;
  engine::ConnectionSet c;
  // Unlike the interstitial event, this one also carries an optional error and optional ad
  // details; the test needs only the action.
  c.Connect(AdsEvents::OnRewardedShowFailed,
            [&](AdPlacement, const frame::AdAction& a, const std::optional<AdsEvents::Error>&,
                const std::optional<AdsEvents::Info>&) {
              if (a) a();
            });
  sdk_->rewardedReady = false;  // the network still believes it has one; the SDK lost it
  // The caller gets its failure within this call, while the replacement load serves a later
  // request.
  adapter.ShowRewarded(AdPlacement::rw_boost_speed, "2", nullptr, [&] { ++failures; });
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(sdk_->rewardedLoads, 2) << "a fresh load replaces the lost ad";
  EXPECT_EQ(AdsFormatState::reward_status, ads_status::loading);

  adapter.ShowRewarded(AdPlacement::rw_boost_speed, "2", nullptr, [&] { ++failures; });
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(sdk_->rewardedLoads, 2) << "not while that load runs";
}

}  // namespace
}  // namespace frame
