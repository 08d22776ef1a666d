#pragma once
// Whoever climbs at a speed that wings and maps change: the climb player's
// stamina climb state, and later the punch controller and the slide climb.
// Wings report their climb bonus through it, the map controller its climb
// multiplier.

namespace idle {

class IClimbSpeedReceiver {
 public:
  virtual ~IClimbSpeedReceiver() = default;
  virtual void SetClimbBonus(float bonus) = 0;
  virtual void SetGlobalMultiplier(float multiplier) = 0;
};

}  // namespace idle
