#pragma once
// Remote configuration served from a local JSON object that stands for the
// server (a file named in the settings, or values set by a test). Each fetch
// reads the server afresh after the configured latency; the configured result
// or a missing internet connection makes it fail.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

#include "device/config/device_settings.h"
#include "device/core/device_scheduler.h"
#include "device/core/lifetime.h"
#include "device/remote_config/remote_config_service.h"

namespace device {

class LocalRemoteConfig final : public RemoteConfigService {
 public:
  LocalRemoteConfig(DeviceScheduler& scheduler, RemoteConfigSettings settings,
                    std::function<bool()> isOnline);

  void Fetch(double cacheExpirationSeconds, FetchCallback done) override;
  FetchStatus LastFetchStatus() const override { return lastStatus_; }
  void Activate(ActivateCallback done) override;
  const ValueMap& AllValues() const override { return active_; }

  RemoteConfigSettings& Settings() { return settings_; }
  // Server values given in code (an object of key to value); they take the
  // place of the server file until cleared with std::nullopt.
  void SetServerValues(std::optional<nlohmann::json> values) { serverValues_ = std::move(values); }
  int FetchCount() const { return fetchCount_; }

 private:
  void CompleteFetch(double cacheExpirationSeconds, const FetchCallback& done);
  std::optional<ValueMap> ReadServer() const;

  DeviceScheduler& scheduler_;
  RemoteConfigSettings settings_;
  std::function<bool()> isOnline_;
  std::optional<nlohmann::json> serverValues_;
  FetchStatus lastStatus_ = FetchStatus::NoFetchYet;
  std::optional<ValueMap> fetched_;  // waiting for activation
  ValueMap lastFetched_;             // served again while the cache is fresh
  std::optional<double> lastSuccessTime_;
  ValueMap active_;
  int fetchCount_ = 0;
  Lifetime lifetime_;
};

}  // namespace device
