/*
 * Checks what AnalyticsLogger passes on to the analytics service and the attribution SDK, what it
 * drops and how it shields its caller from failures. The local services record what they receive,
 * and the tests read those records back. Analytics events pass only after
 * SetServiceInitialized(true), while attribution events depend on the SDK's own stopped state.
 * Failures are staged by a setting or by replacing a service with one that throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/analytics/local_analytics_service.h"
#include "device/attribution/local_attribution_sdk.h"
#include "device/device_services.h"
#include "frame/analytics/analytics_logger.h"
#include "tests/frame/frame_fixture.h"

namespace frame {
namespace {

using device::AnalyticsParameter;
using device::DeviceServices;
using engine::LogLevel;

class AnalyticsLoggerTest : public testing::FrameFixture {
 protected:
  const std::vector<device::LoggedAnalyticsEvent>& events() {
    return DeviceServices::LocalAnalytics()->Events();
  }
  const std::vector<device::AttributionEvent>& attributions() {
    return DeviceServices::LocalAttribution()->Events();
  }
};

// A service whose every call throws, as a misbehaving SDK binding would.
class ThrowingAnalytics : public device::AnalyticsService {
 public:
  void CheckDependencies(DependencyCallback) override {}
  // Both overloads throw because the logger uses one for bare events and the other for events with
  // parameters.
  std::optional<device::DeviceError> LogEvent(std::string_view) override {
    throw std::runtime_error("binding lost");
  }
  std::optional<device::DeviceError> LogEvent(std::string_view,
                                              std::span<const AnalyticsParameter>) override {
    throw std::runtime_error("binding lost");
  }
};

class ThrowingAttribution : public device::AttributionSdk {
 public:
  // Throws an int, which a handler for std::exception alone would let through to the caller.
  bool IsStopped() const override { throw 42; }
  void SendEvent(std::string_view, const device::AttributionValues&) override {}
  void LogAdRevenue(const device::AdRevenueReport&) override {}
};

TEST_F(AnalyticsLoggerTest, EventsBeforeTheServiceIsReadyAreDroppedButAttributionIsSent) {
  AnalyticsLogger::LogEvent("start_game");
  AnalyticsLogger::LogEvent("replay_game", {{"minigame_index", std::string("dig")}});
  AnalyticsLogger::SendAttributionEvent("af_inters_displayed");
  EXPECT_TRUE(events().empty());
  ASSERT_EQ(attributions().size(), 1u);

  AnalyticsLogger::SetServiceInitialized(true);
  AnalyticsLogger::LogEvent("start_game");
  // Exactly one event: those logged before the service was ready are lost and not sent later.
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].name, "start_game");
}

TEST_F(AnalyticsLoggerTest, ParametersArePassedOnAsGiven) {
  AnalyticsLogger::SetServiceInitialized(true);
  AnalyticsLogger::LogEvent("bare");
  // An empty list is not the same as no list. The bare event is recorded without parameters, this
  // one with an empty vector.
  AnalyticsLogger::LogEvent("empty", std::span<const AnalyticsParameter>{});
  AnalyticsLogger::LogEvent(
      "full",
      {{"placement", std::string("rw_revival")}, {"level", std::int64_t{3}}, {"value", 0.25}});
  ASSERT_EQ(events().size(), 3u);
  EXPECT_FALSE(events()[0].parameters.has_value());
  ASSERT_TRUE(events()[1].parameters.has_value());
  EXPECT_TRUE(events()[1].parameters->empty());
  const std::vector<AnalyticsParameter>& full = *events()[2].parameters;
  ASSERT_EQ(full.size(), 3u);
  EXPECT_EQ(full[0].name, "placement");
  EXPECT_EQ(std::get<std::string>(full[0].value), "rw_revival");
  EXPECT_EQ(std::get<std::int64_t>(full[1].value), 3);
  EXPECT_EQ(std::get<double>(full[2].value), 0.25);
}

TEST_F(AnalyticsLoggerTest, ServiceFailuresAreLoggedAndNeverReachTheCaller) {
  AnalyticsLogger::SetServiceInitialized(true);
  // Here the service reports an error, while the replacements further down throw; both must end as
  // an error in the log.
  DeviceServices::LocalAnalytics()->Settings().logFails = true;
  AnalyticsLogger::LogEvent("start_game");
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "event \"start_game\" failed"));

  DeviceServices::Replace(std::make_unique<ThrowingAnalytics>());
  EXPECT_NO_THROW(AnalyticsLogger::LogEvent("replay_game"));
  EXPECT_NO_THROW(AnalyticsLogger::LogEvent("replay_game", {{"minigame_index", std::string("x")}}));
  // One entry for each of the two overloads called above.
  EXPECT_EQ(logs_.Count(LogLevel::Error, "binding lost"), 2);

  DeviceServices::Replace(std::make_unique<ThrowingAttribution>());
  EXPECT_NO_THROW(AnalyticsLogger::SendAttributionEvent("af_rewarded_displayed"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "attribution event \"af_rewarded_displayed\""));
}

TEST_F(AnalyticsLoggerTest, AttributionEventsGoToARunningSdkWithAtLeastAnEmptyDictionary) {
  AnalyticsLogger::SendAttributionEvent("no_values");
  AnalyticsLogger::SendAttributionEvent("with_values", {{"placement", "inter_back_home"}});
  ASSERT_EQ(attributions().size(), 2u);
  EXPECT_TRUE(attributions()[0].values.empty());
  EXPECT_EQ(attributions()[1].values.at("placement"), "inter_back_home");

  DeviceServices::LocalAttribution()->SetStopped(true);
  AnalyticsLogger::SendAttributionEvent("while_stopped");
  // The count stays at 2, so an event sent while the SDK is stopped is dropped.
  EXPECT_EQ(attributions().size(), 2u);
}

}  // namespace
}  // namespace frame
