#pragma once
// On a character: while its motor stands on a collider carrying a
// ConveyorSurface, the belt's push is added to the normal movement every
// physics step.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "template/states/normal_movement_state.h"

namespace gameplay {

class ConveyorReceive : public engine::Component {
 public:
  // Found on the same object when not set.
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<tmpl::NormalMovementState> _movement;

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace gameplay
