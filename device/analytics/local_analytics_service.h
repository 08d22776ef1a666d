#pragma once
// Analytics written to the user's data folder: one JSON line per event,
//   {"time":12.5,"event":"start_game","params":{"minigame_index":"dig"}}
// ("params" is absent for an event logged by name alone; "time" is the
// device clock in real seconds). Every logged event is also kept in memory.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "device/analytics/analytics_service.h"
#include "device/core/device_scheduler.h"
#include "device/core/lifetime.h"

namespace device {

struct LoggedAnalyticsEvent {
  std::string name;
  // Absent when logged by name alone.
  std::optional<std::vector<AnalyticsParameter>> parameters;
};

class LocalAnalyticsService final : public AnalyticsService {
 public:
  LocalAnalyticsService(DeviceScheduler& scheduler, AnalyticsSettings settings);

  void CheckDependencies(DependencyCallback done) override;
  std::optional<DeviceError> LogEvent(std::string_view name) override;
  std::optional<DeviceError> LogEvent(std::string_view name,
                                      std::span<const AnalyticsParameter> parameters) override;

  // Run-time knobs (a test may switch failures on and off).
  AnalyticsSettings& Settings() { return settings_; }
  const std::vector<LoggedAnalyticsEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // The file of this run, in the data folder of the moment of the first event.
  std::filesystem::path FilePath() const;

 private:
  std::optional<DeviceError> Record(LoggedAnalyticsEvent event);

  DeviceScheduler& scheduler_;
  AnalyticsSettings settings_;
  std::vector<LoggedAnalyticsEvent> events_;
  std::filesystem::path filePath_;
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, CloseFile> file_;
  Lifetime lifetime_;
};

}  // namespace device
