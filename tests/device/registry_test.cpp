/*
 * Exercises DeviceServices, the static registry that hands out the ad, analytics, config, consent
 * and system services, and checks how they behave together when installed, replaced, reset or
 * taken offline. Tests that start work call InstallDevices(), begin an operation through the
 * registry and then Advance() simulated time, which lets the scheduler's tasks reach the
 * callbacks. The registry, the pause flag of the application and the main-thread dispatcher are
 * all reached through static calls, so the loops install the devices anew at the start of each
 * pass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/ads/local_mediation_sdk.h"
#include "device/analytics/local_analytics_service.h"
#include "device/device_services.h"
#include "device/remote_config/local_remote_config.h"
#include "device/system/local_device_info.h"
#include "engine/core/main_thread_dispatcher.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

class RegistryTest : public testing::DeviceTest {
 protected:
  // Initialises the mediation SDK of the registry and loads an interstitial.
  void LoadInterstitial() {
    DeviceServices::Mediation().Initialize({}, [] {});
    // A load before initialisation has finished is refused, so time must pass between the two
    // calls.
    Advance(1);
    DeviceServices::Mediation().LoadInterstitial(
        DeviceServices::Config().mediation.units.interstitial);
    Advance(1.125);
  }
};

// Test double that counts dependency checks and drops their callbacks, so a caller never gets an
// answer. Both LogEvent() forms return nullopt, which stands for no error.
class CountingAnalytics final : public AnalyticsService {
 public:
  void CheckDependencies(DependencyCallback) override { ++checks; }
  std::optional<DeviceError> LogEvent(std::string_view) override { return std::nullopt; }
  std::optional<DeviceError> LogEvent(std::string_view,
                                      std::span<const AnalyticsParameter>) override {
    return std::nullopt;
  }
  int checks = 0;
};

TEST_F(RegistryTest, WithoutInstallTheBuiltInDefaultsServe) {
  EXPECT_TRUE(DeviceServices::System().IsInternetReachable());
  // The Local accessors return a pointer because another implementation may be serving; non-null
  // means that the built-in one is in place.
  EXPECT_NE(DeviceServices::LocalMediation(), nullptr);
  EXPECT_NE(DeviceServices::LocalNotifications(), nullptr);
  EXPECT_EQ(DeviceServices::Config().consent.scenario, ConsentScenario::NotRequired);
}

TEST_F(RegistryTest, InstallFromTheDefaultFileIsClean) {
  DeviceServices::InstallFromFile();
  EXPECT_EQ(CountLog(engine::LogLevel::Warning, ""), 0);
  EXPECT_EQ(DeviceServices::Config().mediation.units.rewarded, "local-rewarded");
}

TEST_F(RegistryTest, AReplacedServiceServesAndTheOldOnesCallbacksNeverRun) {
  InstallDevices();
  bool oldAnswered = false;
  DeviceServices::Analytics().CheckDependencies([&](DependencyStatus) { oldAnswered = true; });
  // Replaced before any time has passed, so the first check is still waiting in the scheduler and
  // has to be dropped together with its service.
  DeviceServices::Replace(std::make_unique<CountingAnalytics>());
  Advance(2);
  EXPECT_FALSE(oldAnswered);
  EXPECT_EQ(DeviceServices::LocalAnalytics(), nullptr);
  DeviceServices::Analytics().CheckDependencies([](DependencyStatus) {});
  // The cast to a reference throws if another type is serving. The count is 1 and not 2 because
  // the first check went to the old service.
  EXPECT_EQ(dynamic_cast<CountingAnalytics&>(DeviceServices::Analytics()).checks, 1);
}

TEST_F(RegistryTest, ReachabilitySwitchedAtRunTimeReachesEveryNetworkService) {
  InstallDevices();
  DeviceServices::LocalRemoteConfigService()->SetServerValues(nlohmann::json{{"k", 1}});
  std::vector<int> loadErrors;
  bool loaded = false;
  DeviceServices::Mediation().SetInterstitialListener(
      {.onLoaded = [&](const std::string&, const AdInfo&) { loaded = true; },
       .onLoadFailed = [&](const std::string&,
                           const DeviceError& e) { loadErrors.push_back(e.code); }});
  // An outcome that is still empty after a second means no answer, which differs from Failed.
  // Expiration 0 asks the server every time, so a cached result can't hide the lost connection.
  auto fetch = [&] {
    std::optional<TaskOutcome> outcome;
    DeviceServices::RemoteConfig().Fetch(0, [&](TaskOutcome o) { outcome = o; });
    Advance(1);
    return outcome;
  };

  DeviceServices::LocalSystem()->SetInternetReachable(false);
  EXPECT_FALSE(DeviceServices::System().IsInternetReachable());
  LoadInterstitial();
  // Exactly one error, and it is the network one, so initialisation did finish while offline and
  // the load itself was refused.
  EXPECT_EQ(loadErrors, std::vector<int>{ad_error::kNoInternet});
  EXPECT_EQ(fetch(), TaskOutcome::Failed);

  // The services are not installed again, so they must look at reachability when they are used,
  // not when they are built.
  DeviceServices::LocalSystem()->SetInternetReachable(true);
  LoadInterstitial();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(fetch(), TaskOutcome::Completed);
}

TEST_F(RegistryTest, ResetOrReplacingTheSdkEndsAFullScreenAdOnScreen) {
  for (int replaceInstead : {0, 1}) {
    InstallDevices();
    LoadInterstitial();
    bool hidden = false;
    // Set after the load because only the hidden event matters to this test.
    DeviceServices::Mediation().SetInterstitialListener(
        {.onHidden = [&](const std::string&, const AdInfo&) { hidden = true; }});
    DeviceServices::Mediation().ShowInterstitial(
        DeviceServices::Config().mediation.units.interstitial, "");
    Advance(0.125);
    // The ad on screen is what pauses the application; if it did not, there would be nothing for
    // the reset or replacement to end.
    ASSERT_TRUE(engine::Application::IsPaused());
    if (replaceInstead) {
      // The new SDK gets the same scheduler and cover as the old one, so the old one must release
      // both the cover and the pause as it goes.
      DeviceServices::Replace(std::make_unique<LocalMediationSdk>(
          DeviceServices::Scheduler(), DeviceServices::Cover(), MediationSettings{}, 1, nullptr));
    } else {
      DeviceServices::Reset();
    }
    // Checked before any time passes: the pause has to end inside Replace() or Reset(), not in a
    // later task.
    EXPECT_FALSE(engine::Application::IsPaused());
    // Long enough for a leftover task to show itself. The ad ends silently, so its listener never
    // hears onHidden.
    Advance(5);
    EXPECT_FALSE(hidden);
    EXPECT_FALSE(DeviceServices::Cover().Busy());
  }
}

// Every asynchronous operation answers on a later frame, on the main thread:
// nothing is called or even posted inside the call that starts the work.
TEST_F(RegistryTest, EveryAsynchronousResultArrivesLaterOnTheMainThread) {
  // One row of the table: start begins the work and must arrange for answered to be called from
  // the operation's own callback. The rows capture it by value because the callback outlives
  // start.
  struct Operation {
    const char* name;
    std::function<void(std::function<void()> answered)> start;
  };
  const std::string inter = DeviceConfig{}.mediation.units.interstitial;
  // Several rows pick a path that is refused, such as a load before initialisation. Such errors
  // are known at once and so are the easiest to report inside the call, yet they must arrive later
  // like the rest.
  std::vector<Operation> operations{
      {"analytics dependency check",
       [](auto done) { DeviceServices::Analytics().CheckDependencies([done](auto) { done(); }); }},
      {"remote fetch",
       [](auto done) { DeviceServices::RemoteConfig().Fetch(0, [done](auto) { done(); }); }},
      {"remote activate",
       [](auto done) { DeviceServices::RemoteConfig().Activate([done](auto, bool) { done(); }); }},
      {"consent update",
       [](auto done) {
         DeviceServices::Consent().RequestConsentInfoUpdate({}, [done](auto) { done(); });
       }},
      {"consent form load",
       [](auto done) {
         DeviceServices::Consent().LoadConsentForm([done](auto, auto) { done(); });
       }},
      {"privacy options form",
       [](auto done) {
         DeviceServices::Consent().ShowPrivacyOptionsForm([done](auto) { done(); });
       }},
      {"mediation initialise",
       [](auto done) { DeviceServices::Mediation().Initialize({}, [done] { done(); }); }},
      {"interstitial load (refused before initialisation)",
       [inter](auto done) {
         DeviceServices::Mediation().SetInterstitialListener(
             {.onLoadFailed = [done](const std::string&, const DeviceError&) { done(); }});
         DeviceServices::Mediation().LoadInterstitial(inter);
       }},
      {"interstitial show (not ready)",
       [inter](auto done) {
         DeviceServices::Mediation().SetInterstitialListener(
             {.onDisplayFailed = [done](const std::string&, const DeviceError&, const AdInfo&) {
               done();
             }});
         DeviceServices::Mediation().ShowInterstitial(inter, "");
       }},
      {"MREC load (not created)",
       [](auto done) {
         DeviceServices::Mediation().SetMRecListener(
             {.onLoadFailed = [done](const std::string&, const DeviceError&) { done(); }});
         DeviceServices::Mediation().LoadMRec("never-created");
       }},
      {"app-open initialise",
       [](auto done) { DeviceServices::AppOpen().Initialize([done] { done(); }); }},
      {"app-open load (refused before initialisation)",
       [](auto done) {
         DeviceServices::AppOpen().LoadAppOpenAd("unit", [done](auto, auto) { done(); });
       }},
      {"app state",
       [](auto done) {
         DeviceServices::AppOpen().AddAppStateListener([done](AppState) { done(); });
         // The foreground change, not the adding of the listener, is the event that the row waits
         // for.
         DeviceServices::SetAppInForeground(true);
       }},
      {"review request",
       [](auto done) {
         DeviceServices::Review().RequestReviewFlow([done](auto, auto) { done(); });
       }},
      {"review launch (invalid)",
       [](auto done) {
         // Null takes the place of the info object that a review request delivers; the launch must
         // still answer.
         DeviceServices::Review().LaunchReviewFlow(nullptr, [done](auto) { done(); });
       }},
  };
  const std::thread::id mainThread = std::this_thread::get_id();
  for (const Operation& op : operations) {
    // New services for each row, since the refused rows rely on nothing having been initialised by
    // an earlier one.
    InstallDevices();
    int calls = 0;
    bool onMain = false;
    op.start([&] {
      ++calls;
      onMain = std::this_thread::get_id() == mainThread;
    });
    EXPECT_EQ(calls, 0) << op.name;
    // Posting within the call would count as too early as well: the result has to wait in the
    // scheduler until a tick posts it.
    EXPECT_EQ(engine::MainThreadDispatcher::PendingCount(), 0u) << op.name;
    Advance(5);
    // Exactly one call, so an operation that answers twice fails like one that never answers.
    EXPECT_EQ(calls, 1) << op.name;
    EXPECT_TRUE(onMain) << op.name;
  }
}

}  // namespace
}  // namespace device
