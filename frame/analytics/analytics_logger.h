#pragma once
// The one way game code logs analytics. Events go to the analytics service
// only once it has reported that it is ready; earlier events are dropped
// (nothing is queued). Attribution events go to the attribution SDK unless
// it is stopped. Failures of either service, reported or thrown, are written
// to the error log and never reach the caller.
//
//   AnalyticsLogger::LogEvent(GameConstants::StartGameEvent,
//                             {{std::string(GameConstants::MinigameIndexParam), logName}});

#include <initializer_list>
#include <span>
#include <string_view>

#include "device/analytics/analytics_service.h"
#include "device/attribution/attribution_sdk.h"

namespace frame {

class AnalyticsLogger {
 public:
  // Set by the analytics start-up once the service's dependency check has
  // reported it available.
  static bool ServiceInitialized() { return initialized_; }
  static void SetServiceInitialized(bool initialized) { initialized_ = initialized; }

  // By name alone.
  static void LogEvent(std::string_view name);
  // With parameters, in order; an empty list is passed on as it is.
  static void LogEvent(std::string_view name,
                       std::span<const device::AnalyticsParameter> parameters);
  static void LogEvent(std::string_view name,
                       std::initializer_list<device::AnalyticsParameter> parameters);

  // Without values, the event is sent with an empty dictionary.
  static void SendAttributionEvent(std::string_view name);
  static void SendAttributionEvent(std::string_view name, const device::AttributionValues& values);
  // Advertisement revenue to the attribution SDK, unless it is stopped.
  static void SendAdRevenue(const device::AdRevenueReport& report);

 private:
  static inline bool initialized_ = false;
};

}  // namespace frame
