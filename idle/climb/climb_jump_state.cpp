/*
 * Launches the player with one upward push, then turns and accelerates it along a direction fixed
 * on entry.
 */
#include "idle/climb/climb_jump_state.h"

#include <cmath>

#include "frame/audio/audio_manager.h"

namespace idle {

using engine::Vec3;

void ClimbJumpState::OnEnter() {
  CharacterState::OnEnter();
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayJumpSound();
  engine::CharacterMotor* m = motor();
  if (!m) return;
  // Stored once, because ComputeRotation turns the character's forward and a later reading would
  // reverse it again.
  jumpDirection_ = -m->characterForward();
  m->SetBaseVelocity(m->characterUp() * m_jumpUpSpeed);
  SetAnimatorBool(GroundedParameter, false);
}

void ClimbJumpState::ComputeRotation(engine::Quat& rotation, float dt) {
  engine::CharacterMotor& m = *motor();
  // Exponential easing makes the turn independent of step length: 15 * 0.02 s gives t of about
  // 0.26.
  const float t = 1.0f - std::exp(-m_turnSpeed * dt);
  Vec3 forward = engine::Slerp(m.characterForward(), jumpDirection_, t);
  if (glm::length(forward) < 1e-5f) return;  // no direction to look along
  forward = glm::normalize(forward);
  rotation = engine::LookRotation(forward, m.characterUp());
}

void ClimbJumpState::ComputeVelocity(Vec3& velocity, float dt) {
  const Vec3 up = motor()->characterUp();
  // Both terms are accelerations: after 0.5 s the outward speed is 5 and the vertical one 3 - 15 =
  // -12.
  velocity += (-up * m_fallSpeed + jumpDirection_ * m_jumpOutSpeed) * dt;
}

}  // namespace idle
