// The device configuration file: any bytes give a configuration.
#include "device/config/device_config_loader.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (hub_fuzz::QuietLogs(), true);
  (void)quiet;
  device::ParseDeviceConfig(hub_fuzz::AsText(data, size), "device_config.json",
                            hub_fuzz::ScratchDir());
  return 0;
}
