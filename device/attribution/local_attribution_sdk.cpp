#include "device/attribution/local_attribution_sdk.h"

#include "engine/core/log.h"

namespace device {

void LocalAttributionSdk::SendEvent(std::string_view name, const AttributionValues& values) {
  if (settings_.stopped) return;
  events_.push_back({std::string(name), values});
  engine::Log::Debug("Attribution", "event {} ({} values)", name, values.size());
}

void LocalAttributionSdk::LogAdRevenue(const AdRevenueReport& report) {
  if (settings_.stopped) return;
  revenues_.push_back(report);
  engine::Log::Debug("Attribution", "revenue {} {} from {} via {}", report.amount, report.currency,
                     report.monetizationNetwork, ToString(report.mediationNetwork));
}

}  // namespace device
