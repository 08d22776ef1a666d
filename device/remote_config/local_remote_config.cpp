/*
 * Moves values through three stages: a completed fetch puts them in fetched_, Activate moves them
 * to active_, and readers see active_ alone. lastFetched_ keeps a further copy, from which a fetch
 * within the cache time is answered. Both operations finish in scheduler callbacks, which read the
 * settings at that moment, so a change made while one is waiting still counts.
 */
#include "device/remote_config/local_remote_config.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"

namespace device {
namespace {

// A server value as the service keeps it: text. Numbers and booleans take
// their JSON spelling; objects and arrays their JSON text.
std::optional<std::string> ToText(const nlohmann::json& v) {
  // Taken before dump, which would put quotes around a string. The text abc stays abc, while 1.5
  // and true become "1.5" and "true".
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return std::nullopt;
  return v.dump();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(DeviceScheduler& scheduler, RemoteConfigSettings settings,
                                     std::function<bool()> isOnline)
    : scheduler_(scheduler), settings_(std::move(settings)), isOnline_(std::move(isOnline)) {}

void LocalRemoteConfig::Fetch(double cacheExpirationSeconds, FetchCallback done) {
  ++fetchCount_;
  lastStatus_ = FetchStatus::Pending;
  // The status stays Pending and done is not called, though the attempt has been counted.
  if (settings_.fetchResult == FetchResult::Never) return;  // the task never completes
  scheduler_.Schedule(settings_.fetchSeconds,
                      lifetime_.Guard([this, cacheExpirationSeconds, done = std::move(done)] {
                        CompleteFetch(cacheExpirationSeconds, done);
                      }));
}

void LocalRemoteConfig::CompleteFetch(double cacheExpirationSeconds, const FetchCallback& done) {
  auto finish = [&](TaskOutcome outcome) {
    // Set before the callback runs, so that done already reads the new outcome from
    // LastFetchStatus.
    lastStatus_ = outcome == TaskOutcome::Completed ? FetchStatus::Success : FetchStatus::Failure;
    if (done) done(outcome);
  };
  // After a success at 100 s with an expiration of 60, a fetch completing at 159 s is fresh and
  // one at 160 s is not. An expiration of 0 is never fresh. This comes before the failure and
  // connection checks, so a fresh cache succeeds offline too.
  bool cacheFresh =
      lastSuccessTime_ && scheduler_.Now() - *lastSuccessTime_ < cacheExpirationSeconds;
  if (cacheFresh) {
    fetched_ = lastFetched_;
    return finish(TaskOutcome::Completed);
  }
  if (settings_.fetchResult == FetchResult::Failure) {
    engine::Log::Info("RemoteConfig", "fetch failed (configured)");
    return finish(TaskOutcome::Failed);
  }
  // An empty isOnline_ counts as being online.
  if (isOnline_ && !isOnline_()) {
    engine::Log::Info("RemoteConfig", "fetch failed: no internet connection");
    return finish(TaskOutcome::Failed);
  }
  std::optional<ValueMap> values = ReadServer();
  // A failed read leaves the cache, its time and any values waiting for activation as they were.
  if (!values) return finish(TaskOutcome::Failed);
  lastFetched_ = *values;
  fetched_ = std::move(values);
  lastSuccessTime_ = scheduler_.Now();
  finish(TaskOutcome::Completed);
}

std::optional<RemoteConfigService::ValueMap> LocalRemoteConfig::ReadServer() const {
  // With neither values set in code nor a server file, the empty object stands, and the fetch
  // succeeds with no values.
  nlohmann::json server = nlohmann::json::object();
  if (serverValues_) {
    server = *serverValues_;
  } else if (!settings_.serverFile.empty()) {
    std::ifstream in(settings_.serverFile, std::ios::binary);
    if (!in) {
      engine::Log::Error("RemoteConfig", "{}: cannot read the server file; fetch failed",
                         settings_.serverFile);
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
      server = nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
      engine::Log::Error("RemoteConfig", "{}: {}; fetch failed", settings_.serverFile, e.what());
      return std::nullopt;
    }
  }
  if (!server.is_object()) {
    engine::Log::Error("RemoteConfig",
                       "server values must be a JSON object of key to value, got "
                       "{}; fetch failed",
                       server.type_name());
    return std::nullopt;
  }
  ValueMap values;
  for (const auto& [key, v] : server.items()) {
    std::optional<std::string> text = ToText(v);
    if (!text) {
      engine::Log::Warning("RemoteConfig", "server value \"{}\" is null; left out", key);
      continue;
    }
    values.emplace(key, RemoteConfigValue(key, *text, ValueSource::Remote));
  }
  return values;
}

void LocalRemoteConfig::Activate(ActivateCallback done) {
  scheduler_.Schedule(settings_.activateSeconds, lifetime_.Guard([this, done = std::move(done)] {
    if (settings_.activateFails) {
      engine::Log::Info("RemoteConfig", "activation failed (configured)");
      if (done) done(TaskOutcome::Failed, false);
      return;
    }
    // Compared before the move below empties fetched_. Values equal to the active ones, or no
    // fetch since the last activation, complete with changed false.
    bool changed = fetched_ && *fetched_ != active_;
    if (fetched_) active_ = std::move(*fetched_);
    // A moved-from optional still holds a value; without the reset, a second Activate would
    // replace the active values with that leftover map.
    fetched_.reset();
    if (done) done(TaskOutcome::Completed, changed);
  }));
}

}  // namespace device
