#pragma once
// The phone played locally. Reachability comes from the settings and can be
// switched at run time (tests, scripts); vibrations and opened screens are
// recorded and logged instead of happening.

#include <string>
#include <vector>

#include "device/config/device_settings.h"
#include "device/system/device_info.h"

namespace device {

class LocalDeviceInfo final : public DeviceInfo {
 public:
  explicit LocalDeviceInfo(SystemSettings settings) : settings_(std::move(settings)) {}

  bool IsInternetReachable() const override { return settings_.internetReachable; }
  void Vibrate(int milliseconds) override;
  // The configured version, else the engine's application version.
  std::string AppVersion() const override;
  std::string AppIdentifier() const override { return settings_.appIdentifier; }
  std::string ProductName() const override { return settings_.productName; }
  bool IsDebugBuild() const override;
  void OpenUrl(std::string_view url) override;
  void OpenWirelessSettings() override;

  void SetInternetReachable(bool reachable);
  const std::vector<int>& Vibrations() const { return vibrations_; }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  int WirelessSettingsOpened() const { return wirelessSettingsOpened_; }

 private:
  SystemSettings settings_;
  std::vector<int> vibrations_;
  std::vector<std::string> openedUrls_;
  int wirelessSettingsOpened_ = 0;
};

}  // namespace device
