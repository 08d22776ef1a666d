#pragma once
// Loads the device configuration file (format in docs/device.md). Bad input
// never stops the game: an unreadable or malformed file logs one error line
// and gives the defaults; a bad field logs one error line naming it and keeps
// that field's default.

#include <filesystem>
#include <string_view>

#include "device/config/device_settings.h"

namespace device {

// data/device/device_config.json of the source tree.
std::filesystem::path DefaultDeviceConfigPath();

// Relative file names inside the configuration (the remote-configuration
// server file) are taken relative to `baseDir`.
DeviceConfig ParseDeviceConfig(std::string_view jsonText, std::string_view sourceName,
                               const std::filesystem::path& baseDir);
DeviceConfig LoadDeviceConfig(const std::filesystem::path& path);

}  // namespace device
