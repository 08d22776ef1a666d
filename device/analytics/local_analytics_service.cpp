#include "device/analytics/local_analytics_service.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace device {
namespace {

constexpr int kErrorLogFailed = 1;
constexpr int kErrorFileWrite = 2;

nlohmann::ordered_json ToJson(const LoggedAnalyticsEvent& event, double time) {
  nlohmann::ordered_json line;
  line["time"] = time;
  line["event"] = event.name;
  if (event.parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : *event.parameters) {
      std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    line["params"] = std::move(params);
  }
  return line;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(DeviceScheduler& scheduler, AnalyticsSettings settings)
    : scheduler_(scheduler), settings_(std::move(settings)) {}

void LocalAnalyticsService::CheckDependencies(DependencyCallback done) {
  scheduler_.Schedule(settings_.dependencyCheckSeconds,
                      lifetime_.Guard([this, done = std::move(done)] {
                        if (done) done(settings_.dependencyStatus);
                      }));
}

std::optional<DeviceError> LocalAnalyticsService::LogEvent(std::string_view name) {
  return Record({std::string(name), std::nullopt});
}

std::optional<DeviceError> LocalAnalyticsService::LogEvent(
    std::string_view name, std::span<const AnalyticsParameter> parameters) {
  return Record({std::string(name), std::vector(parameters.begin(), parameters.end())});
}

std::filesystem::path LocalAnalyticsService::FilePath() const {
  if (!filePath_.empty()) return filePath_;
  return std::filesystem::path(engine::Application::PersistentDataPath()) / settings_.fileName;
}

std::optional<DeviceError> LocalAnalyticsService::Record(LoggedAnalyticsEvent event) {
  if (settings_.logFails) {
    return DeviceError{kErrorLogFailed, "analytics rejected event \"" + event.name + "\""};
  }
  if (!file_) {
    filePath_ = FilePath();
    std::string error;
    file_.reset(engine::OpenRegularFile(filePath_, "a", error));
    if (!file_) {
      return DeviceError{kErrorFileWrite,
                         "cannot write analytics file " + filePath_.string() + ": " + error};
    }
  }
  // Unicode in names is kept; invalid UTF-8 is replaced instead of throwing.
  std::string line = ToJson(event, scheduler_.Now())
                         .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  line += '\n';
  const bool written = std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size();
  if (!written || std::fflush(file_.get()) != 0) {
    file_.reset();
    return DeviceError{kErrorFileWrite, "cannot write analytics file " + filePath_.string()};
  }
  line.pop_back();
  engine::Log::Debug("Analytics", "{}", line);
  events_.push_back(std::move(event));
  return std::nullopt;
}

}  // namespace device
