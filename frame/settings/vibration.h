#pragma once
// Device vibration, used only while the player's vibration setting is on.

#include <cstdint>

namespace frame {

class Vibration {
 public:
  // Asks the device to vibrate for that long when the setting is on (all
  // callers pass 50 ms).
  static void Vibrate(std::int64_t milliseconds);
};

}  // namespace frame
