/*
 * Switches the motor and capsule off for the time spent dead and counts up to the respawn event.
 */
#include "template/states/death_state.h"

#include "engine/physics/primitive_colliders.h"

namespace tmpl {

void DeathState::SetMotorAndCapsuleEnabled(bool enabled) {
  engine::CharacterMotor* m = motor();
  if (!m) return;
  // Zeroed on both entry and exit, so no old speed carries over into the next state.
  m->SetBaseVelocity(engine::Vec3(0.0f));
  m->SetEnabled(enabled);
  if (engine::CapsuleCollider* capsule = m->capsule()) capsule->SetEnabled(enabled);
}

void DeathState::OnEnter() {
  CharacterState::OnEnter();
  SetMotorAndCapsuleEnabled(false);
  elapsed_ = 0.0f;
}

void DeathState::OnUpdate(float dt) {
  elapsed_ += dt;
  if (elapsed_ >= m_respawnTime) OnDeathStateComplete.Raise();
}

void DeathState::OnExit() {
  SetMotorAndCapsuleEnabled(true);
}

}  // namespace tmpl
