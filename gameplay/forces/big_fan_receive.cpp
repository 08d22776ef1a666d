/*
 * Lifts a player inside a hover zone at a set speed, then eases its vertical speed into a sine bob
 * near the target height. The trigger callbacks keep a zone count that switches gravity off at the
 * first entry and back on at the last exit, and Update drives the motor only while the count is
 * positive. Awake must run first, because the gravity to restore is read there.
 */
#include "gameplay/forces/big_fan_receive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"

namespace gameplay {

namespace {
constexpr float kUngroundTime = 0.1f;  // s
}  // namespace

void BigFanReceive::Awake() {
  if (!motor) motor = gameObject().GetComponent<engine::CharacterMotor>();
  if (!movement) movement = gameObject().GetComponent<tmpl::NormalMovementState>();
  if (tmpl::NormalMovementState* m = movement.Get()) savedGravityY_ = m->Gravity.y;
}

void BigFanReceive::Start() {
  if (tmpl::Parkour_CheckpointManager* manager = SchoolEscapeSlot::cpManager()) {
    // The slot is read only here, so it must be filled before Start for a death to reset the
    // hover.
    onPlayerDied_ = manager->OnPlayerDied.Connect([this] { ResetHover(); });
  }
}

void BigFanReceive::OnTriggerEnter(engine::Collider& other) {
  auto* zone = other.gameObject().GetComponent<SchoolEscape_FanHoverZone>();
  if (!zone) return;
  currentZone_ = zone;
  zoneCount_ += 1;
  // A further overlapping zone changes the settings Update reads, but the target height stays that
  // of the first entry.
  if (zoneCount_ != 1) return;
  engine::CharacterMotor* m = motor.Get();
  tmpl::NormalMovementState* state = movement.Get();
  if (!m || !state) return;
  targetHeight_ = m->transientPosition().y + zone->settings.hoverHeight;
  state->Gravity.y = 0.0f;
  m->ForceUnground(kUngroundTime);
}

void BigFanReceive::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().GetComponent<SchoolEscape_FanHoverZone>()) return;
  zoneCount_ = std::max(0, zoneCount_ - 1);
  if (zoneCount_ == 0) {
    currentZone_.Reset();
    RestoreGravity();
  }
}

void BigFanReceive::ResetHover() {
  currentZone_.Reset();
  zoneCount_ = 0;
  RestoreGravity();
}

void BigFanReceive::RestoreGravity() {
  if (tmpl::NormalMovementState* state = movement.Get()) state->Gravity.y = savedGravityY_;
}

void BigFanReceive::Update() {
  if (zoneCount_ <= 0) return;
  SchoolEscape_FanHoverZone* zone = currentZone_.Get();
  engine::CharacterMotor* m = motor.Get();
  if (!zone || !m) return;
  const SchoolEscape_FanHoverZone::Settings& s = zone->settings;
  engine::Vec3 velocity = m->baseVelocity();
  // Entering at y = 2 with hoverHeight 8 gives a target of 10, so the player rises until y reaches
  // 9.75.
  if (targetHeight_ - m->transientPosition().y > kLiftTolerance) {
    velocity.y = s.liftSpeed;
  } else {
    const float v = velocity.y;
    const float bob = s.oscillation * std::sin(s.oscillationSpeed * engine::Time::time());
    // With damping 10 and a 0.02 s frame, a fifth of the gap to the bob speed closes. The clamp
    // stops frames longer than 0.1 s from overshooting.
    velocity.y = v + (bob - v) * std::clamp(s.hoverDamping * engine::Time::deltaTime(), 0.0f, 1.0f);
  }
  m->SetBaseVelocity(velocity);
  m->ForceUnground(kUngroundTime);
}

}  // namespace gameplay
