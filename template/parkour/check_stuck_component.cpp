/*
 * Samples the motor's position once per interval and adds up the slow intervals in a row until
 * they reach the limit.
 */
#include "template/parkour/check_stuck_component.h"

#include "engine/core/transform.h"

namespace tmpl {

CheckStuckComponent::CheckStuckComponent(engine::CharacterMotor* motor, float interval,
                                         float minDistance, float timeToDie)
    : checkInterval(interval),
      minDistancePerSecond(minDistance),
      stuckTimeToDie(timeToDie),
      Motor(motor) {
  // Runs after Motor is set, since the reset reads the starting position through it.
  ResetCheck();
}

engine::Vec3 CheckStuckComponent::Position() const {
  engine::CharacterMotor* m = Motor.Get();
  return m ? m->transientPosition() : engine::Vec3(0.0f);
}

void CheckStuckComponent::ResetCheck() {
  intervalTimer_ = 0.0f;
  stuckTime_ = 0.0f;
  lastPosition_ = Position();
}

bool CheckStuckComponent::IsStuck(float deltaTime) {
  engine::CharacterMotor* m = Motor.Get();
  if (!m) return false;
  // A switched-off motor (a hidden, dead player) keeps the velocity of its
  // last step but tries nothing: the check starts again when it is back.
  if (!m->isActiveAndEnabled()) {
    ResetCheck();
    return false;
  }
  intervalTimer_ += deltaTime;
  if (intervalTimer_ < checkInterval) return false;
  intervalTimer_ = 0.0f;
  const engine::Vec3 position = Position();
  engine::Vec3 moved = position - lastPosition_;
  if (IgnoreY) moved.y = 0.0f;
  lastPosition_ = position;
  const engine::Vec3 v = m->velocity();
  // 0.04 is 0.2 squared, so a character at a speed of 0.2 or less counts as standing still, not
  // stuck.
  if (glm::length(moved) < minDistancePerSecond && glm::dot(v, v) > 0.04f) {
    // With an interval of 1 and a limit of 3, the third slow interval in a row returns true; one
    // good interval in between starts the sum again from zero.
    stuckTime_ += checkInterval;
    if (stuckTime_ >= stuckTimeToDie) {
      stuckTime_ = 0.0f;
      return true;
    }
    return false;
  }
  stuckTime_ = 0.0f;
  return false;
}

}  // namespace tmpl
