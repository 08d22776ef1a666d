#pragma once
// Attribution kept in memory (for tests and the debug log).

#include <string>
#include <vector>

#include "device/attribution/attribution_sdk.h"
#include "device/config/device_settings.h"

namespace device {

struct AttributionEvent {
  std::string name;
  AttributionValues values;
};

class LocalAttributionSdk final : public AttributionSdk {
 public:
  explicit LocalAttributionSdk(AttributionSettings settings) : settings_(settings) {}

  bool IsStopped() const override { return settings_.stopped; }
  void SendEvent(std::string_view name, const AttributionValues& values) override;
  void LogAdRevenue(const AdRevenueReport& report) override;

  void SetStopped(bool stopped) { settings_.stopped = stopped; }
  const std::vector<AttributionEvent>& Events() const { return events_; }
  const std::vector<AdRevenueReport>& Revenues() const { return revenues_; }

 private:
  AttributionSettings settings_;
  std::vector<AttributionEvent> events_;
  std::vector<AdRevenueReport> revenues_;
};

}  // namespace device
