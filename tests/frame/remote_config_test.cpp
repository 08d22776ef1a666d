// Remote configuration at boot: fetch, activation and the two apply paths
// into the save store's mirror.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "device/analytics/local_analytics_service.h"
#include "frame/boot/analytics_service_initializer.h"
#include "frame/boot/consent_gate.h"
#include "frame/boot/init_game.h"
#include "frame/boot/remote_config_keys.h"
#include "frame/save/save_store.h"
#include "frame/util/debug_log.h"
#include "tests/frame/boot_fixture.h"

namespace frame {
namespace {

using engine::LogLevel;
using nlohmann::json;

class RemoteConfigTest : public testing::BootFixture {
 protected:
  // Puts the service initializer and InitGame on one object and returns without advancing time, so
  // the caller decides how long the boot runs. The typed flag selects between the two apply paths,
  // and force keeps the reward button on whatever was fetched.
  InitGame& Boot(bool typed, bool force = false) {
    engine::GameObject& go = Create("Boot");
    go.AddComponent<AnalyticsServiceInitializer>();
    return go.AddComponentWith<InitGame>([&](InitGame& boot) {
      boot.USE_TRY_GET_REMOTE_CONFIG = typed;
      boot.FORCE_REMOTE_CONFIG = force;
    });
  }
  // Boots with these server values and runs until configuration is applied
  // (or two seconds have passed).
  void BootWith(const json& server, bool typed, bool force = false) {
    // The server values have to be in place before the boot, since the run fetches them on its
    // own.
    remote().SetServerValues(server);
    Boot(typed, force);
    StepSeconds(2.0f);
  }
};

// Every key written by the typed path, read back through its getter.
struct KeyCase {
  const char* key;
  json server;
  // Gives the getter's value as text, so that booleans, integers and strings can all be compared
  // with one expected string.
  std::function<std::string()> read;
  std::string expected;
};

// Matches the "0" and "1" used as expected texts in the key table.
std::string B(bool v) {
  return v ? "1" : "0";
}

// Every server value differs from the default in the save store, so a key that was never written
// shows up as a mismatch. The integers also differ from each other: if open_ads_capping_time were
// saved under another integer key, that getter would return 11 instead of its own number.
std::vector<KeyCase> AllKeys() {
  using S = SaveStore;
  // Both helpers capture the function pointer by value, so the returned readers stay valid after
  // this function ends.
  auto b = [](bool (*get)()) { return [get] { return B(get()); }; };
  auto i = [](int (*get)()) { return [get] { return std::to_string(get()); }; };
  return {
      {"on_off_ads", false, b(&S::GetAdsOn), "0"},
      {"open_ad_on_off", false, b(&S::GetOpenAdOn), "0"},
      {"show_open_ads_first_open", false, b(&S::GetShowOpenAdsFirstOpen), "0"},
      {"resume_ads", false, b(&S::GetResumeAdsOn), "0"},
      {"open_ads_capping_time", 11, i(&S::GetOpenAdsCappingTime), "11"},
      {"banner_ad_on_off", false, b(&S::GetBannerAdOn), "0"},
      {"inter_ad_on_off", false, b(&S::GetInterAdOn), "0"},
      {"no_inter_duration_1st_open", 12, i(&S::GetNoInterDurationFirstOpen), "12"},
      {"no_inter_duration_2nd_open", 13, i(&S::GetNoInterDurationLaterOpen), "13"},
      {"inter_capping_time", 14, i(&S::GetInterCappingTime), "14"},
      {"mrec_ad_on_off", false, b(&S::GetMrecAdOn), "0"},
      {"on_off_ads_break", false, b(&S::GetAdsBreakOn), "0"},
      {"ads_break_time", 15, i(&S::GetAdsBreakTime), "15"},
      {"on_off_ads_afk", false, b(&S::GetAfkAdsOn), "0"},
      {"afk_inter_capping_time", 16, i(&S::GetAfkInterCappingTime), "16"},
      {"on_off_banner_in_loading", false, b(&S::GetBannerInLoadingOn), "0"},
      {"on_off_no_internet", false, b(&S::GetNoInternetCheckOn), "0"},
      {"on_off_reward_button", false, b(&S::GetRewardButtonOn), "0"},
      {"app_update_on_off", false, b(&S::GetAppUpdateOn), "0"},
      {"app_update_min_version", "2.3.4", [] { return S::GetAppUpdateMinVersion(); }, "2.3.4"},
      {"user_highly_engagement_on_off", false, b(&S::GetHighEngagementOn), "0"},
      {"user_highly_engagement_time", 17, i(&S::GetHighEngagementTime), "17"},
      {"user_highly_engagement_duration", 18, i(&S::GetHighEngagementDuration), "18"},
      {"delay_call", 19, i(&S::GetDelayCall), "19"},
      {"open_ad_id", "unit-7", [] { return S::GetOpenAdId(); }, "unit-7"},
      {"on_off_rate", true, b(&S::GetRateOn), "1"},
      {"time_event_admin_lucky", 21, i(&S::GetAdminEventTimeLucky), "21"},
      {"time_event_admin_tsunami", 22, i(&S::GetAdminEventTimeTsunami), "22"},
      {"time_event_celestial_tsunami", 23, i(&S::GetCelestialEventTimeTsunami), "23"},
  };
}

// Builds the server's answer from the same table that holds the expectations, so a key added there
// is both sent and checked.
json ServerOf(const std::vector<KeyCase>& cases) {
  json server = json::object();
  for (const KeyCase& c : cases) server[c.key] = c.server;
  return server;
}

// Keys the plain path leaves at their saved values.
bool PlainSkips(const std::string& key) {
  // These six keys are the difference between the 29 keys of the typed path and the 23 of the
  // plain one. A key that joins or leaves the plain order must be changed here as well.
  return key == "on_off_ads_afk" || key == "afk_inter_capping_time" ||
         key == "on_off_banner_in_loading" || key == "time_event_admin_lucky" ||
         key == "time_event_admin_tsunami" || key == "time_event_celestial_tsunami";
}

TEST_F(RemoteConfigTest, KeyTableHas29KeysAndThePlainOrderHas23) {
  EXPECT_EQ(RemoteConfigKeys::All().size(), 29u);
  // An ASSERT, because the lines below index up to 22 and must not run on a shorter list.
  ASSERT_EQ(RemoteConfigKeys::PlainOrder().size(), 23u);
  // Indexes count from 0, so this pins the 14th key, and the next two lines pin the last two
  // places.
  EXPECT_EQ(RemoteConfigKeys::PlainOrder()[13]->name, "on_off_no_internet");
  EXPECT_EQ(RemoteConfigKeys::PlainOrder()[21]->name, "on_off_reward_button");
  EXPECT_EQ(RemoteConfigKeys::PlainOrder()[22]->name, "on_off_rate");
}

TEST_F(RemoteConfigTest, TypedPathWritesEveryKeyThroughItsSetter) {
  const auto cases = AllKeys();
  BootWith(ServerOf(cases), /*typed=*/true);
  ASSERT_TRUE(InitGame::config_loaded);
  for (const KeyCase& c : cases) EXPECT_EQ(c.read(), c.expected) << c.key;
  // The rate switch has two destinations: the save store, read through the table above, and this
  // static, which the rate popup consults.
  EXPECT_TRUE(InitGame::on_off_rate);  // copied in the same step
}

TEST_F(RemoteConfigTest, PlainPathWrites23KeysAndLeavesSixAtTheirSavedValues) {
  const auto cases = AllKeys();
  // Saved by an earlier run: the defaults.
  std::vector<std::string> before;
  // Must be read before the boot, because the boot overwrites most of these values.
  for (const KeyCase& c : cases) before.push_back(c.read());
  BootWith(ServerOf(cases), /*typed=*/false);
  ASSERT_TRUE(InitGame::config_loaded);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // For example, afk_inter_capping_time is sent as 16 but skipped, so its earlier value of 20 is
    // expected, while delay_call is sent as 19 and must read 19.
    const std::string expected = PlainSkips(cases[i].key) ? before[i] : cases[i].expected;
    EXPECT_EQ(cases[i].read(), expected) << cases[i].key;
  }
  EXPECT_TRUE(InitGame::on_off_rate);
}

TEST_F(RemoteConfigTest, PlainPathWithoutTheAdsSwitchWritesNothingButCountsAsLoaded) {
  // Without on_off_ads in the fetched set the plain path applies nothing, so the defaults 700 and
  // 30 remain although 5 and 99 were sent. The run still counts as configured.
  BootWith({{"delay_call", 5}, {"inter_capping_time", 99}}, /*typed=*/false);
  EXPECT_TRUE(InitGame::config_loaded);
  EXPECT_EQ(SaveStore::GetDelayCall(), 700);
  EXPECT_EQ(SaveStore::GetInterCappingTime(), 30);
}

// Keys left out of the fetched set keep their saved values on both paths; the
// plain path would otherwise save the service's empty default.
TEST_F(RemoteConfigTest, AbsentKeysKeepTheirSavedValuesOnBothPaths) {
  for (bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed" : "plain");
    // 650 is neither the default of 700 nor a value from the server, so reading it back proves
    // that the saved value was kept and not reset.
    SaveStore::SetDelayCall(650);
    SaveStore::SetOpenAdId("saved-unit");
    SaveStore::SetRewardButtonOn(true);
    // on_off_ads is included because the plain path writes nothing without it. The 44 shows that
    // the path really ran, which gives the checks on the absent keys their meaning.
    BootWith({{"on_off_ads", true}, {"inter_capping_time", 44}}, typed);
    EXPECT_TRUE(InitGame::config_loaded);
    EXPECT_EQ(SaveStore::GetInterCappingTime(), 44);
    EXPECT_EQ(SaveStore::GetDelayCall(), 650);
    EXPECT_EQ(SaveStore::GetOpenAdId(), "saved-unit");
    EXPECT_TRUE(SaveStore::GetRewardButtonOn());
    // Starts the second path from a new launch, so that its boot and fetch happen again.
    Relaunch();
  }
}

TEST_F(RemoteConfigTest, ValuesThatDoNotReadAsTheirTypeAreLoggedAndKeepTheSavedValue) {
  for (bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed" : "plain");
    SaveStore::SetDelayCall(650);
    // The opposite of the default, so falling back to the default would be noticed as well as a
    // wrong reading of "maybe".
    SaveStore::SetMrecAdOn(false);
    BootWith({{"on_off_ads", true}, {"delay_call", "soon"}, {"mrec_ad_on_off", "maybe"}}, typed);
    EXPECT_EQ(SaveStore::GetDelayCall(), 650);
    EXPECT_FALSE(SaveStore::GetMrecAdOn());
    EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "\"delay_call\" is not a whole number"));
    EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "\"mrec_ad_on_off\" is not a boolean"));
    Relaunch();
  }
}

