/*
 * Tests the local analytics service, which answers a dependency check after a delay and writes
 * each event as a line of JSON. Time comes from the fixture's scheduler and moves only when a test
 * advances it. LogEvent returns an error or nothing, so EXPECT_FALSE on its result means success.
 * Most tests compare two records of the same event, the list in memory and the file, because a
 * failed write must leave no entry in the list.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "device/analytics/local_analytics_service.h"
#include "tests/device/device_test_fixture.h"

namespace device {
namespace {

class AnalyticsTest : public testing::DeviceTest {
 protected:
  // Reads the file through a stream of its own while the service is alive, so it sees only what
  // has reached the file. The parser throws on a malformed line, which makes each read a check of
  // the format too.
  std::vector<nlohmann::json> FileLines(const LocalAnalyticsService& a) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(a.FilePath());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  AnalyticsSettings settings_;
};

TEST_F(AnalyticsTest, DependencyCheckAnswersTheConfiguredStatusAfterItsLatency) {
  for (DependencyStatus status :
       {DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::UpdateRequired}) {
    settings_.dependencyStatus = status;
    settings_.dependencyCheckSeconds = 0.5;
    LocalAnalyticsService analytics(scheduler_, settings_);
    std::optional<DependencyStatus> answer;
    analytics.CheckDependencies([&](DependencyStatus s) { answer = s; });
    // 0.375 + 0.125 is exactly 0.5 in binary, so the answer is absent just before the latency ends
    // and present right at it.
    Advance(0.375);
    EXPECT_FALSE(answer);
    Advance(0.125);
    EXPECT_EQ(answer, status);
  }
}

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithTypedParametersInOrder) {
  LocalAnalyticsService analytics(scheduler_, settings_);
  Advance(1.5);
  // 9000000000 does not fit in 32 bits, so a narrowed integer would show.
  std::vector<AnalyticsParameter> params{
      {"placement", "rw_revival"}, {"count", std::int64_t{9000000000}}, {"value", 0.25}};
  EXPECT_FALSE(analytics.LogEvent("ad_impression", params));
  EXPECT_FALSE(analytics.LogEvent("start_game"));
  // An empty list is not the same as no list: it is written as an empty object, while the event
  // above has no params key at all.
  EXPECT_FALSE(analytics.LogEvent("empty_params", std::span<const AnalyticsParameter>{}));

  std::vector<nlohmann::json> lines = FileLines(analytics);
  ASSERT_EQ(lines.size(), 3u) << "each line is on disk as soon as LogEvent returns";
  EXPECT_EQ(lines[0]["event"], "ad_impression");
  EXPECT_EQ(lines[0]["time"], 1.5);
  EXPECT_EQ(lines[0]["params"]["placement"], "rw_revival");
  EXPECT_TRUE(lines[0]["params"]["count"].is_number_integer());
  EXPECT_EQ(lines[0]["params"]["count"].get<std::int64_t>(), 9000000000);
  EXPECT_TRUE(lines[0]["params"]["value"].is_number_float());
  // Parsed back the parameters are sorted by name; check their order in the text.
  std::ifstream in(analytics.FilePath());
  std::string first;
  std::getline(in, first);
  EXPECT_LT(first.find("placement"), first.find("count"));
  EXPECT_LT(first.find("count"), first.find("value"));

  EXPECT_FALSE(lines[1].contains("params")) << "logged by name alone";
  EXPECT_TRUE(lines[2]["params"].is_object() && lines[2]["params"].empty());

  ASSERT_EQ(analytics.Events().size(), 3u);
  EXPECT_FALSE(analytics.Events()[1].parameters);
  ASSERT_TRUE(analytics.Events()[0].parameters);
  EXPECT_EQ(std::get<std::int64_t>((*analytics.Events()[0].parameters)[1].value), 9000000000);
}

TEST_F(AnalyticsTest, ANewInstanceAppendsToTheSameFile) {
  {
    // The inner scope destroys the first instance before the second one opens the file, as between
    // two runs of the program.
    LocalAnalyticsService first(scheduler_, settings_);
    first.LogEvent("one");
  }
  LocalAnalyticsService second(scheduler_, settings_);
  second.LogEvent("two");
  std::vector<nlohmann::json> lines = FileLines(second);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "one");
  EXPECT_EQ(lines[1]["event"], "two");
  EXPECT_EQ(second.FilePath(), dataDir_ / "analytics_events.jsonl");
}

TEST_F(AnalyticsTest, FailuresAreReportedToTheCallerAndNothingIsRecorded) {
  settings_.logFails = true;
  LocalAnalyticsService analytics(scheduler_, settings_);
  std::optional<DeviceError> error = analytics.LogEvent("lost");
  ASSERT_TRUE(error);
  // The message names the event, so the caller can tell which one was lost.
  EXPECT_NE(error->message.find("lost"), std::string::npos);
  EXPECT_TRUE(analytics.Events().empty());

  // Changed through the service's own settings, and it applies to the next event without a new
  // instance.
  analytics.Settings().logFails = false;  // switched at run time
  EXPECT_FALSE(analytics.LogEvent("kept"));
  EXPECT_EQ(analytics.Events().size(), 1u);
  EXPECT_EQ(FileLines(analytics).size(), 1u);
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  LocalAnalyticsService analytics(scheduler_, settings_);
  // The byte 0xFF never occurs in valid UTF-8, and neither does the 0xFE in the event name below.
  std::vector<AnalyticsParameter> params{{"name", std::string("bad\xff")}};
  EXPECT_FALSE(analytics.LogEvent("evt\xfe", params));
  std::vector<nlohmann::json> lines = FileLines(analytics);
  ASSERT_EQ(lines.size(), 1u);
  // The single bad byte becomes U+FFFD, whose UTF-8 form is EF BF BD; the text around it is kept.
  EXPECT_EQ(lines[0]["event"], "evt\xEF\xBF\xBD");
}

TEST_F(AnalyticsTest, UnwritableFileIsAFailure) {
  // The folder does not exist and the service is expected to report that instead of creating it.
  settings_.fileName = "no_such_folder/events.jsonl";
  LocalAnalyticsService analytics(scheduler_, settings_);
  std::optional<DeviceError> error = analytics.LogEvent("start_game");
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find("no_such_folder"), std::string::npos);
  EXPECT_TRUE(analytics.Events().empty());
}

}  // namespace
}  // namespace device
