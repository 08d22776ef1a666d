#pragma once
// The phone itself: internet reachability, vibration, the application's
// identity, and the system screens the game opens (a web address, the
// wireless settings).

#include <string>
#include <string_view>

namespace device {

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  virtual bool IsInternetReachable() const = 0;
  virtual void Vibrate(int milliseconds) = 0;

  virtual std::string AppVersion() const = 0;
  virtual std::string AppIdentifier() const = 0;
  virtual std::string ProductName() const = 0;
  virtual bool IsDebugBuild() const = 0;

  virtual void OpenUrl(std::string_view url) = 0;
  virtual void OpenWirelessSettings() = 0;
};

}  // namespace device