// Numbers beyond the saved value's type are refused, never wrapped or cast.
TEST_F(RemoteConfigTest, NumbersThatDoNotFitTheSavedTypeKeepTheSavedValue) {
  for (bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed" : "plain");
    SaveStore::SetInterCappingTime(45);
    SaveStore::SetDelayCall(650);
    // 4294967326 is 2^32 + 30, which would wrap to 30 in a 32-bit integer; the saved 45 tells that
    // apart from a refusal. The text "-1e3" would give -1 if reading stopped at the first letter,
    // or -1000 if it went through a floating-point number.
    BootWith({{"on_off_ads", true}, {"inter_capping_time", 4294967326LL}, {"delay_call", "-1e3"}},
             typed);
    EXPECT_EQ(SaveStore::GetInterCappingTime(), 45);
    EXPECT_EQ(SaveStore::GetDelayCall(), 650);
    EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "\"inter_capping_time\" is not a whole number"));
    Relaunch();
  }
  // 1e300 is beyond the range of a float but fits a double, so the same key is refused for one
  // type and read for the other. Infinity and NaN are refused as texts.
  remote().SetServerValues(json{{"huge", 1e300}, {"inf", "inf"}, {"nan", "nan"}});
  // Fetching and activating are separate calls that take time, so the clock is stepped after each
  // one before the values are read.
  remote().Fetch(0, {});
  StepSeconds(0.6f);
  remote().Activate({});
  StepSeconds(0.2f);
  float f = 0;
  double d = 0;
  EXPECT_FALSE(InitGame::TryGetRemoteValue(remote(), "huge", f));
  EXPECT_TRUE(InitGame::TryGetRemoteValue(remote(), "huge", d));
  EXPECT_FALSE(InitGame::TryGetRemoteValue(remote(), "inf", d));
  EXPECT_FALSE(InitGame::TryGetRemoteValue(remote(), "nan", f));
}

