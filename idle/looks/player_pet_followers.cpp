/*
 * Moves the pets between idle and rotate points by reparenting them and tweening them to local
 * zero. Update decides each frame, from the motor and in climb mode the height, which set applies;
 * SetRotating passes on only changes, and Attach starts the tweens, kept by pet index.
 */
#include "idle/looks/player_pet_followers.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"

namespace idle {

void PlayerPetFollowers::Start() {
  tweens_.assign(m_currentPets.size(), {});
  // Called directly because rotating_ is already false, so SetRotating(false) would return without
  // attaching anything.
  Attach(m_idlePoints);
}

void PlayerPetFollowers::Attach(const std::vector<engine::Ref<engine::GameObject>>& points) {
  // The pet list is public and may have grown since Start; without this, tweens_[i] could run past
  // the end.
  if (tweens_.size() < m_currentPets.size()) tweens_.resize(m_currentPets.size());
  for (std::size_t i = 0; i < points.size() && i < m_currentPets.size(); ++i) {
    if (!m_currentPets[i] || !points[i]) continue;
    engine::Transform* pet = &m_currentPets[i]->transform();
    engine::Transform* point = &points[i]->transform();
    // Tweens from the last switch may still be running and would work against the new ones.
    tweens_[i].first.Kill();
    tweens_[i].second.Kill();
    pet->SetParent(point, true);
    // Under the new parent, local zero is the point itself, so the pet ends exactly on it.
    tweens_[i].first =
        engine::tween::LocalMove(*pet, glm::vec3(0.0f), kAttachSeconds).SetEase(engine::Ease::OutQuad);
    tweens_[i].second = engine::tween::LocalRotate(*pet, glm::vec3(0.0f), kAttachSeconds)
                            .SetEase(engine::Ease::OutQuad);
  }
}

void PlayerPetFollowers::SetRotating(bool on) {
  // Update calls this each frame; without the early return the tweens would be restarted every
  // time.
  if (on == rotating_) return;
  rotating_ = on;
  Attach(on ? m_rotatePoints : m_idlePoints);
}

void PlayerPetFollowers::Update() {
  const engine::CharacterMotor* motor = m_motor.Get();
  if (!motor) return;
  const glm::vec3 v = motor->velocity();
  if (isClimb) {
    // Standing on a high platform does not count as climbing, because the motor is grounded there.
    const bool high = transform().position().y > kClimbRotateHeight &&
                      !motor->groundingStatus().isStableOnGround;
    SetRotating(high);
    // While falling, v.y is negative: the pets stay at the rotate points but the controls stop
    // turning.
    if (rotating_ && v.y >= kClimbTurnSpeed) TurnControls();
  } else {
    const float speedSqr = v.x * v.x + v.z * v.z;
    // A horizontal speed of 0.3 gives 0.09 and stays idle; 0.4 gives 0.16 and rotates.
    SetRotating(speedSqr > kMoveSpeedSqr);
    if (rotating_) TurnControls();
  }
}

void PlayerPetFollowers::TurnControls() {
  const float degrees = m_rotationSpeed * engine::Time::deltaTime();
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
  for (auto& control : m_rotateControls) {
    if (control) control->transform().Rotate(turn, true);
  }
}

}  // namespace idle
