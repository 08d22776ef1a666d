/*
 * Turns player input into walking, air control, jumps and crouching. ReadInput runs on entry and
 * in each update and stores move and look vectors plus a jump request; the motor callbacks work
 * from these stored values. The request stays set until ComputeVelocity performs the jump or
 * AfterMotorUpdate drops it as too old, so a press is not lost between the two.
 */
#include "template/states/normal_movement_state.h"

#include "engine/core/time.h"

namespace tmpl {

using engine::Vec3;

void NormalMovementState::AddMaxSpeed(float delta) {
  MaxStableMoveSpeed += delta;
  MaxAirMoveSpeed += delta;
}

void NormalMovementState::AddAcceleration(float delta) {
  StableMovementSharpness += delta;
  AirAccelerationSpeed += delta;
}

void NormalMovementState::OnEnter() {
  CharacterState::OnEnter();
  lookVector_ = Vec3(0.0f);
  // Read at once, so the first motor step does not use a movement vector left from an earlier
  // visit to this state.
  ReadInput();
}

void NormalMovementState::OnUpdate(float) {
  ReadInput();
}

void NormalMovementState::ReadInput() {
  engine::CharacterMotor* m = motor();
  CharacterInputHolder* in = input();
  if (!m || !in) return;

  if (InputEnabled) {
    const engine::Quat rotation =
        engine::LookRotation(engine::SafeNormalize(in->LookDirection), m->characterUp());
    moveVector_ = rotation * Vec3(in->MoveInput.x, 0.0f, in->MoveInput.z);
  } else {
    moveVector_ = Vec3(0.0f);
  }

  lookVector_ = OrientationMethod == OrientationMode::TowardsCamera
                    ? in->LookDirection
                    : engine::SafeNormalize(moveVector_);
  // Not normalized again: a unit look 75 degrees downward keeps length 0.26, squared 0.07, and
  // ComputeRotation then skips the turn because that is under 0.1.
  lookVector_ = engine::ProjectOnPlane(lookVector_, engine::Vec3Up);

  if (in->JumpPressed) {
    timeSinceJumpRequested_ = 0.0f;
    jumpRequested_ = true;
    in->JumpPressed = false;
  }

  if (in->CrouchDown) {
    shouldBeCrouching_ = true;
    // Only a real change resizes the capsule; without this test a repeated CrouchDown would halve
    // the height again.
    if (!isCrouching_) {
      isCrouching_ = true;
      m->SetCapsuleDimensions(m->capsuleRadius(), m->capsuleHeight() * 0.5f,
                              m->capsuleYOffset() * 0.5f);
      if (engine::GameObject* root = MeshRoot.Get()) {
        root->transform().SetLocalScale({1.0f, 0.5f, 1.0f});
      }
    }
  } else if (in->CrouchUp) {
    shouldBeCrouching_ = false;
    if (isCrouching_) {
      isCrouching_ = false;
      m->SetCapsuleDimensions(m->capsuleRadius(), m->capsuleHeight() * 2.0f,
                              m->capsuleYOffset() * 2.0f);
      if (engine::GameObject* root = MeshRoot.Get()) {
        root->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      }
    }
  }
}

bool NormalMovementState::Grounded() const {
  const engine::CharacterGroundingReport& g = motor()->groundingStatus();
  return AllowJumpingWhenSliding ? g.foundAnyGround : g.isStableOnGround;
}

void NormalMovementState::BeforeMotorUpdate(float) {
  SetAnimatorBool(IsGroundedParameter, motor()->groundingStatus().isStableOnGround);
}

void NormalMovementState::ComputeRotation(engine::Quat& rotation, float dt) {
  engine::CharacterMotor& m = *motor();
  if (engine::SqrMagnitude(lookVector_) > 0.1f && OrientationSharpness > 0.0f) {
    const Vec3 forward = engine::Slerp(m.characterForward(), lookVector_,
                                       engine::SmoothingFactor(OrientationSharpness, dt));
    rotation = engine::LookRotation(engine::SafeNormalize(forward), m.characterUp());
  }
  const Vec3 currentUp = rotation * engine::Vec3Up;
  const Vec3 targetUp = engine::Slerp(currentUp, engine::Vec3Up,
                                      engine::SmoothingFactor(BonusOrientationSharpness, dt));
  rotation = engine::FromToRotation(currentUp, targetUp) * rotation;
}

void NormalMovementState::ComputeVelocity(Vec3& v, float dt) {
  engine::CharacterMotor& m = *motor();
  const engine::CharacterGroundingReport& g = m.groundingStatus();
  const Vec3 move = engine::ClampMagnitude(moveVector_, 1.0f);

  if (g.isStableOnGround) {
    const float speed = glm::length(v);
    // The speed is measured first and put back along the surface, so a change of slope turns the
    // velocity without slowing it.
    v = m.GetDirectionTangentToSurface(v, g.groundNormal) * speed;
    const Vec3 inputRight = glm::cross(move, m.characterUp());
    const Vec3 reoriented =
        engine::SafeNormalize(glm::cross(g.groundNormal, inputRight)) * glm::length(move);
    const Vec3 target = reoriented * MaxStableMoveSpeed;
    v = engine::Lerp(v, target, engine::SmoothingFactor(StableMovementSharpness, dt));
  } else {
    // Vertical speed is set aside so that air steering does not damp the fall.
    const float keptY = v.y;
    v.y = 0.0f;
    const Vec3 target = move * MaxAirMoveSpeed;
    v = engine::Lerp(v, target, engine::SmoothingFactor(AirAccelerationSpeed, dt));
    v.y = keptY + Gravity.y * dt;
  }

  jumpedThisFrame_ = false;
  timeSinceJumpRequested_ += dt;
  // A jump needs an open request and ground now or within the grace time after leaving it;
  // jumpConsumed_ keeps that grace from giving a second jump in the air.
  if (jumpRequested_ && !jumpConsumed_ &&
      (Grounded() || timeSinceLastAbleToJump_ <= JumpPostGroundingGraceTime)) {
    const Vec3 up = m.characterUp();
    const Vec3 direction = (g.foundAnyGround && !g.isStableOnGround) ? g.groundNormal : up;
    m.ForceUnground(0.1f);
    OnJumpPerformed.Raise();
    // Speed along up is removed first: falling at 3 with JumpUpSpeed 10 and a jump straight up
    // gives 10, not 7.
    v += direction * JumpUpSpeed - engine::Project(v, up);
    v += move * JumpScalableForwardSpeed;
    jumpRequested_ = false;
    jumpConsumed_ = true;
    jumpedThisFrame_ = true;
  }

  // Added after the jump, whose projection would otherwise cancel an upward push; clearing it
  // keeps the push from being applied again.
  if (addedVelocity_ != Vec3(0.0f)) {
    v += addedVelocity_;
    addedVelocity_ = Vec3(0.0f);
  }
}

void NormalMovementState::AfterMotorUpdate(float dt) {
  engine::CharacterMotor& m = *motor();
  if (jumpRequested_ && timeSinceJumpRequested_ > JumpPreGroundingGraceTime) {
    jumpRequested_ = false;
  }
  if (Grounded()) {
    // The ground may still be reported on the step of the jump itself, so that step does not allow
    // another.
    if (!jumpedThisFrame_) jumpConsumed_ = false;
    timeSinceLastAbleToJump_ = 0.0f;
  } else {
    timeSinceLastAbleToJump_ += dt;
  }
  SetAnimatorFloat(VerticalSpeedParameter, m.baseVelocity().y);
  SetAnimatorFloat(PlanarSpeedParameter, glm::length(m.baseVelocity()));
}

}  // namespace tmpl
