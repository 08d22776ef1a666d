#pragma once
// A speed boost of fixed deltas on a character's normal movement: speed
// coils, rewarded speed buttons, timed boosts. ApplyBoost adds m_speedDelta
// to the maximum speeds and m_accelerationDelta to the movement sharpness
// and air acceleration; RemoveBoost takes exactly that back from the state
// it was applied to, whatever else changed the numbers in between. The
// boost is on or off: applying it twice adds it once, removing it when it
// is off changes nothing.

#include "engine/core/object.h"
#include "template/states/normal_movement_state.h"

namespace tmpl {

struct AddSpeed {
  engine::Ref<NormalMovementState> m_normalMovement;
  float m_speedDelta = 5.0f;
  float m_accelerationDelta = 5.0f;

  void ApplyBoost();
  void RemoveBoost();
  bool applied() const { return applied_; }

 private:
  bool applied_ = false;
  engine::Ref<NormalMovementState> appliedTo_;
  float appliedSpeed_ = 0.0f;
  float appliedAcceleration_ = 0.0f;
};

}  // namespace tmpl
