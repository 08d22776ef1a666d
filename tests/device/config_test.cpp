/*
 * Checks how JSON text or a file becomes a DeviceConfig and what is logged on the way. Problems
 * are handled at three levels: an unknown field gives a warning, a bad value gives one error and
 * keeps that field's default, and a document that cannot be used gives one error and all defaults.
 * Most tests compare the result with a default-built DeviceConfig and count log lines with
 * CountLog, which includes lines above the level it is given.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/config/device_config_loader.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

using engine::LogLevel;

class ConfigTest : public testing::DeviceTest {
 protected:
  // "test.json" is only the name that error lines should mention; no such file is read. dataDir_
  // is the folder against which relative paths in the text are resolved.
  DeviceConfig Parse(const std::string& text) {
    return ParseDeviceConfig(text, "test.json", dataDir_);
  }
};

TEST_F(ConfigTest, DefaultFileLoadsCleanlyAndMatchesTheBuiltInDefaults) {
  DeviceConfig fromFile = LoadDeviceConfig(DefaultDeviceConfigPath());
  EXPECT_EQ(CountLog(LogLevel::Warning, ""), 0) << "the default file has no unknown or bad field";

  // Compares a selection of fields, so a default changed in the code but not in the file is
  // noticed only for the fields listed here. A new field needs its own line.
  DeviceConfig builtIn;
  EXPECT_EQ(fromFile.remoteConfig.serverFile, builtIn.remoteConfig.serverFile);
  // The path has to lead to a real file, not merely equal the built-in text.
  EXPECT_TRUE(std::filesystem::exists(fromFile.remoteConfig.serverFile));
  EXPECT_EQ(fromFile.system.internetReachable, builtIn.system.internetReachable);
  EXPECT_EQ(fromFile.consent.scenario, builtIn.consent.scenario);
  EXPECT_EQ(fromFile.analytics.dependencyStatus, builtIn.analytics.dependencyStatus);
  EXPECT_EQ(fromFile.mediation.units.rewarded, builtIn.mediation.units.rewarded);
  EXPECT_EQ(fromFile.mediation.interstitial.fillRate, builtIn.mediation.interstitial.fillRate);
  EXPECT_EQ(fromFile.mediation.mrec.loadSeconds, builtIn.mediation.mrec.loadSeconds);
  EXPECT_EQ(fromFile.appOpen.revenueMicros, builtIn.appOpen.revenueMicros);
  EXPECT_EQ(fromFile.appOpen.unitId, builtIn.appOpen.unitId);
  EXPECT_EQ(fromFile.notifications.permissionGranted, builtIn.notifications.permissionGranted);
  EXPECT_EQ(fromFile.review.launchError, builtIn.review.launchError);
}

// A name the parser does not know would only produce a warning and leave the default, so the check
// for no warnings matters as much as the values. Fields left out of the text keep their defaults,
// even beside a sibling that is set.
TEST_F(ConfigTest, EveryFieldIsRead) {
  DeviceConfig c = Parse(R"({
    "randomSeed": 7,
    "system": {"internetReachable": false, "appVersion": "2.5"},
    "analytics": {"dependencyStatus": "updateRequired", "logFails": true},
    "remoteConfig": {"serverFile": "server.json", "fetchResult": "never", "fetchSeconds": 4},
    "consent": {"scenario": "required", "userResponseSeconds": 8, "errorCode": 9},
    "attribution": {"stopped": true},
    "mediation": {"sdkKey": "k", "units": {"banner": "b-1"},
                  "rewarded": {"fillRate": 0.25, "displayFails": true, "revenue": 0.5},
                  "mrec": {"networkName": "Net"}},
    "appOpen": {"revenueMicros": 1234567, "adSourceName": ""},
    "notifications": {"permissionGranted": false},
    "review": {"launchError": "internal"}
  })");
  EXPECT_EQ(CountLog(LogLevel::Warning, ""), 0);
  EXPECT_EQ(c.randomSeed, 7u);
  EXPECT_FALSE(c.system.internetReachable);
  EXPECT_EQ(c.system.appVersion, "2.5");
  EXPECT_EQ(c.analytics.dependencyStatus, DependencyStatus::UpdateRequired);
  EXPECT_TRUE(c.analytics.logFails);
  // "server.json" has no folder of its own, so it is joined to the one that Parse passes in.
  EXPECT_EQ(c.remoteConfig.serverFile, (dataDir_ / "server.json").string())
      << "relative to the configuration's folder";
  EXPECT_EQ(c.remoteConfig.fetchResult, FetchResult::Never);
  EXPECT_EQ(c.remoteConfig.fetchSeconds, 4);
  EXPECT_EQ(c.consent.scenario, ConsentScenario::Required);
  EXPECT_EQ(c.consent.userResponseSeconds, 8);
  EXPECT_EQ(c.consent.errorCode, 9);
  EXPECT_TRUE(c.attribution.stopped);
  EXPECT_EQ(c.mediation.sdkKey, "k");
  EXPECT_EQ(c.mediation.units.banner, "b-1");
  EXPECT_EQ(c.mediation.units.interstitial, "local-interstitial") << "untouched sibling";
  EXPECT_EQ(c.mediation.rewarded.fillRate, 0.25);
  EXPECT_TRUE(c.mediation.rewarded.displayFails);
  EXPECT_EQ(c.mediation.rewarded.revenue, 0.5);
  EXPECT_EQ(c.mediation.mrec.networkName, "Net");
  EXPECT_EQ(c.appOpen.revenueMicros, 1234567);
  EXPECT_EQ(c.appOpen.adSourceName, "");
  EXPECT_FALSE(c.notifications.permissionGranted);
  EXPECT_EQ(c.review.launchError, ReviewError::Internal);
}

// One parameterized case. `json` is a member placed after a valid randomSeed, giving for example
// {"randomSeed": 42, "consent": {"scenario": "maybe"}}; `field` is the dotted path that the error
// must name.
struct BadField {
  const char* json;
  const char* field;
};

// The leading :: is needed: inside namespace device, plain `testing` finds device::testing, which
// has no WithParamInterface.
class BadFieldTest : public ConfigTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, OneErrorLineNamesTheFieldWhichKeepsItsDefaultWhileOthersApply) {
  // Every case also sets a valid field beside the bad one.
  std::string text = std::string(R"({"randomSeed": 42, )") + GetParam().json + "}";
  DeviceConfig c = Parse(text);
  DeviceConfig defaults;

  // Has to be an ASSERT, because the next check's message reads log_.back(), which needs at least
  // one line.
  ASSERT_EQ(CountLog(LogLevel::Error, ""), 1);
  // The quotes make the whole path match: "analytics" in quotes is not found in a line that names
  // "analytics.fileName".
  EXPECT_EQ(CountLog(LogLevel::Error, std::string("\"") + GetParam().field + "\""), 1)
      << log_.back().message;
  EXPECT_EQ(CountLog(LogLevel::Error, "test.json"), 1);
  // Shows that the bad field did not discard its valid neighbour. The checks after it cover only
  // some of the fields used by the cases; file names have a test of their own.
  EXPECT_EQ(c.randomSeed, 42u);
  EXPECT_EQ(c.mediation.interstitial.fillRate, defaults.mediation.interstitial.fillRate);
  EXPECT_EQ(c.consent.scenario, defaults.consent.scenario);
  EXPECT_EQ(c.system.internetReachable, defaults.system.internetReachable);
  EXPECT_EQ(c.appOpen.revenueMicros, defaults.appOpen.revenueMicros);
  EXPECT_EQ(c.analytics.dependencyStatus, defaults.analytics.dependencyStatus);
}

// The cases cover wrong types, unknown enum names, values out of range and unsuitable file names.
// A fillRate of 1.5 and a loadSeconds of -1 are numbers, so they are refused for their range.
// 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but no signed one, so a
// plain conversion could turn it into a negative amount.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFieldTest,
    ::testing::Values(
        BadField{R"("mediation": {"interstitial": {"fillRate": "high"}})",
                 "mediation.interstitial.fillRate"},
        BadField{R"("mediation": {"interstitial": {"fillRate": 1.5}})",
                 "mediation.interstitial.fillRate"},
        BadField{R"("consent": {"scenario": "maybe"})", "consent.scenario"},
        BadField{R"("system": {"internetReachable": "yes"})", "system.internetReachable"},
        BadField{R"("appOpen": {"revenueMicros": -5})", "appOpen.revenueMicros"},
        BadField{R"("appOpen": {"revenueMicros": 2.5})", "appOpen.revenueMicros"},
        BadField{R"("analytics": "on")", "analytics"},
        BadField{R"("analytics": {"dependencyStatus": 3})", "analytics.dependencyStatus"},
        BadField{R"("mediation": {"banner": {"loadSeconds": -1}})", "mediation.banner.loadSeconds"},
        BadField{R"("mediation": {"units": {"mrec": null}})", "mediation.units.mrec"},
        BadField{R"("mediation": {"sdkKey": 123456789012345})", "mediation.sdkKey"},
        // Numbers too large for the field's type, and values of no type.
        BadField{R"("consent": {"errorCode": 4294967296})", "consent.errorCode"},
        BadField{R"("appOpen": {"revenueMicros": 18446744073709551615})", "appOpen.revenueMicros"},
        BadField{R"("consent": {"updateSeconds": null})", "consent.updateSeconds"},
        BadField{R"("review": {"requestSeconds": [[[1]]]})", "review.requestSeconds"},
        // File names are plain names inside the profile folder.
        BadField{R"("analytics": {"fileName": "../x.jsonl"})", "analytics.fileName"},
        BadField{R"("notifications": {"fileName": "/tmp/n.json"})", "notifications.fileName"},
        BadField{R"("notifications": {"fileName": "sub/n.json"})", "notifications.fileName"},
        BadField{R"("analytics": {"fileName": ".."})", "analytics.fileName"},
        BadField{R"("analytics": {"fileName": ""})", "analytics.fileName"}));

// A refused name must not reach the settings, or files could be written outside the profile
// folder. The second parse shows that a plain name is still accepted.
TEST_F(ConfigTest, RefusedFileNamesKeepTheDefaultNames) {
  DeviceConfig c = Parse(
      R"({"analytics": {"fileName": "../x.jsonl"}, "notifications": {"fileName": "/tmp/n.json"}})");
  DeviceConfig defaults;
  EXPECT_EQ(c.analytics.fileName, defaults.analytics.fileName);
  EXPECT_EQ(c.notifications.fileName, defaults.notifications.fileName);
  c = Parse(R"({"analytics": {"fileName": "events.jsonl"}})");
  EXPECT_EQ(c.analytics.fileName, "events.jsonl");
}

// Values the JSON library cannot hold at all fail the whole document: one
// error naming the file and the field, and every default.
TEST_F(ConfigTest, DocumentTheLibraryCannotHoldGivesOneErrorAndAllDefaults) {
  struct Case {
    std::string text;
    const char* detail;
  };
  // 1e999 is beyond the largest double, about 1.8e308, and the last case nests 100000 arrays,
  // which could exhaust the stack of a recursive parser.
  const std::vector<Case> cases = {
      {R"({"randomSeed": 1e999})", "\"randomSeed\""},
      {R"({"mediation": {"rewarded": {"revenue": -1e999}}})", "\"mediation.rewarded.revenue\""},
      {R"({"system": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested"},
  };
  for (const Case& c : cases) {
    // Shortened because the nested case is over 200000 characters long and would flood a failure
    // message.
    SCOPED_TRACE(c.text.substr(0, 60));
    // Counts below are per case, so lines from the previous one have to go.
    log_.clear();
    DeviceConfig config = Parse(c.text);
    EXPECT_EQ(CountLog(LogLevel::Error, ""), 1);
    EXPECT_EQ(CountLog(LogLevel::Error, "test.json"), 1);
    // This message is built when the count is wrong, possibly because nothing was logged, and
    // back() on an empty vector is undefined.
    EXPECT_EQ(CountLog(LogLevel::Error, c.detail), 1) << (log_.empty() ? "" : log_.back().message);
    EXPECT_EQ(config.randomSeed, DeviceConfig{}.randomSeed);
  }
}

// Opening a pipe for reading normally waits until something opens it for writing. Nothing does so
// here, so a loader that opened the path before checking its type would hang this test.
TEST_F(ConfigTest, EntryThatIsNotAFileGivesOneErrorAndDefaultsWithoutBlocking) {
  const std::filesystem::path pipe = dataDir_ / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  DeviceConfig c = LoadDeviceConfig(pipe);
  EXPECT_EQ(CountLog(LogLevel::Error, "named pipe"), 1);
  EXPECT_EQ(c.consent.scenario, ConsentScenario::NotRequired);
  // The second load adds to the same log; the words "named pipe" and "folder" keep the two errors
  // apart.
  EXPECT_EQ(LoadDeviceConfig(dataDir_).randomSeed, DeviceConfig{}.randomSeed);
  EXPECT_EQ(CountLog(LogLevel::Error, "folder"), 1);
}

// The key is a number where text is expected, so an error that quoted the offending value would
// reveal it. Only the complete digits are searched for; a shortened form would pass.
TEST_F(ConfigTest, ASecretOfTheWrongTypeIsNotLoggedInFull) {
  Parse(R"({"mediation": {"sdkKey": 123456789012345}})");
  ASSERT_EQ(CountLog(LogLevel::Error, "mediation.sdkKey"), 1);
  EXPECT_EQ(CountLog(LogLevel::Debug, "123456789012345"), 0);
}

TEST_F(ConfigTest, UnparsableTextGivesOneErrorAndAllDefaults) {
  // Two of the texts set internetReachable to false before the point where they fail. It must
  // still come out as its default, true, which shows that nothing read before the failure is kept.
  for (const char* text : {R"({"system": {"internetReachable": false,})", "[1, 2]", "",
                            R"({"system": {"internetReachable": false}, "randomSeed": 1e999})"}) {
    log_.clear();
    DeviceConfig c = Parse(text);
    EXPECT_EQ(CountLog(LogLevel::Error, "test.json"), 1) << text;
    EXPECT_TRUE(c.system.internetReachable) << text;
  }
}

// A nested name is reported with its parents and a top-level one alone. Warning counts include
// errors, so the final check is what shows that both lines are mere warnings.
TEST_F(ConfigTest, UnknownFieldIsWarnedAboutByItsPath) {
  Parse(R"({"mediation": {"intersitial": {}}, "extra": 1})");
  EXPECT_EQ(CountLog(LogLevel::Warning, "\"mediation.intersitial\""), 1);
  EXPECT_EQ(CountLog(LogLevel::Warning, "\"extra\""), 1);
  EXPECT_EQ(CountLog(LogLevel::Error, ""), 0);
}

// A missing file is not fatal: the caller gets a usable configuration and one error naming the
// file.
TEST_F(ConfigTest, MissingFileGivesOneErrorAndDefaults) {
  DeviceConfig c = LoadDeviceConfig(dataDir_ / "absent.json");
  EXPECT_EQ(CountLog(LogLevel::Error, "absent.json"), 1);
  EXPECT_EQ(c.consent.scenario, ConsentScenario::NotRequired);
}

}  // namespace
}  // namespace device
