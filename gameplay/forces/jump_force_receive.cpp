/*
 * Launches a character by raising its jump and air speeds, replacing its upward velocity, and
 * starting a routine that puts the speeds back after landing. Launch and the routine share the
 * saved speeds and the launching flag, which makes Restore do nothing when no launch is active.
 */
#include "gameplay/forces/jump_force_receive.h"

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace gameplay {

namespace {
constexpr float kUngroundTime = 0.1f;  // s
}  // namespace

void JumpForceReceive::Awake() {
  if (!motor) motor = gameObject().GetComponent<engine::CharacterMotor>();
  if (!movement) movement = gameObject().GetComponent<tmpl::NormalMovementState>();
  if (tmpl::NormalMovementState* state = movement.Get()) {
    baseAirSpeed_ = state->MaxAirMoveSpeed;
    baseJumpupSpeed_ = state->JumpUpSpeed;
  }
}

void JumpForceReceive::Restore() {
  if (!launching_) return;
  launching_ = false;
  if (tmpl::NormalMovementState* state = movement.Get()) {
    state->MaxAirMoveSpeed = baseAirSpeed_;
    state->JumpUpSpeed = baseJumpupSpeed_;
  }
}

void JumpForceReceive::Launch(float multiplier) {
  engine::CharacterMotor* m = motor.Get();
  tmpl::NormalMovementState* state = movement.Get();
  if (!m || !state) return;
  if (launching_) {
    // The old routine must stop first, or its landing would end the new launch. Restoring before
    // the speeds are read again keeps an air speed of 10 at 17.5 under two 1.75 pads.
    StopRoutine(launch_);
    Restore();
  }
  baseAirSpeed_ = state->MaxAirMoveSpeed;
  baseJumpupSpeed_ = state->JumpUpSpeed;
  state->MaxAirMoveSpeed = multiplier * baseAirSpeed_;
  state->JumpUpSpeed = multiplier * baseJumpupSpeed_;
  launching_ = true;
  m->ForceUnground(kUngroundTime);
  const glm::vec3 up = m->characterUp();
  const glm::vec3 v = m->velocity();
  // Removes the velocity along up before adding the jump speed, so a falling character launches as
  // fast as a standing one.
  m->SetBaseVelocity(v - up * glm::dot(v, up) + up * state->JumpUpSpeed);
  launch_ = StartRoutine(RunLaunch());
}

engine::Routine JumpForceReceive::RunLaunch() {
  // Ground may still be reported just after take-off; without this wait the next one could end at
  // once. A lost motor ends both waits.
  co_await engine::WaitUntil{[this] {
    engine::CharacterMotor* m = motor.Get();
    return !m || !m->groundingStatus().foundAnyGround;
  }};
  co_await engine::WaitUntil{[this] {
    engine::CharacterMotor* m = motor.Get();
    return !m || m->groundingStatus().foundAnyGround;
  }};
  Restore();
}

}  // namespace gameplay
