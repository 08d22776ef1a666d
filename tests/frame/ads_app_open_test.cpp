/*
 * Drives the app-open ad manager through loading, showing, closing, failing and clicking, and
 * checks what becomes visible outside it. The tests step simulated frames so that the local SDK
 * can answer, then read the shared format status, the SDK's request count and the events sent to
 * analytics and attribution. Revenue conversion is tested apart from this by calling the static
 * report function with chosen values. The last test swaps in an SDK that only stores its
 * callbacks, which shows that a callback raised on another thread changes nothing until the
 * main-thread queue is run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"
#include "frame/ads/ads_events.h"
#include "frame/ads/app_open_ad_manager.h"
#include "tests/frame/ads_fixture.h"

namespace frame {
namespace {

class AppOpenAdManagerTest : public testing::AdsFixture {
 protected:
  // The unit id is set before Initialize, because Initialize sets off the chain of SDK start and
  // first load. No frame is stepped here, so the caller gets a manager without a loaded ad and
  // must let time pass.
  AppOpenAdManager& MakeManager() {
    auto& manager = Create("Ads").AddComponent<AppOpenAdManager>();
    manager.unitId = "local-app-open";
    manager.Initialize();
    return manager;
  }
  // Keeps the logged order, so comparing the result with a list checks the order of the parameters
  // as well as their names. The event must carry parameters, since the optional is dereferenced.
  static std::vector<std::string> ParamNames(const device::LoggedAnalyticsEvent& e) {
    std::vector<std::string> names;
    for (const auto& p : *e.parameters) names.push_back(p.name);
    return names;
  }
};

TEST_F(AppOpenAdManagerTest, ShowsOnceLoadedReportsItsRevenueAndLoadsAgainAfterClosing) {
  AppOpenAdManager& manager = MakeManager();
  EXPECT_FALSE(manager.IsAdLoaded());
  // Two seconds are 16 frames of 1/8 s, enough for the local SDK to start and deliver the first
  // ad.
  Seconds(2);
  ASSERT_TRUE(manager.IsAdLoaded());
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::loaded);

  int displayed = 0;
  auto c = AdsEvents::OnAppOpenDisplayed.Connect([&] { ++displayed; });
  manager.ShowAppOpen();
  // The status changes inside ShowAppOpen itself, before a frame is stepped; the displayed event
  // is checked only after three more frames.
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::showing);
  Frames(3);
  EXPECT_EQ(displayed, 1);

  const auto& impression = LastEvent("ad_impression");
  EXPECT_EQ(ParamNames(impression),
            (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                      "value", "currency"}));
  EXPECT_EQ(Param(impression, "ad_platform"), "MobileAds");
  EXPECT_EQ(Param(impression, "ad_source"), "LocalAppOpenNetwork");
  EXPECT_EQ(Param(impression, "ad_unit_name"), "local-app-open-source");
  EXPECT_EQ(Param(impression, "ad_format"), "Open Ads");
  ASSERT_EQ(Revenues().size(), 1u);
  EXPECT_EQ(Revenues()[0].mediationNetwork, device::MediationNetwork::MobileAds);
  EXPECT_EQ(Revenues()[0].monetizationNetwork, "LocalAppOpenNetwork");

  Seconds(5);  // closed: the next one loads
  // One request came from the start and one from the close, so a closed ad leads to exactly one
  // new load.
  EXPECT_EQ(AppOpen().LoadRequests(), 2);
  EXPECT_TRUE(manager.IsAdLoaded());
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::loaded);
}

// One paid value as the SDK delivers it, and whether it should reach analytics and attribution at
// all.
struct PaidCase {
  std::int64_t micros;
  const char* currency;
  bool reported;
};

class AppOpenAdManagerRevenueTest : public AppOpenAdManagerTest,
                                    public ::testing::WithParamInterface<PaidCase> {};

TEST_P(AppOpenAdManagerRevenueTest, PaidValuesAreMicrosInSinglePrecisionInTheirOwnCurrency) {
  const PaidCase& c = GetParam();
  AppOpenAdManager::ReportRevenue({c.micros, c.currency}, "Net", "net-1", "Open Ads");
  if (!c.reported) {
    EXPECT_EQ(CountEvent("ad_impression"), 0);
    EXPECT_TRUE(Revenues().empty());
    return;
  }
  // Repeats the conversion in single precision and widens the result afterwards. The comparisons
  // below are exact, so computing 1234567 * 1e-6 in double here would give a slightly different
  // number and fail.
  const double expected = static_cast<double>(static_cast<float>(c.micros) * 1e-6f);
  const auto& impression = LastEvent("ad_impression");
  // Index 4 is "value" in the order platform, source, unit name, format, value, currency. It is
  // read directly because Param returns only text parameters, and this one is a double.
  EXPECT_EQ(std::get<double>(impression.parameters->at(4).value), expected);
  EXPECT_EQ(Param(impression, "currency"), c.currency);
  ASSERT_EQ(Revenues().size(), 1u);
  const auto& report = Revenues()[0];
  EXPECT_EQ(report.amount, expected);
  EXPECT_EQ(report.currency, c.currency);
  EXPECT_EQ(report.extra.at("currency"), c.currency);
  EXPECT_EQ(report.extra.at("ad_platform"), "MobileAds");
  EXPECT_EQ(report.extra.at("ad_source"), "Net");
  EXPECT_EQ(report.extra.at("ad_unit_name"), "net-1");
  EXPECT_EQ(report.extra.at("ad_format"), "Open Ads");
  // The attribution extras hold the value as text, which must have enough digits to read back as
  // the same double.
  EXPECT_EQ(std::stod(report.extra.at("value")), expected);
}

// The zero and -1 rows mark the limit: a value of 0 is still reported, a negative one is dropped
// from both services.
INSTANTIATE_TEST_SUITE_P(Values, AppOpenAdManagerRevenueTest,
                         ::testing::Values(PaidCase{1234567, "USD", true},
                                           PaidCase{5000, "EUR", true}, PaidCase{0, "JPY", true},
                                           PaidCase{-1, "USD", false}));

// Checks the size of the amount without repeating the float arithmetic: 1234567 micros must come
// out near 1.234567. The tolerance of 1e-6 leaves room for single-precision rounding.
TEST_F(AppOpenAdManagerTest, APaidEventOfOneMillionTwoHundredThousandMicrosIsAboutOnePointTwo) {
  AppOpenAdManager::ReportRevenue({1234567, "USD"}, "Net", "net-1", "Open Ads");
  EXPECT_NEAR(Revenues().at(0).amount, 1.234567, 1e-6);
}

TEST_F(AppOpenAdManagerTest, AnAdWithoutAdapterInformationReportsNoRevenue) {
  // Changed before the manager exists, so the setting is already in place when the first ad loads.
  AppOpen().Settings().adSourceName = "";
  AppOpenAdManager& manager = MakeManager();
  Seconds(2);
  manager.ShowAppOpen();
  Seconds(1);
  EXPECT_EQ(CountEvent("ad_impression"), 0);
  EXPECT_TRUE(Revenues().empty());
}

TEST_F(AppOpenAdManagerTest, AFailedShowMarksTheFormatFailedDropsTheAdAndLoadsAnother) {
  // Affects showing, not loading, which is why the replacement ad can still load at the end of the
  // test while this stays on.
  AppOpen().Settings().displayFails = true;
  AppOpenAdManager& manager = MakeManager();
  Seconds(2);
  manager.ShowAppOpen();
  Frames(3);
  // Three frames after the failed show the status has already moved on from failed to loading,
  // because the replacement is requested at once.
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::loading);
  EXPECT_FALSE(manager.IsAdLoaded());
  EXPECT_EQ(AppOpen().LoadRequests(), 2);
  EXPECT_TRUE(
      logs_.Contains(engine::LogLevel::Info,
                     "app_open - failed to show (code -5: Ad failed to display); loading another"));
  Seconds(2);
  EXPECT_TRUE(manager.IsAdLoaded());
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::loaded);
}

TEST_F(AppOpenAdManagerTest, AFailedFirstLoadIsNotRetried) {
  AppOpen().Settings().fillRate = 0;
  AppOpenAdManager& manager = MakeManager();
  // 800 frames without a second request show that a failed first load is final for this manager;
  // the later show request then finds no ad and puts nothing on screen.
  Seconds(100);
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::load_failed);
  EXPECT_EQ(AppOpen().LoadRequests(), 1);
  manager.ShowAppOpen();
  Frames(2);
  EXPECT_FALSE(AppOpen().IsShowing());
}

TEST_F(AppOpenAdManagerTest, AClickOnTheAdSetsTheClickFlag) {
  AppOpenAdManager& manager = MakeManager();
  Seconds(2);
  manager.ShowAppOpen();
  // The ad has to be on screen before a click can be simulated on it.
  Frames(2);
  ASSERT_TRUE(AppOpen().SimulateClick());
  Frames(3);
  EXPECT_TRUE(AdsFormatState::ads_clicked);
}

// An app-open SDK whose callbacks the test raises from another thread.
class ThreadedAppOpenSdk final : public device::AppOpenSdk {
 public:
  // Keeps the callback instead of calling it, so the test decides when and on which thread the SDK
  // answers.
  void Initialize(InitCallback done) override { initDone = std::move(done); }
  void LoadAppOpenAd(const std::string&, LoadCallback done) override { loadDone = std::move(done); }
  ListenerId AddAppStateListener(AppStateListener) override { return 1; }
  void RemoveAppStateListener(ListenerId) override {}

  InitCallback initDone;
  LoadCallback loadDone;
};

TEST_F(AppOpenAdManagerTest, CallbacksFromAnSdkThreadAreHandledOnTheMainThread) {
  auto owned = std::make_unique<ThreadedAppOpenSdk>();
  ThreadedAppOpenSdk* sdk = owned.get();
  // Must come before MakeManager so that Initialize reaches this SDK. The services own the object
  // from here on; the raw pointer taken above stays usable while it is installed.
  device::DeviceServices::Replace(std::unique_ptr<device::AppOpenSdk>(std::move(owned)));
  AppOpenAdManager& manager = MakeManager();

  // Joining the thread makes sure the callback has returned before the check, so a missing load
  // request means the work was queued and not merely late.
  std::thread([&] { sdk->initDone(); }).join();
  EXPECT_FALSE(sdk->loadDone);
  // Runs the queued start on this thread, which requests the load and sets the status to loading.
  // The test steps no frames and empties the queue itself.
  engine::MainThreadDispatcher::RunPending();
  ASSERT_TRUE(sdk->loadDone);
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::loading);

  // The failure takes the same path: the status stays at loading after the join and changes only
  // when the queue is run.
  std::thread([&] { sdk->loadDone(nullptr, device::DeviceError{204, "No fill"}); }).join();
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::loading);
  engine::MainThreadDispatcher::RunPending();
  EXPECT_EQ(AdsFormatState::aoa_status, ads_status::load_failed);
  EXPECT_FALSE(manager.IsAdLoaded());
}

}  // namespace
}  // namespace frame
