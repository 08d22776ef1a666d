/*
 * Accelerates the player downward from its entry speed and announces the fall's start and landing
 * through events and animator flags.
 */
#include "idle/climb/climb_fall_state.h"

namespace idle {

void ClimbFallState::OnGroundHit(engine::Collider& collider, const engine::Vec3& hitNormal,
                                 const engine::Vec3& hitPoint,
                                 const engine::HitStabilityReport& report) {
  CharacterState::OnGroundHit(collider, hitNormal, hitPoint, report);
  SetAnimatorBool(GroundedParameter, true);
  if (HitGround) return;  // this landing was announced already
  HitGround = true;
  OnGroundHitEvent.Raise();
}

void ClimbFallState::OnEnter() {
  CharacterState::OnEnter();
  // Cleared on entry, not on exit, since the transition out reads it.
  HitGround = false;
  SetAnimatorBool(IsFallingParameter, true);
  if (engine::CharacterMotor* m = motor()) {
    // With up (0, 1, 0), a base velocity of (3, -12, 1) becomes (0, -12, 0).
    m->SetBaseVelocity(m->characterUp() * m->baseVelocity().y);
  }
  OnStateEnterEvent.Raise();
  m_onStateChanged.Raise(true);
}

void ClimbFallState::ComputeVelocity(engine::Vec3& velocity, float dt) {
  // At 50, a step of 0.02 s adds 1 unit per second downward.
  velocity += -motor()->characterUp() * m_fallSpeed * dt;
}

void ClimbFallState::OnExit() {
  SetAnimatorBool(IsFallingParameter, false);
  m_onStateChanged.Raise(false);
}

}  // namespace idle
