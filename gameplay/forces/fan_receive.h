#pragma once
// On a character: the wind zones it is inside push it every physics step,
// each by its own speed (overlapping zones add up). A zone pushes a
// character on stable ground when it affects the ground and one off the
// ground when it affects the air. A death clears the set, so a respawned
// character is not blown by the fan it died in.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "gameplay/forces/force_markers.h"
#include "template/states/normal_movement_state.h"

namespace gameplay {

class FanReceive : public engine::Component {
 public:
  // Found on the same object when not set.
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<tmpl::NormalMovementState> _movement;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The zones the character is inside (destroyed ones read as absent).
  const std::vector<engine::Ref<WindZone>>& zones() const { return zones_; }
  void ClearZones() { zones_.clear(); }

 private:
  std::vector<engine::Ref<WindZone>> zones_;
  engine::ScopedConnection onDeath_;
};

}  // namespace gameplay
