/*
 * Switches a racer's body off on entering the dead state and on again on leaving it, telling
 * OnDeadChanged listeners after the switch.
 */
#include "template/parkour/parkour_death_state.h"

#include "engine/physics/primitive_colliders.h"

namespace tmpl {

void ParkourDeathState::SetAlive(bool alive) {
  if (engine::CharacterMotor* m = motor()) {
    m->SetEnabled(alive);
    // Done on leaving too, so the racer starts again from rest.
    m->SetBaseVelocity(engine::Vec3(0.0f));
    if (engine::CapsuleCollider* capsule = m->capsule()) capsule->SetEnabled(alive);
  }
  SetAnimatorBool(kDeadAnimatorParameter, !alive);
}

void ParkourDeathState::OnEnter() {
  CharacterState::OnEnter();
  SetAlive(false);
  OnDeadChanged.Raise(true);
}

void ParkourDeathState::OnExit() {
  SetAlive(true);
  OnDeadChanged.Raise(false);
}

}  // namespace tmpl
