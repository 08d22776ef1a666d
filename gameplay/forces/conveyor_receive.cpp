/*
 * Looks up, each physics step, the collider the motor reports as ground and feeds the push of its
 * belt into the normal movement; any ground counts, stable or not.
 */
#include "gameplay/forces/conveyor_receive.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "gameplay/forces/force_markers.h"

namespace gameplay {

void ConveyorReceive::Awake() {
  if (!motor) motor = gameObject().GetComponent<engine::CharacterMotor>();
  if (!_movement) _movement = gameObject().GetComponent<tmpl::NormalMovementState>();
}

void ConveyorReceive::FixedUpdate() {
  engine::CharacterMotor* m = motor.Get();
  tmpl::NormalMovementState* movement = _movement.Get();
  if (!m || !movement) return;
  const engine::CharacterGroundingReport& ground = m->groundingStatus();
  if (!ground.foundAnyGround) return;
  engine::Collider* collider = ground.groundCollider.Get();
  if (!collider) return;
  if (auto* belt = collider->gameObject().GetComponent<ConveyorSurface>()) {
    // Scaled by the step: a 3 m/s push at 0.02 s adds 0.06 m/s each time.
    movement->AddVelocity(belt->Push() * engine::Time::fixedDeltaTime());
  }
}

}  // namespace gameplay
