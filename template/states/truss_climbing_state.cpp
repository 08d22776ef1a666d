/*
 * Moves the character up or down a truss box and decides when and how the climb ends. OnUpdate
 * stores the input, ComputeVelocity turns it into vertical speed and an approach angle, and
 * CheckClimbEnd weighs that angle, the jump request and the rays. CheckClimbEnd also records the
 * leave mode by which OnExit places or stops the character, so it has to run before the exit.
 */
#include "template/states/truss_climbing_state.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace tmpl {

using engine::Vec3;

namespace {
// Rays start this far above the feet and the head.
constexpr float kRayLift = 0.03f;
// The rays reach this far beyond the capsule's radius.
constexpr float kRayReach = 0.1f;
}  // namespace

// The cast selects the BoxCollider overload, so this does not call itself; a null or non-box
// collider clears the current truss.
void TrussClimbingState::SetCurrentTruss(engine::Collider* collider) {
  SetCurrentTruss(dynamic_cast<engine::BoxCollider*>(collider));
}

void TrussClimbingState::OnEnter() {
  CharacterState::OnEnter();
  approachAngle_ = 1.0f;
  if (engine::CharacterMotor* m = motor()) {
    // Top or bottom is judged against where this climb began, not against
    // where the previous one ended (a second climb of the same tower ends at
    // the same height as the first).
    leaveHeight_ = m->transientPosition().y;
    m->ClearWalled();
    m->ForceUnground(0.1f);
  }
  SetAnimatorBool(IsClimbingParameter, true);
}

void TrussClimbingState::OnUpdate(float) {
  engine::CharacterMotor* m = motor();
  CharacterInputHolder* in = input();
  if (!m || !in) return;
  climbInput_ = engine::LookRotation(in->LookDirection, m->characterUp()) * in->MoveInput;
  if (in->JumpPressed) {
    exitRequested_ = true;
    // The press is used up here, so that the state that follows does not take it as a jump as
    // well.
    in->JumpPressed = false;
  }
}

void TrussClimbingState::ComputeVelocity(Vec3& v, float dt) {
  engine::CharacterMotor& m = *motor();
  const Vec3 up = m.characterUp();
  const Vec3 planarForward = engine::ProjectOnPlane(m.characterForward(), up);
  // Straight toward the truss gives 1, 60 degrees off gives 0.5 (2.5 units per second at the
  // default speed), sideways 0 and straight away -1. How far the stick is pushed does not scale
  // the speed.
  float factor = std::cos(engine::SignedAngle(planarForward, climbInput_, up) * engine::kDeg2Rad);
  approachAngle_ = engine::Angle(planarForward, climbInput_);
  if (glm::length(climbInput_) <= 0.01f) {
    approachAngle_ = 1.0f;
    factor = 0.0f;
  } else if (factor > 0.01f && m.groundingStatus().foundAnyGround) {
    // Only an upward push forces the character off the ground; pulling away leaves the grounding
    // alone, which the bottom exit needs.
    m.ForceUnground(0.1f);
  }
  const Vec3 target = up * (factor * m_climbSpeed);
  v = engine::MoveTowards(v, target, m_verticalAcceleration * dt);
}

void TrussClimbingState::AfterMotorUpdate(float) {
  SetAnimatorFloat(VerticalSpeedParameter, motor()->baseVelocity().y);
}

bool TrussClimbingState::RayHitsTruss(const Vec3& origin, const Vec3& direction,
                                      float length) const {
  engine::BoxCollider* box = currentTruss_.Get();
  if (!box) return false;
  engine::RaycastHit hit;
  return box->Raycast(engine::Ray{origin, direction}, hit, length);
}

bool TrussClimbingState::CheckClimbEnd() {
  engine::CharacterMotor* m = motor();
  if (!m) return false;
  const Vec3 position = m->transientPosition();
  if (exitRequested_) {
    leaveMode_ = LadderState::LEAVING_NORMAL;
    leaveHeight_ = position.y;
    return true;
  }

  const Vec3 feet = position + engine::Vec3Up * kRayLift;
  const Vec3 head = position + m->capsuleTopOffset() + engine::Vec3Up * kRayLift;
  const Vec3 direction = engine::SafeNormalize(m->characterForward());
  const float length = m->capsuleRadius() + kRayReach;

  // Either ray is enough to stay on: near the top the head ray passes over the box first, and the
  // climb goes on until the feet ray clears it too.
  if (RayHitsTruss(feet, direction, length) || RayHitsTruss(head, direction, length)) {
    if (m->groundingStatus().isStableOnGround && approachAngle_ > 125.0f) {
      leaveMode_ = LadderState::LEAVING_BOTTOM;
      leaveHeight_ = position.y;
      return true;
    }
    return false;
  }

  const engine::PhysicsWorld& world = engine::PhysicsWorld::Of(gameObject().runtime());
  const engine::LayerMask trussLayer = m_blackboard.m_trussLayer;
  engine::RaycastHit hit;
  if (world.Raycast(feet, direction, hit, length, trussLayer) ||
      world.Raycast(head, direction, hit, length, trussLayer)) {
    SetCurrentTruss(hit.collider);  // onto the adjoining box
    return false;
  }

  // The height is compared before it is overwritten: a climb begun at y 2 and ended at 8 leaves by
  // the top, one ended at 2 or lower by the bottom. A second call after the end would compare with
  // the new height.
  leaveMode_ = position.y > leaveHeight_ ? LadderState::LEAVING_TOP : LadderState::LEAVING_BOTTOM;
  leaveHeight_ = position.y;
  return true;
}

void TrussClimbingState::OnExit() {
  engine::CharacterMotor* m = motor();
  if (m) {
    const Vec3 forward = m->characterForward();
    if (exitRequested_) {
      m->SetBaseVelocity(forward * -2.0f);  // pushed back off the truss
      exitRequested_ = false;
    } else if (leaveMode_ == LadderState::LEAVING_TOP && currentTruss_) {
      // For feet just over the near edge of a box whose top is at y 8, this lands them at 8.01 and
      // 0.2 in from that edge.
      const Vec3 p = currentTruss_->ClosestPoint(m->transientPosition());
      m->SetPosition(p + forward * 0.2f + engine::Vec3Up * 0.01f, true);
      m->SetBaseVelocity(forward);
    } else {
      m->SetBaseVelocity(Vec3(0.0f));
    }
  }
  SetAnimatorBool(IsClimbingParameter, false);
}

}  // namespace tmpl
