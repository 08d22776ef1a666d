/*
 * Stands in for the phone by recording each vibration and opened screen, and answers from settings
 * that a script can change while running.
 */
#include "device/system/local_device_info.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace device {

void LocalDeviceInfo::Vibrate(int milliseconds) {
  vibrations_.push_back(milliseconds);
  engine::Log::Debug("Device", "vibrate {} ms", milliseconds);
}

std::string LocalDeviceInfo::AppVersion() const {
  return settings_.appVersion.empty() ? engine::Application::Version() : settings_.appVersion;
}

// Fixed when this source is compiled: defining NDEBUG makes it false, whatever the settings hold.
bool LocalDeviceInfo::IsDebugBuild() const {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void LocalDeviceInfo::OpenUrl(std::string_view url) {
  openedUrls_.emplace_back(url);
  engine::Log::Info("Device", "open address {}", url);
}

void LocalDeviceInfo::OpenWirelessSettings() {
  ++wirelessSettingsOpened_;
  engine::Log::Info("Device", "open the wireless settings");
}

void LocalDeviceInfo::SetInternetReachable(bool reachable) {
  // Setting the present value again returns early, so the log holds only real changes.
  if (settings_.internetReachable == reachable) return;
  settings_.internetReachable = reachable;
  engine::Log::Info("Device", "internet {}", reachable ? "reachable" : "lost");
}

}  // namespace device
