/*
 * Switches a character between motor-driven movement and loose physics bodies. SetRagdoll flips
 * the motor, animator, bodies and colliders together, and OnEnter and OnExit call it with opposite
 * values. OnUpdate does not leave the state itself: it clears IsRagdolled, and OnExit clears it
 * again for exits that come before the timer ends.
 */
#include "brainrot/slap/ragdoll_state.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/motor/character_motor.h"

namespace brainrot {

std::vector<engine::Rigidbody*> RagdollState::Bodies() const {
  std::vector<engine::Rigidbody*> out;
  for (const engine::Ref<engine::Rigidbody>& b : m_ragdollRigidbodies) {
    if (engine::Rigidbody* body = b.Get()) out.push_back(body);
  }
  // A list whose references are all dead counts as empty and also falls back.
  if (out.empty()) {
    if (const engine::Ragdoll* ragdoll = m_ragdoll.Get()) out = ragdoll->bodies();
  }
  return out;
}

void RagdollState::SetRagdoll(bool on) {
  if (engine::CharacterMotor* m = motor()) {
    m->SetBaseVelocity(engine::Vec3(0.0f));
    m->SetEnabled(!on);
  }
  if (engine::Animator* anim = m_blackboard.Animator.Get()) anim->SetEnabled(!on);
  for (engine::Rigidbody* body : Bodies()) body->SetKinematic(!on);
  for (const engine::Ref<engine::Collider>& c : m_ragdollCollider) {
    if (engine::Collider* collider = c.Get()) collider->SetEnabled(on);
  }
}

void RagdollState::OnEnter() {
  tmpl::CharacterState::OnEnter();
  OnRagdollChanged.Raise(true);
  m_ragdollTimer = 0.0f;
  SetRagdoll(true);
  const std::vector<engine::Rigidbody*> bodies = Bodies();
  // Must follow SetRagdoll(true), because a kinematic body does not respond to forces.
  if (!bodies.empty()) bodies.front()->AddForce(m_launchForce, engine::ForceMode::Impulse);
}

void RagdollState::OnUpdate(float deltaTime) {
  m_ragdollTimer += deltaTime;
  if (m_ragdollTimer >= RagdollDuration) {
    IsRagdolled = false;
    m_ragdollTimer = 0.0f;
  }
}

void RagdollState::OnExit() {
  // Moved before the motor is enabled again, so it resumes from here and not from where it was
  // switched off.
  if (engine::CharacterMotor* m = motor()) m->SetPosition(gameObject().transform().position());
  SetRagdoll(false);
  IsRagdolled = false;
  OnRagdollChanged.Raise(false);
}

}  // namespace brainrot
