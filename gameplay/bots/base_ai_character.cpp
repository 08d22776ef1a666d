/*
 * Derives the climb speed from base, bonus and multiplier, and turns a requested direction into a
 * unit vector, a velocity and an animator speed. SetClimbBonus rebuilds the climb speed from its
 * parts, while SetGlobalMultiplier normally rescales the current value, so the two share
 * climbBonus_ and m_currentGlobalMultiplier.
 */
#include "gameplay/bots/base_ai_character.h"

#include <glm/glm.hpp>

#include "gameplay/bots/bot_animator_params.h"

namespace gameplay {

void BaseAICharacter::SetClimbBonus(float bonus) {
  climbBonus_ = bonus;
  m_climbSpeed = (m_baseClimbSpeed + bonus) * m_currentGlobalMultiplier;
}

void BaseAICharacter::SetGlobalMultiplier(float multiplier) {
  if (m_currentGlobalMultiplier == 0.0f) {
    // Nothing is left to scale: start again from the base and the bonus.
    m_climbSpeed = (m_baseClimbSpeed + climbBonus_) * multiplier;
  } else {
    // Dividing out the old multiplier keeps whatever was written straight to m_climbSpeed: 12 at
    // multiplier 1 becomes 18 at 1.5, then 18 * 2 / 1.5 = 24 at 2.
    m_climbSpeed = m_climbSpeed * multiplier / m_currentGlobalMultiplier;
  }
  m_currentGlobalMultiplier = multiplier;
}

void BaseAICharacter::OnCreate() { homePosition_ = transform().position(); }

void BaseAICharacter::SetMoveDirection(const engine::Vec3& direction, float speed) {
  const float length = glm::length(direction);
  // The length test also keeps a zero vector from being divided by zero.
  moveDirection_ = length <= kMinDirectionLength ? engine::Vec3(0.0f) : direction / length;
  const float planarSqr = direction.x * direction.x + direction.z * direction.z;
  if (engine::Animator* anim = m_anim.Get()) {
    // The test uses the direction as given, not normalised: (0.3, 0, 0) has a squared length of
    // 0.09 and shows standing, though velocity_ still gets the full speed.
    anim->SetFloat(BotAnimatorParams::Speed, planarSqr > kWalkInputSqr ? m_moveSpeed : 0.0f);
  }
  velocity_ = moveDirection_ * speed;
}

void BaseAICharacter::SetHomePosition(const engine::Vec3& position) {
  homePosition_ = position;
  transform().SetPosition(position);
}

}  // namespace gameplay
