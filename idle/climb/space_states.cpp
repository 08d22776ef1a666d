/*
 * The three states pass the launch along through the motor's base velocity: the run sets it, and
 * the jump takes its direction from it. The stand then waits out a timer and moves the player as
 * it exits.
 */
#include "idle/climb/space_states.h"

#include "engine/core/log.h"

namespace idle {

using engine::Vec3;

namespace {
constexpr float kMinDirection = 1e-5f;

Vec3 DirectionOf(const Vec3& v) {
  // Normalising a zero vector would give NaN, so very short input becomes zero instead.
  return glm::length(v) < kMinDirection ? Vec3(0.0f) : glm::normalize(v);
}
}  // namespace

void SpaceRunState::SetRunDirection(const Vec3& direction) {
  m_runDir = DirectionOf(engine::Horizontal(direction));
}

void SpaceRunState::OnEnter() {
  CharacterState::OnEnter();
  if (engine::CharacterMotor* m = motor()) m->SetBaseVelocity(m_runDir * m_runSpeed);
  SetAnimatorBool(RunningParameter, true);
  SetAnimatorBool(GroundedParameter, true);
}

void SpaceRunState::OnExit() { SetAnimatorBool(RunningParameter, false); }

void SpaceJumpState::OnEnter() {
  CharacterState::OnEnter();
  upSpeed_ = m_jumpUpSpeed;
  if (engine::CharacterMotor* m = motor()) {
    // The run's speed is dropped and only its direction kept; with no run direction the jump goes
    // straight up.
    Vec3 velocity = DirectionOf(m->baseVelocity()) * kJumpSpeed;
    velocity.y = upSpeed_;
    m->SetBaseVelocity(velocity);
  }
  SetAnimatorBool(GroundedParameter, false);
  horizontalFlight_ = true;
  distance_ = 0.0f;
  m_onStateChanged.Raise(true);
}

void SpaceJumpState::ComputeVelocity(Vec3& velocity, float dt) {
  velocity += motor()->characterUp() * m_gravity * dt;
  if (!horizontalFlight_) return;
  distance_ += glm::length(engine::Horizontal(velocity)) * dt;
  // At 60 units per second the 15 units take 0.25 s. The check follows the step, so with dt 0.02
  // flight stops after 13 steps, at 15.6.
  if (distance_ >= kFlightDistance) {
    velocity.x = 0.0f;
    velocity.z = 0.0f;
    horizontalFlight_ = false;  // straight down from here
  }
}

void SpaceJumpState::OnExit() { m_onStateChanged.Raise(false); }

void SpaceStand::OnEnter() {
  CharacterState::OnEnter();
  elapsed_ = 0.0f;
  // Must be cleared on every entry, or a second stand would end at once on the first one's result.
  CanMove = false;
  SetAnimatorFloat(MoveSpeedParameter, 0.0f);
}

void SpaceStand::OnUpdate(float dt) {
  elapsed_ += dt;
  if (elapsed_ >= m_respawnTime) CanMove = true;
}

void SpaceStand::OnExit() {
  engine::CharacterMotor* m = motor();
  const engine::GameObject* point = m_respawnPoint.Get();
  if (!point) {
    engine::Log::Error(name(), "space stand without a respawn point; the player stays put");
    return;
  }
  if (m) m->SetPosition(point->transform().position(), true);
}

}  // namespace idle
