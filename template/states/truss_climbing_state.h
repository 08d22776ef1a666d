#pragma once
// Climbing a truss (a box collider on a truss layer). Pushing toward the
// truss climbs up along the character's up, pulling away climbs down; there
// is no sideways motion and the character's rotation is held.
//
// The climb ends (CheckClimbEnd) when:
//   - jump was pressed: the character is pushed back off the truss;
//   - it stands on stable ground pulling away (approach angle above 125
//     degrees) at the bottom;
//   - two short rays along its forward, at the feet and at the head, no
//     longer meet the truss box nor any other truss (a neighbouring box on
//     the truss layer becomes the current truss and the climb goes on).
//     Above the height where this climb began this is the top: the character
//     is placed 0.2 in front of and 0.01 above the box's closest point and
//     walks on at 1 unit per second; below it, the bottom.

#include <string>

#include "engine/core/object.h"
#include "engine/physics/primitive_colliders.h"
#include "template/character/character_state.h"

namespace tmpl {

enum class LadderState { CLIMBING = 0, LEAVING_TOP = 1, LEAVING_BOTTOM = 2, LEAVING_NORMAL = 3 };

class TrussClimbingState : public CharacterState {
 public:
  bool CheckClimbEnd();
  engine::BoxCollider* currentTruss() const { return currentTruss_.Get(); }
  void SetCurrentTruss(engine::BoxCollider* box) {
    currentTruss_ = engine::Ref<engine::BoxCollider>(box);
  }
  // The truss box behind a collider, or none when it is not a box.
  void SetCurrentTruss(engine::Collider* collider);

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

  void BeforeMotorUpdate(float) override {}
  void ComputeRotation(engine::Quat&, float) override {}
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void AfterMotorUpdate(float deltaTime) override;

  LadderState leaveMode() const { return leaveMode_; }
  float approachAngle() const { return approachAngle_; }
  const engine::Vec3& climbInput() const { return climbInput_; }

  float m_climbSpeed = 5.0f;
  float m_verticalAcceleration = 30.0f;
  std::string VerticalSpeedParameter = "VerticalSpeed";
  std::string IsClimbingParameter = "IsClimbing";

 private:
  bool RayHitsTruss(const engine::Vec3& origin, const engine::Vec3& direction, float length) const;

  engine::Vec3 climbInput_{0.0f};
  LadderState leaveMode_ = LadderState::CLIMBING;
  // Where the current climb began, then where it ended.
  float leaveHeight_ = 0.0f;
  float approachAngle_ = 1.0f;
  bool exitRequested_ = false;
  engine::Ref<engine::BoxCollider> currentTruss_;
};

}  // namespace tmpl
