/*
 * Tests LocalRemoteConfig, whose values pass through two stages: Fetch() brings them from the
 * server side and Activate() makes them readable. The server side is either a JSON object set by
 * SetServerValues() or the file named in the settings. Both calls answer through the scheduler, so
 * the fixture's helpers start one and then step time just past its configured duration. Reading a
 * value back is what tells a new fetch from a cached or failed one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "device/remote_config/local_remote_config.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

using engine::LogLevel;

class RemoteConfigTest : public testing::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // The default settings name the repository's server file; without one, the tests supply their
    // own values.
    settings_.serverFile.clear();
  }
  // Fetch then activate, stepping frames until both have answered.
  std::optional<TaskOutcome> FetchNow(LocalRemoteConfig& rc, double expiration = 0) {
    // Stays empty if the fetch doesn't answer in time, so a comparison with either outcome fails
    // in that case too.
    std::optional<TaskOutcome> outcome;
    rc.Fetch(expiration, [&](TaskOutcome o) { outcome = o; });
    // An eighth of a second beyond the configured duration, so the answer has arrived by the time
    // the local outcome is returned.
    Advance(settings_.fetchSeconds + 0.125);
    return outcome;
  }
  void ActivateNow(LocalRemoteConfig& rc) {
    rc.Activate([](TaskOutcome, bool) {});
    Advance(settings_.activateSeconds + 0.125);
  }
  RemoteConfigSettings settings_;
  bool online_ = true;
};

TEST_F(RemoteConfigTest, FetchedValuesAppearOnlyOnceActivated) {
  // online_ is read whenever the service asks, so a test can cut the connection later. Other tests
  // pass nullptr, and their fetches succeed without a reachability check.
  LocalRemoteConfig rc(scheduler_, settings_, [this] { return online_; });
  rc.SetServerValues(nlohmann::json{
      {"on_off_ads", false}, {"delay_call", 700}, {"ratio", 0.5}, {"open_ad_id", "unit-9"}});
  EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::NoFetchYet);

  std::optional<TaskOutcome> fetched;
  rc.Fetch(0, [&](TaskOutcome o) { fetched = o; });
  EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Pending);
  // 0.375 + 0.125 is exactly 0.5 in binary, so the fetch is open after the first step and done
  // after the second.
  Advance(0.375);
  EXPECT_FALSE(fetched) << "fetch takes 0.5 s";
  Advance(0.125);
  EXPECT_EQ(fetched, TaskOutcome::Completed);
  EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Success);
  EXPECT_FALSE(rc.Contains("on_off_ads")) << "not active before activation";

  std::optional<bool> changed;
  rc.Activate([&](TaskOutcome o, bool c) {
    EXPECT_EQ(o, TaskOutcome::Completed);
    changed = c;
  });
  Advance(0.125);
  EXPECT_EQ(changed, true);
  EXPECT_EQ(rc.AllValues().size(), 4u);
  EXPECT_TRUE(rc.Contains("on_off_ads"));
  EXPECT_FALSE(rc.GetValue("on_off_ads").AsBool());
  EXPECT_EQ(rc.GetValue("delay_call").AsInt(), 700);
  EXPECT_EQ(rc.GetValue("ratio").AsDouble(), 0.5);
  EXPECT_EQ(rc.GetValue("open_ad_id").AsString(), "unit-9");
  EXPECT_EQ(rc.GetValue("open_ad_id").Source(), ValueSource::Remote);

  // An unknown key is no error: it gives a value marked Static that reads as an empty string,
  // false and 0.
  RemoteConfigValue missing = rc.GetValue("absent");
  EXPECT_EQ(missing.Source(), ValueSource::Static);
  EXPECT_EQ(missing.AsString(), "");
  EXPECT_FALSE(missing.AsBool());
  EXPECT_EQ(missing.AsInt(), 0);

  // Activating again with nothing new still completes and answers; just the changed flag tells the
  // difference.
  rc.Activate([&](TaskOutcome, bool c) { changed = c; });
  Advance(0.125);
  EXPECT_EQ(changed, false) << "nothing new fetched";
}

TEST_F(RemoteConfigTest, FailingFetchesKeepTheActiveValues) {
  struct Case {
    const char* name;
    FetchResult result;
    bool online;
  };
  for (Case c : {Case{"configured failure", FetchResult::Failure, true},
                 Case{"offline", FetchResult::Success, false}}) {
    LocalRemoteConfig rc(scheduler_, settings_, [this] { return online_; });
    rc.SetServerValues(nlohmann::json{{"k", 1}});
    // The offline case leaves this false, so it is set again before the first fetch of each pass,
    // which must succeed to give k its value 1.
    online_ = true;
    FetchNow(rc);
    ActivateNow(rc);
    rc.SetServerValues(nlohmann::json{{"k", 2}});
    // Changed on the running service once the first fetch is done, so the failure hits the second
    // fetch alone.
    rc.Settings().fetchResult = c.result;
    online_ = c.online;
    EXPECT_EQ(FetchNow(rc), TaskOutcome::Failed) << c.name;
    EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Failure) << c.name;
    ActivateNow(rc);
    // The server already holds 2, so reading 1 shows that activating after a failed fetch brings
    // nothing new in.
    EXPECT_EQ(rc.GetValue("k").AsInt(), 1) << c.name;
  }
}

TEST_F(RemoteConfigTest, AFetchConfiguredNeverToCompleteStaysPending) {
  settings_.fetchResult = FetchResult::Never;
  LocalRemoteConfig rc(scheduler_, settings_, nullptr);
  bool answered = false;
  rc.Fetch(0, [&](TaskOutcome) { answered = true; });
  // A whole minute passes without an answer, so no timeout of its own ends the fetch.
  Advance(60);
  EXPECT_FALSE(answered);
  EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Pending);
}

TEST_F(RemoteConfigTest, FailedActivationChangesNothing) {
  settings_.activateFails = true;
  LocalRemoteConfig rc(scheduler_, settings_, nullptr);
  rc.SetServerValues(nlohmann::json{{"k", 1}});
  FetchNow(rc);
  std::optional<TaskOutcome> outcome;
  rc.Activate([&](TaskOutcome o, bool) { outcome = o; });
  Advance(0.25);
  EXPECT_EQ(outcome, TaskOutcome::Failed);
  // The fetch had succeeded, so k was waiting to be activated; a failed activation must not let it
  // through.
  EXPECT_TRUE(rc.AllValues().empty());
}

TEST_F(RemoteConfigTest, CacheExpirationDecidesWhetherTheServerIsAskedAgain) {
  LocalRemoteConfig rc(scheduler_, settings_, nullptr);
  rc.SetServerValues(nlohmann::json{{"k", 1}});
  FetchNow(rc);
  ActivateNow(rc);
  rc.SetServerValues(nlohmann::json{{"k", 2}});

  // The last fetch is far less than 3600 seconds old, so the cache answers. That counts as
  // Completed too, so only the value read afterwards shows that the server was not asked.
  EXPECT_EQ(FetchNow(rc, 3600), TaskOutcome::Completed);
  ActivateNow(rc);
  EXPECT_EQ(rc.GetValue("k").AsInt(), 1) << "served from the fresh cache";

  EXPECT_EQ(FetchNow(rc, 0), TaskOutcome::Completed);
  ActivateNow(rc);
  EXPECT_EQ(rc.GetValue("k").AsInt(), 2) << "expiration 0 always asks the server";
}

TEST_F(RemoteConfigTest, MalformedServerFileFailsTheFetchWithAnErrorNamingIt) {
  std::filesystem::path file = dataDir_ / "server.json";
  std::ofstream(file) << R"({"k": 1,,})";
  settings_.serverFile = file.string();
  LocalRemoteConfig rc(scheduler_, settings_, nullptr);
  // The same service is used for all three texts, so the file has to be read again at each fetch,
  // not once at construction.
  EXPECT_EQ(FetchNow(rc), TaskOutcome::Failed);
  EXPECT_EQ(CountLog(LogLevel::Error, file.string()), 1);

  // Opening the stream truncates the file, so this replaces the earlier text. The array is valid
  // JSON and fails on its type, not its syntax.
  std::ofstream(file) << R"([1, 2])";
  EXPECT_EQ(FetchNow(rc), TaskOutcome::Failed);
  EXPECT_EQ(CountLog(LogLevel::Error, "must be a JSON object"), 1);

  // A number too large for a double is refused by the parser like bad syntax.
  std::ofstream(file) << R"({"k": 1e999})";
  EXPECT_EQ(FetchNow(rc), TaskOutcome::Failed);
  EXPECT_EQ(CountLog(LogLevel::Error, "number overflow"), 1);
}

TEST_F(RemoteConfigTest, TextThatDoesNotReadAsTheAskedTypeWarnsAndReadsZero) {
  struct Case {
    const char* text;
    bool asBool;
    std::int64_t asInt;
    double asDouble;
    bool warns;  // for at least one of the three readings
  };
  // "25" reads as int and double, so its warning comes from the bool reading. "2.5" gives int 0,
  // not 2: a fraction is refused, not cut off. "ON" shows that capitals are accepted for a bool,
  // and "0" fits all three types, so it never warns.
  for (Case c : {Case{"true", true, 0, 0, true}, Case{"ON", true, 0, 0, true},
                 Case{"0", false, 0, 0, false}, Case{"25", false, 25, 25, true},
                 Case{"2.5", false, 0, 2.5, true}, Case{"abc", false, 0, 0, true}}) {
    log_.clear();
    RemoteConfigValue v("key_x", c.text, ValueSource::Remote);
    EXPECT_EQ(v.AsBool(), c.asBool) << c.text;
    EXPECT_EQ(v.AsInt(), c.asInt) << c.text;
    EXPECT_EQ(v.AsDouble(), c.asDouble) << c.text;
    // Tests only whether a warning was logged, since the number depends on how many of the three
    // readings fail.
    EXPECT_EQ(CountLog(LogLevel::Warning, "\"key_x\"") > 0, c.warns) << c.text;
  }
}

TEST_F(RemoteConfigTest, TheRepositoryServerFileHoldsTheTwentyNineDefaults) {
  // Uses default settings instead of settings_, whose file name is cleared. The helpers still wait
  // by settings_, which works because the durations are the same in both.
  LocalRemoteConfig rc(scheduler_, RemoteConfigSettings{}, nullptr);
  FetchNow(rc);
  ActivateNow(rc);
  EXPECT_EQ(CountLog(LogLevel::Warning, ""), 0);
  EXPECT_EQ(rc.AllValues().size(), 29u);
  EXPECT_TRUE(rc.GetValue("on_off_ads").AsBool());
  EXPECT_FALSE(rc.GetValue("on_off_rate").AsBool());
  EXPECT_EQ(rc.GetValue("inter_capping_time").AsInt(), 30);
  EXPECT_EQ(rc.GetValue("delay_call").AsInt(), 700);
  EXPECT_EQ(rc.GetValue("time_event_celestial_tsunami").AsInt(), 300);
  // Ties the server file to the built-in default of the app-open unit; changing one without the
  // other fails here.
  EXPECT_EQ(rc.GetValue("open_ad_id").AsString(), DeviceConfig{}.appOpen.unitId);
}

}  // namespace
}  // namespace device
