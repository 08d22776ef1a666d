#pragma once
// The mobile analytics service the game logs its events to. Before logging,
// the game runs the dependency check once and logs only when it reports the
// service available.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "device/config/device_settings.h"
#include "device/core/device_error.h"

namespace device {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

class AnalyticsService {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~AnalyticsService() = default;

  // Asynchronous; the callback runs on the main thread.
  virtual void CheckDependencies(DependencyCallback done) = 0;

  // Log an event by name alone, or with parameters (possibly none). Returns
  // the failure when the event could not be logged.
  virtual std::optional<DeviceError> LogEvent(std::string_view name) = 0;
  virtual std::optional<DeviceError> LogEvent(std::string_view name,
                                              std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace device
