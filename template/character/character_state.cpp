/*
 * Gives movement states their common start: Initialize hands over the shared blackboard, then
 * OnEnter sets up the animator and takes over the motor's callbacks. Initialize has to come first,
 * because OnEnter skips whatever reference is still empty.
 */
#include "template/character/character_state.h"

#include "engine/core/game_object.h"

namespace tmpl {

void CharacterState::Initialize(const CubraStateBlackboard& blackboard) {
  m_blackboard = blackboard;
  Motor = blackboard.Motor;
  // Shares the brain's holder rather than copying its values, so later input writes are visible
  // here.
  Input = blackboard.InputHolder;
}

void CharacterState::OnEnter() {
  engine::Animator* animator = m_blackboard.Animator.Get();
  if (animator && m_stateAnimationController &&
      animator->runtimeAnimatorController() != m_stateAnimationController) {
    animator->SetRuntimeAnimatorController(m_stateAnimationController);
  }
  if (engine::CharacterMotor* m = Motor.Get()) m->SetController(this);
}

bool CharacterState::CanCollideWith(engine::Collider& collider) {
  for (const engine::Ref<engine::Collider>& ignored : IgnoredColliders) {
    // An empty reference yields null, which equals no real collider's address, so it ignores
    // nothing.
    if (ignored.Get() == &collider) return false;
  }
  return true;
}

void CharacterState::OnMovementHit(engine::Collider& collider, const engine::Vec3& hitNormal,
                                   const engine::Vec3& hitPoint,
                                   const engine::HitStabilityReport&) {
  OnWallHitEvent.Raise(collider, hitNormal, hitPoint);
}

void CharacterState::SetAnimatorBool(const std::string& name, bool value) const {
  if (engine::Animator* a = m_blackboard.Animator.Get()) a->SetBool(name, value);
}

void CharacterState::SetAnimatorFloat(const std::string& name, float value) const {
  if (engine::Animator* a = m_blackboard.Animator.Get()) a->SetFloat(name, value);
}

}  // namespace tmpl
