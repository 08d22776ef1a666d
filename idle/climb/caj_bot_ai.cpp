/*
 * Runs a bot through a cycle of wandering, climbing and falling. The Wander and Climb routines
 * choose the velocity, the facing and the animator parameters and then wait, while Update moves
 * the transform each frame; Climb learns of the top from the height and of the landing from
 * falling_. A trigger replaces Wander with Climb, climbing_ keeps a second climb from starting
 * meanwhile, and Climb ends by starting Wander again.
 */
#include "idle/climb/caj_bot_ai.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "frame/trace/game_trace.h"

namespace idle {

engine::Collider* CAJ_BotAI::OwnCollider() { return gameObject().GetComponent<engine::Collider>(); }

void CAJ_BotAI::SetBool(std::string_view name, bool value) {
  if (engine::Animator* anim = m_anim.Get()) anim->SetBool(name, value);
}

void CAJ_BotAI::SetFloat(std::string_view name, float value) {
  if (engine::Animator* anim = m_anim.Get()) anim->SetFloat(name, value);
}

void CAJ_BotAI::SetRotatingPets(bool on) {
  if (BotPetDisplay* pets = m_petDisplay.Get()) pets->SetRotating(on);
}

void CAJ_BotAI::Restart() {
  StopAllRoutines();
  wander_ = {};
  // A climb stopped halfway does not reach its own reset of this flag, and OnTriggerEnter would
  // then ignore further triggers.
  climbing_ = false;
  StartBehaviour();
  SetMoveDirection(engine::Vec3(0.0f), 0.0f);
}

void CAJ_BotAI::StartBehaviour() {
  SetBool(kGroundedParam, true);
  SetBool(kClimbingParam, false);
  SetFloat(kVerticalSpeedParam, 0.0f);
  StartWander();
  if (engine::Collider* own = OwnCollider()) own->SetEnabled(true);
}

void CAJ_BotAI::StartWander() {
  // Two wander loops at once would overwrite each other's direction, so the running one is stopped
  // first.
  if (wander_.IsRunning()) StopRoutine(wander_);
  wander_ = StartRoutine(Wander());
}

void CAJ_BotAI::Update() {
  const float dt = engine::Time::deltaTime();
  engine::Transform& t = transform();
  engine::Vec3 position = t.position() + velocity() * dt;
  // Climb waits for a height of at least the cap, so a step to 2171.3 is cut to 2170 and still
  // ends the wait.
  if (position.y > kHeightCap) position.y = kHeightCap;
  // A zero target has no direction to normalise, so the bot keeps its rotation.
  if (facingTarget_ != engine::Vec3(0.0f)) {
    const engine::Vec3 forward = engine::Slerp(t.forward(), glm::normalize(facingTarget_), dt * m_turnSpeed);
    if (glm::length(forward) > kMinDirectionLength) t.SetRotation(engine::LookRotation(forward));
  }
  // The bot moves at the current speed before that speed grows. With frames of 0.1 s and m_gravity
  // at -30 the speed goes 0, 3, 6, 9, 12, and from there gains 5 a frame: 17, 22.
  if (falling_) {
    position += engine::Vec3(0.0f, -1.0f, 0.0f) * fallSpeed_ * dt;
    // m_gravity is the base's downward value (-30): its size speeds the fall
    // up (added as it is, it would slow the fall and the bot would never land).
    fallSpeed_ += dt * (fallSpeed_ < kLateFallSpeed ? std::abs(m_gravity) : kLateFallAcceleration);
    // A long step may end below the ground, so anything under 0.1 is set to 0. Clearing falling_
    // releases the wait in Climb.
    if (position.y < kLandingHeight) {
      position.y = 0.0f;
      falling_ = false;
    }
  }
  t.SetPosition(position);
}

void CAJ_BotAI::OnTriggerEnter(engine::Collider& other) {
  if (climbing_) return;
  // A trigger without this component, or with no tower set, still starts a climb, using the
  // collider already held.
  if (const auto* trigger = other.gameObject().GetComponent<TowerClimbTrigger>()) {
    if (trigger->m_tower) m_trussCollider = trigger->m_tower;
  }
  if (wander_.IsRunning()) StopRoutine(wander_);
  m_isWandering = false;
  climbing_ = true;
  StartRoutine(Climb());
}

engine::Routine CAJ_BotAI::Wander() {
  m_isWandering = true;
  SetBool(kGroundedParam, true);
  SetRotatingPets(false);
  for (;;) {
    const SphereMarker* zone = m_wanderSphere.Get();
    // Without a sphere the radius is 0 and each leg heads for the home position.
    const engine::Vec3 centre = zone ? zone->transform().position() : homePosition();
    const float radius = zone ? zone->Radius : 0.0f;
    const engine::Vec3 target = centre + engine::Random::InsideUnitSphere() * radius;
    const engine::Vec3 here = transform().position();
    // The height difference is dropped, so the walk stays level wherever the point lies in the
    // sphere.
    const engine::Vec3 direction(target.x - here.x, 0.0f, target.z - here.z);
    SetMoveDirection(direction, m_moveSpeed);
    facingTarget_ = direction;
    co_await engine::WaitForSeconds{engine::Random::Range(kMinLeg, kMaxLeg)};
    SetMoveDirection(engine::Vec3(0.0f), 0.0f);
    co_await engine::WaitForSeconds{engine::Random::Range(kMinPause, kMaxPause)};
  }
}

engine::Routine CAJ_BotAI::Climb() {
  if (engine::Collider* own = OwnCollider()) own->SetEnabled(false);
  const engine::Vec3 here = transform().position();
  engine::Vec3 p = here;
  if (const engine::BoxCollider* truss = m_trussCollider.Get()) p = truss->ClosestPoint(here);
  engine::Vec3 d(p.x - here.x, 0.0f, p.z - here.z);
  // With no tower, or when already at its nearest point, the direction is zero: the bot climbs
  // without standing off and keeps its rotation.
  d = glm::length(d) < kMinDirectionLength ? engine::Vec3(0.0f) : glm::normalize(d);
  // For a bot at x = 3 and a tower face at x = 5 on the same z, d is (1, 0, 0) and the bot stands
  // at x = 4.5.
  transform().SetPosition({p.x - kStandOff * d.x, p.y, p.z - kStandOff * d.z});
  facingTarget_ = d;
  SetBool(kGroundedParam, false);
  SetRotatingPets(true);
  SetBool(kClimbingParam, true);
  SetFloat(kVerticalSpeedParam, m_moveSpeed);
  SetMoveDirection(engine::Vec3(0.0f, 1.0f, 0.0f), m_climbSpeed);
  frame::GameTrace::WriteAbout("climb", "start", gameObject().name());
  co_await engine::WaitUntil{[this] { return transform().position().y >= kHeightCap; }};
  frame::GameTrace::WriteAbout("climb", "top", gameObject().name());
  SetHomePosition(transform().position() - facingTarget_);
  // Update adds the velocity and the fall together, so the upward motion has to end before the
  // fall begins.
  SetMoveDirection(engine::Vec3(0.0f), 0.0f);
  SetBool(kClimbingParam, false);
  SetBool(kFallingParam, true);
  // The previous fall leaves its final speed behind, so it is reset before falling_ lets Update
  // use it.
  fallSpeed_ = 0.0f;
  falling_ = true;
  co_await engine::WaitWhile{[this] { return falling_; }};
  SetBool(kGroundedParam, true);
  SetRotatingPets(false);
  SetBool(kFallingParam, false);
  co_await engine::WaitForSeconds{kLandedPause};
  if (engine::Collider* own = OwnCollider()) own->SetEnabled(true);
  // Cleared after the pause, so that the next trigger can start a climb again.
  climbing_ = false;
  StartWander();
}

}  // namespace idle
