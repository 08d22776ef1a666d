#pragma once
// A climb that runs on stamina: the auto-climb switch, the event raised when
// the stamina runs out, and a rewarded stretch of unlimited stamina.

#include "engine/core/event.h"

namespace idle {

class IStaminaClimb {
 public:
  virtual ~IStaminaClimb() = default;
  // 1: an idle stick climbs on at full speed; 0: it hangs still.
  virtual void SetAutoClimb(int value) = 0;
  // Raised when the stamina of a climb runs out.
  virtual engine::Event<>& StaminaExhausted() = 0;
  virtual void GrantUnlimitedStamina() = 0;
  // The same event under the name the later games use.
  engine::Event<>& OnTired() { return StaminaExhausted(); }
};

// The later games' name for the same interface.
using IStaminaClimbState = IStaminaClimb;

}  // namespace idle
