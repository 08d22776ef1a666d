#pragma once
// On a character: a jump pad's launch. The normal movement's jump and air
// speeds are multiplied for one jump and restored once the character has
// left the ground and found it again. The speeds to multiply (and to
// restore) are read at each launch, not when the receiver was made, so a
// jump buff active at take-off is kept through the launch and after it. A
// second pad hit mid-air first restores those speeds, so multipliers never
// compound.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/motor/character_motor.h"
#include "template/states/normal_movement_state.h"

namespace gameplay {

class JumpForceReceive : public engine::Component {
 public:
  // Found on the same object when not set.
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<tmpl::NormalMovementState> movement;

  void Awake() override;
  void Launch(float multiplier);
  bool launching() const { return launching_; }
  // The speeds the running launch restores (those of the last launch).
  float baseAirSpeed() const { return baseAirSpeed_; }
  float baseJumpupSpeed() const { return baseJumpupSpeed_; }

 private:
  engine::Routine RunLaunch();
  void Restore();

  float baseAirSpeed_ = 0.0f;
  float baseJumpupSpeed_ = 0.0f;
  bool launching_ = false;
  engine::RoutineHandle launch_;
};

}  // namespace gameplay
