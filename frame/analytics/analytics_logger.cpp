/*
 * Forwards events, attribution events and ad revenue to two device services and turns failures
 * into error-log lines. Every send passes through Guarded, which handles both a returned
 * DeviceError and an exception. The LogEvent overloads first check the shared initialized_ flag,
 * whereas the attribution and revenue calls ignore it and ask the SDK itself whether it is
 * stopped.
 */
#include "frame/analytics/analytics_logger.h"

#include <exception>
#include <optional>

#include "device/device_services.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"

namespace frame {

namespace {
// The flag is static and so outlives any single object; this entry registers the function that
// puts it back to false.
const engine::RunStaticsReset kRunReset{"AnalyticsLogger",
                                        [] { AnalyticsLogger::SetServiceInitialized(false); }};

constexpr const char* kContext = "AnalyticsLogger";

// Runs a call into a service and logs whatever failure it reports or throws.
template <typename Call>
void Guarded(std::string_view what, std::string_view name, Call&& call) {
  try {
    // An empty optional means the call succeeded; a filled one holds the error to log.
    if (const std::optional<device::DeviceError> error = call()) {
      engine::Log::Error(kContext, "{} \"{}\" failed: {}", what, name, error->FullText());
    }
  } catch (const std::exception& e) {
    engine::Log::Error(kContext, "{} \"{}\" threw: {}", what, name, e.what());
  } catch (...) {
    // An exception not derived from std::exception has no what(), so the line can name only the
    // operation and the event.
    engine::Log::Error(kContext, "{} \"{}\" threw an unknown exception", what, name);
  }
}

}  // namespace

void AnalyticsLogger::LogEvent(std::string_view name) {
  if (!initialized_) return;
  Guarded("event", name, [&] { return device::DeviceServices::Analytics().LogEvent(name); });
}

void AnalyticsLogger::LogEvent(std::string_view name,
                               std::span<const device::AnalyticsParameter> parameters) {
  if (!initialized_) return;
  Guarded("event", name,
          [&] { return device::DeviceServices::Analytics().LogEvent(name, parameters); });
}

void AnalyticsLogger::LogEvent(std::string_view name,
                               std::initializer_list<device::AnalyticsParameter> parameters) {
  // Building the span selects the span overload; passing the list itself would call this same
  // function again. The span only views the list, which is enough because it is used within this
  // call.
  LogEvent(name,
           std::span<const device::AnalyticsParameter>(parameters.begin(), parameters.size()));
}

void AnalyticsLogger::SendAttributionEvent(std::string_view name) {
  SendAttributionEvent(name, device::AttributionValues{});
}

void AnalyticsLogger::SendAttributionEvent(std::string_view name,
                                           const device::AttributionValues& values) {
  // The lambda returns an empty optional even when the SDK is stopped and nothing is sent, so only
  // an exception produces a log line here.
  Guarded("attribution event", name, [&]() -> std::optional<device::DeviceError> {
    device::AttributionSdk& sdk = device::DeviceServices::Attribution();
    if (!sdk.IsStopped()) sdk.SendEvent(name, values);
    return std::nullopt;
  });
}

void AnalyticsLogger::SendAdRevenue(const device::AdRevenueReport& report) {
  // A revenue report has no event name, so the network name identifies it in the log.
  Guarded("ad revenue", report.monetizationNetwork, [&]() -> std::optional<device::DeviceError> {
    device::AttributionSdk& sdk = device::DeviceServices::Attribution();
    if (!sdk.IsStopped()) sdk.LogAdRevenue(report);
    return std::nullopt;
  });
}

}  // namespace frame
