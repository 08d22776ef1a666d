#pragma once
// Walking, running, jumping, falling and crouching. Speeds are world units
// per second; easing uses the factor 1 - e^(-sharpness x dt).
//
// Per frame (OnUpdate, and once on entering): the stick input turned by the
// look direction becomes the move vector; the look vector is the camera's
// planar direction (OrientationMode::TowardsCamera) or the move direction;
// a jump press becomes a jump request; the crouch buttons halve or restore
// the capsule (standing up does not check the headroom).
//
// Per physics step: on stable ground the velocity eases toward the move
// vector along the ground; in the air the planar velocity eases toward it
// and gravity applies. A jump request is taken while grounded (stable
// ground, or any ground with AllowJumpingWhenSliding) or within
// JumpPostGroundingGraceTime of last being so; it is kept for
// JumpPreGroundingGraceTime before being dropped. On ground that is found
// but unstable the jump goes along the ground normal.

#include <limits>
#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "template/character/character_state.h"

namespace tmpl {

enum class OrientationMode { TowardsCamera = 0, TowardsMovement = 1 };

class NormalMovementState : public CharacterState {
 public:
  void AddMaxSpeed(float delta);
  void AddAcceleration(float delta);
  // Applied once by the next velocity computation.
  void AddVelocity(const engine::Vec3& velocity) { addedVelocity_ += velocity; }

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override {}

  void BeforeMotorUpdate(float deltaTime) override;
  void ComputeRotation(engine::Quat& rotation, float deltaTime) override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void AfterMotorUpdate(float deltaTime) override;

  bool isCrouching() const { return isCrouching_; }
  bool shouldBeCrouching() const { return shouldBeCrouching_; }
  bool jumpRequested() const { return jumpRequested_; }
  const engine::Vec3& moveVector() const { return moveVector_; }
  const engine::Vec3& lookVector() const { return lookVector_; }

  // Tuning.
  float MaxStableMoveSpeed = 10.0f;
  float StableMovementSharpness = 15.0f;
  float OrientationSharpness = 10.0f;
  OrientationMode OrientationMethod = OrientationMode::TowardsCamera;
  float MaxAirMoveSpeed = 15.0f;
  float AirAccelerationSpeed = 15.0f;
  // Not applied here; states that take their numbers from this one read it.
  float Drag = 0.1f;
  bool AllowJumpingWhenSliding = false;
  float JumpUpSpeed = 10.0f;
  float JumpScalableForwardSpeed = 10.0f;
  float JumpPreGroundingGraceTime = 0.0f;
  float JumpPostGroundingGraceTime = 0.0f;
  float BonusOrientationSharpness = 10.0f;
  engine::Vec3 Gravity{0.0f, -30.0f, 0.0f};  // only y is used
  // Visual root squashed while crouching.
  engine::Ref<engine::GameObject> MeshRoot;
  std::string PlanarSpeedParameter = "PlanarSpeed";
  std::string VerticalSpeedParameter = "VerticalSpeed";
  std::string IsGroundedParameter = "IsGrounded";
  engine::Event<> OnJumpPerformed;

  // Other parts switch the stick off (jump and crouch are still read).
  bool InputEnabled = true;

 private:
  bool Grounded() const;
  void ReadInput();

  engine::Vec3 moveVector_{0.0f};
  engine::Vec3 lookVector_{0.0f};
  bool jumpRequested_ = false;
  bool jumpConsumed_ = false;
  bool jumpedThisFrame_ = false;
  float timeSinceJumpRequested_ = std::numeric_limits<float>::infinity();
  float timeSinceLastAbleToJump_ = 0.0f;
  engine::Vec3 addedVelocity_{0.0f};
  bool shouldBeCrouching_ = false;
  bool isCrouching_ = false;
};

}  // namespace tmpl
