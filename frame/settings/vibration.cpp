#include "frame/settings/vibration.h"

#include <algorithm>
#include <limits>

#include "device/device_services.h"
#include "frame/settings/game_settings.h"

namespace frame {

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (!GameSettings::VibrationOn) return;
  // The device service is looked up at each call: tests and the hub may
  // replace it while the game runs.
  const auto ms =
      static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
  device::DeviceServices::System().Vibrate(ms);
}

}  // namespace frame
