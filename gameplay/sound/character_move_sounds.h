#pragma once
// The player's footsteps and jump sound through the audio service: the
// footstep loop plays while the character walks on stable ground (planar
// base velocity squared above 0.001) and is switched only when that
// changes; every jump of the normal movement plays the jump sound.
//
// Set m_motor and m_movement before the component awakes (the jump sound is
// subscribed then).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "template/states/normal_movement_state.h"

namespace gameplay {

class CharacterMoveSounds : public engine::Component {
 public:
  static constexpr float kWalkSpeedSqr = 0.001f;

  void Awake() override;
  void Update() override;
  // The footstep loop is off with the character gone.
  void OnDestroy() override;

  bool walking() const { return walking_; }

  engine::Ref<engine::CharacterMotor> m_motor;
  engine::Ref<tmpl::NormalMovementState> m_movement;

 private:
  void SetWalking(bool walking);

  bool walking_ = false;
  engine::ScopedConnection jump_;
};

}  // namespace gameplay