TEST_F(RemoteConfigTest, TypedPathKeepsTheSavedTextWhenTheFetchedTextIsEmpty) {
  SaveStore::SetAppUpdateMinVersion("1.2");
  // An empty text counts as no value, so the saved minimum version is not erased.
  BootWith({{"app_update_min_version", ""}}, /*typed=*/true);
  EXPECT_TRUE(InitGame::config_loaded);
  EXPECT_EQ(SaveStore::GetAppUpdateMinVersion(), "1.2");
}

TEST_F(RemoteConfigTest, ForcedRewardButtonEndsOnWhateverTheServerSays) {
  // The server turns the button off, and the force flag must still win at the end of the apply
  // step.
  BootWith({{"on_off_ads", true}, {"on_off_reward_button", false}}, /*typed=*/true,
           /*force=*/true);
  EXPECT_TRUE(SaveStore::GetRewardButtonOn());
}

TEST_F(RemoteConfigTest, TypedPathLogsEachKeyButTheRateSwitchInDebugBuilds) {
  // Enabled before the boot, because the lines are written while the configuration is applied.
  // They go out at Error level, and booleans are spelled with a capital letter.
  DebugLog::SetEnabled(true);
  BootWith({{"on_off_ads", false}, {"delay_call", 5}, {"on_off_rate", true}}, /*typed=*/true);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "on_off_ads: False"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "delay_call: 5"));
  // This key was sent and applied like the others, so only its log line is absent.
  EXPECT_FALSE(logs_.Contains(LogLevel::Error, "on_off_rate:"));
}

