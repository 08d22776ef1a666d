/*
 * Steers a bot between random points in the horizontal plane, either around the position it had on
 * entry or inside a box cached from a collider. Both states loop alike: picking a target stops the
 * bot and starts a pause, the update returns early until the pause ends, then MoveTo runs every
 * frame until it reports true and the next target is picked.
 */
#include "template/ai/generic_ai_states.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motor/character_motor.h"

namespace tmpl {

using engine::Random;
using engine::Vec3;

void WanderAroundAIState::OnEnter() {
  if (engine::CharacterMotor* m = motor()) startPoint_ = m->transientPosition();
  PickWanderTarget();
}

void WanderAroundAIState::PickWanderTarget() {
  const Vec3 s = Random::InsideUnitSphere();
  Vec3 direction(s.x, 0.0f, s.z);
  const float length = glm::length(direction);
  // A sample almost straight above or below the centre has no usable horizontal part, so the
  // direction becomes zero and the target is the start point itself.
  direction = length > 1e-5f ? direction / length : Vec3(0.0f);
  target_ = startPoint_ + direction * Random::Range(kMinRadius, kMaxRadius);
  target_.y = startPoint_.y;
  Stop();
  m_waitComponent.Start(Random::Range(kMinWait, kMaxWait));
}

void WanderAroundAIState::OnUpdate(float deltaTime) {
  m_waitComponent.Tick(deltaTime);
  if (m_waitComponent.active()) return;
  if (MoveTo(target_, 1.0f, 5.0f)) PickWanderTarget();
  UpdateJump();
}

void WanderInZoneAIState::Awake() {
  if (engine::Collider* zone = m_zone.Get()) {
    zoneBounds_ = zone->bounds();
  } else {
    engine::Log::Warning(name(), "wander zone has no collider: it wanders around its own point");
  }
}

void WanderInZoneAIState::SetWaitMode(bool longWait) {
  longWait_ = longWait;
  waitMin_ = longWait ? 2.0f : 0.25f;
  waitMax_ = longWait ? 10.0f : 1.0f;
}

void WanderInZoneAIState::OnEnter() {
  m_moveTimes = 0;
  PickTarget();
}

void WanderInZoneAIState::PickTarget() {
  const Vec3 c = zoneBounds_.center;
  const Vec3 e = zoneBounds_.extents;
  const float x = Random::Range(c.x - e.x, c.x + e.x);
  const float z = Random::Range(c.z - e.z, c.z + e.z);
  target_ = Vec3(x, target_.y, z);
  Stop();
  m_waitComponent.Start(Random::Range(waitMin_, waitMax_));
  ++m_moveTimes;
  // Runs during the pause as well, so after a 4 s pause about 6 s remain for walking.
  m_timer.Start(kGiveUpSeconds);
}

void WanderInZoneAIState::OnUpdate(float deltaTime) {
  m_waitComponent.Tick(deltaTime);
  m_timer.Tick(deltaTime);
  if (m_waitComponent.active()) return;
  if (MoveTo(target_, 1.0f, 100.0f) || !m_timer.active()) PickTarget();
  UpdateJump();
}

}  // namespace tmpl
