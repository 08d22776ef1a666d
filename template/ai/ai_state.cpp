/*
 * Turns a behaviour's wishes into values in the input holder of its brain. Initialize must run
 * first, because the brain and the motor are reached through the fields it fills; without them
 * steering and jumping do nothing and MoveTo returns false.
 */
#include "template/ai/ai_state.h"

#include <cmath>

#include "engine/motor/character_motor.h"

namespace tmpl {

void AIState::Initialize(CharacterBrain* brain, const CubraStateBlackboard& blackboard) {
  m_brain = engine::Ref<CharacterBrain>(brain);
  m_blackboard = blackboard;
}

CharacterInputHolder* AIState::input() const {
  CharacterBrain* brain = m_brain.Get();
  return brain ? brain->Input().get() : nullptr;
}

void AIState::SetMoveDirection(const engine::Vec3& direction) {
  CharacterInputHolder* in = input();
  if (!in) return;
  engine::Vec3 planar(direction.x, 0.0f, direction.z);
  const float length = glm::length(planar);
  // The direction (3, 7, 4) becomes (0.6, 0, 0.8); the length check avoids dividing by zero.
  in->MoveInput = length <= 1e-5f ? engine::Vec3(0.0f) : planar / length;
  m_brain->UpdateInputs();
}

bool AIState::MoveTo(const engine::Vec3& target, float horizontalRange, float verticalRange) {
  engine::CharacterMotor* m = motor();
  if (!m) return false;
  const engine::Vec3 position = m->transientPosition();
  const AIStateUtils::Distances d = AIStateUtils::GetDistances(position, target);
  // Both limits must hold: with ranges 1 and 5, a target 0.5 away but 6 higher is not reached yet.
  if (d.horizontal <= horizontalRange && d.vertical <= verticalRange) return true;
  SetMoveDirection(target - position);
  return false;
}

void AIState::UpdateJump() {
  CharacterInputHolder* in = input();
  engine::CharacterMotor* m = motor();
  if (!in || !m) return;
  // Cleared on each call, so an earlier jump request does not outlast the wall or ledge that
  // caused it.
  in->JumpPressed = false;
  const engine::CharacterGroundingReport& ground = m->groundingStatus();
  if ((m->walled() && ground.foundAnyGround) || ground.ledgeDetected) in->JumpPressed = true;
}

AIStateUtils::Distances AIStateUtils::GetDistances(const engine::Vec3& a, const engine::Vec3& b) {
  return {glm::length(engine::Vec2(a.x - b.x, a.z - b.z)), std::fabs(a.y - b.y)};
}

}  // namespace tmpl