TEST_F(RemoteConfigTest, FirstLaunchOfflineFetchesNothingAndKeepsEveryDefault) {
  // Has to come before the boot: the initializer waits for a connection, and without one neither
  // the service nor the fetch starts.
  SetOnline(false);
  remote().SetServerValues(json{{"inter_capping_time", 99}});
  Boot(true);
  StepSeconds(5.0f);
  EXPECT_FALSE(AnalyticsServiceInitializer::initialized);
  EXPECT_EQ(remote().FetchCount(), 0);
  EXPECT_FALSE(InitGame::config_loaded);
  EXPECT_EQ(SaveStore::GetInterCappingTime(), 30);
  // Coming online starts the service and the fetch of this run.
  SetOnline(true);
  // The same boot object carries on, with no relaunch. The default of 30 gives way to the server's
  // 99 once the delayed fetch has been applied.
  StepSeconds(2.0f);
  EXPECT_TRUE(InitGame::config_loaded);
  EXPECT_EQ(SaveStore::GetInterCappingTime(), 99);
}

TEST_F(RemoteConfigTest, FailedFetchKeepsTheSavedValuesAndIsNotRetried) {
  DebugLog::SetEnabled(true);
  // 50 differs from both the default of 30 and the server's 99, so each possible mistake would
  // give a different number.
  SaveStore::SetInterCappingTime(50);
  remote().Settings().fetchResult = device::FetchResult::Failure;
  remote().SetServerValues(json{{"inter_capping_time", 99}});
  Boot(true);
  StepSeconds(5.0f);
  EXPECT_FALSE(InitGame::config_loaded);
  EXPECT_EQ(SaveStore::GetInterCappingTime(), 50);
  // Five seconds leave room for a second attempt, so a count of 1 shows that the failure is final
  // for this stretch of the run.
  EXPECT_EQ(remote().FetchCount(), 1);
  EXPECT_TRUE(
      logs_.Contains(LogLevel::Error, "FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
}

TEST_F(RemoteConfigTest, FailedDependencyCheckStopsTheServiceForTheRun) {
  // Set before the boot because the check runs at its start. When it fails, the service is never
  // marked as initialized, and the fetch that depends on it never happens.
  device::DeviceServices::LocalAnalytics()->Settings().dependencyStatus =
      device::DependencyStatus::Missing;
  Boot(true);
  StepSeconds(3.0f);
  EXPECT_FALSE(AnalyticsServiceInitializer::initialized);
  EXPECT_EQ(remote().FetchCount(), 0);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "analytics dependencies: missing"));
}

TEST_F(RemoteConfigTest, TypedGetterReadsEveryTypeAndRejectsOthers) {
  remote().SetServerValues(
      json{{"i", 7}, {"big", 5000000000LL}, {"f", 2.5}, {"t", "x"}, {"b", "yes"}});
  remote().Fetch(0, {});
  StepSeconds(0.6f);
  remote().Activate({});
  StepSeconds(0.2f);
  const device::RemoteConfigService& s = remote();
  int i = 0;
  long big = 0;
  float f = 0;
  double d = 0;
  std::string t;
  bool b = false;
  EXPECT_TRUE(InitGame::TryGetRemoteValue(s, "i", i));
  EXPECT_EQ(i, 7);
  EXPECT_TRUE(InitGame::TryGetRemoteValue(s, "big", big));
  EXPECT_EQ(big, 5000000000L);
  EXPECT_TRUE(InitGame::TryGetRemoteValue(s, "f", f));
  EXPECT_FLOAT_EQ(f, 2.5f);
  // One stored number can be read as either floating-point type; the requested type comes from the
  // output argument.
  EXPECT_TRUE(InitGame::TryGetRemoteValue(s, "f", d));
  EXPECT_TRUE(InitGame::TryGetRemoteValue(s, "t", t));
  EXPECT_EQ(t, "x");
  EXPECT_TRUE(InitGame::TryGetRemoteValue(s, "b", b));
  EXPECT_TRUE(b);
  // The variable still holds 7 from the read above, so the 0 below shows that a failed lookup
  // overwrites its output.
  EXPECT_FALSE(InitGame::TryGetRemoteValue(s, "missing", i));
  EXPECT_EQ(i, 0);  // the default when not found
  char c = 'z';
  // The key exists, so the failure comes from the char type alone, and it is logged as an error
  // instead of a warning.
  EXPECT_FALSE(InitGame::TryGetRemoteValue(s, "t", c));
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "[RemoteConfig] Type char not supported (key: t)"));
}

}  // namespace
}  // namespace frame
