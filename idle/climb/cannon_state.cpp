/*
 * Holds the player at a muzzle, then carries it along an arc by setting the motor's position
 * directly instead of through velocity. ComputeRotation does the flight work: it advances the
 * clock, stores flightPoint_, turns the visual and tests arrival, while ComputeVelocity places the
 * motor on the stored point. The state clears CannonIn but does not set it, so that is left to its
 * user.
 */
#include "idle/climb/cannon_state.h"

#include "engine/core/log.h"
#include "frame/game_utils/game_utils.h"

namespace idle {

using engine::Vec3;

namespace {
constexpr float kMinDirection = 1e-5f;
}

Vec3 CannonState::MuzzlePosition() const {
  if (const engine::GameObject* muzzle = m_cannonPos.Get()) return muzzle->transform().position();
  const engine::CharacterMotor* m = motor();
  return m ? m->transientPosition() : Vec3(0.0f);
}

void CannonState::LookGraphicsAlong(const Vec3& direction) const {
  engine::GameObject* graphics = m_graphics.Get();
  if (!graphics || glm::length(direction) < kMinDirection) return;
  graphics->transform().SetRotation(engine::LookRotation(glm::normalize(direction)));
}

Vec3 CannonState::FlightPoint(float t) const {
  const engine::CharacterMotor* m = motor();
  const Vec3 up = m ? m->characterUp() : engine::Vec3Up;
  return frame::GameUtils::ParabolaPoint(MuzzlePosition(), m_destination, m_height, t, up);
}

void CannonState::OnEnter() {
  CharacterState::OnEnter();
  const engine::GameObject* muzzle = m_cannonPos.Get();
  if (!muzzle) engine::Log::Error(name(), "cannon entered without a muzzle; the player stays put");
  const Vec3 forward = muzzle ? muzzle->transform().forward() : Vec3(0.0f);
  if (engine::CharacterMotor* m = motor()) {
    // Stays off through the seat and the flight; OnExit turns it on again.
    m->SetSolveGrounding(false);
    m->SetPosition(MuzzlePosition(), true);
    m->SetBaseVelocity(Vec3(0.0f));
    // The character takes only the muzzle's heading, while the visual also tilts with it; a muzzle
    // pointing straight up has no heading and leaves the character's rotation alone.
    const Vec3 planar = engine::Horizontal(forward);
    if (glm::length(planar) >= kMinDirection) {
      m->SetRotation(engine::LookRotation(glm::normalize(planar), engine::Vec3Up), true);
    }
  }
  LookGraphicsAlong(forward);
  if (engine::Animator* a = m_blackboard.Animator.Get()) a->CrossFadeInFixedTime(kSeatedAnim, kFadeSeconds);
  IsShot = false;
  elapsed_ = 0.0f;
  flightPoint_ = MuzzlePosition();
  m_onStateChanged.Raise(true);
}

void CannonState::ComputeRotation(engine::Quat&, float dt) {
  if (!IsShot) {
    if (const engine::GameObject* muzzle = m_cannonPos.Get()) {
      LookGraphicsAlong(muzzle->transform().forward());
    }
    return;
  }
  elapsed_ += dt;
  // A flight time of 0 or less has no duration: straight to the end.
  const float t = m_moveTime > 0.0f ? elapsed_ / m_moveTime : 1.0f;
  // With m_moveTime 50, t is 0.5 when 25 seconds have passed since the shot.
  flightPoint_ = FlightPoint(t);
  if (const engine::CharacterMotor* m = motor()) {
    // The motor still stands on its previous point here, so the difference is the flight
    // direction.
    LookGraphicsAlong(flightPoint_ - m->transientPosition());
  }
  // Height is ignored: an offset of 3 by 4 units gives 25 and counts as arrived.
  const Vec3 toDestination = engine::Horizontal(flightPoint_ - m_destination);
  if (glm::dot(toDestination, toDestination) <= kArrivalDistanceSqr) CannonIn = false;
}

void CannonState::ComputeVelocity(Vec3&, float) {
  engine::CharacterMotor* m = motor();
  if (!m) return;
  m->SetPosition(IsShot ? flightPoint_ : MuzzlePosition(), true);
}

void CannonState::OnExit() {
  if (engine::CharacterMotor* m = motor()) m->SetSolveGrounding(true);
  if (engine::Animator* a = m_blackboard.Animator.Get()) a->CrossFadeInFixedTime(kLandingAnim, kFadeSeconds);
  SetAnimatorBool(GroundedParameter, false);
  if (engine::GameObject* graphics = m_graphics.Get()) {
    // LookGraphicsAlong wrote a world rotation, so the visual is set straight on its parent again.
    graphics->transform().SetLocalRotation(engine::QuatIdentity);
  }
}

}  // namespace idle
