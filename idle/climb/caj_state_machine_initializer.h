#pragma once
// The climb game's player wiring: normal movement, the stamina climb, the
// climb jump and the climb fall. Made when the component awakes (the
// controller, the four states and the blackboard's motor and truss layers
// must be set by then). Transitions, tested in this order:
//   normal     -> climb fall  no ground at all and velocity y below
//                             m_fallSpeedThreshold (-10)
//   climb fall -> normal      the fall's HitGround (raises OnGroundHitEvent)
//   normal     -> climb       a qualifying wall hit (reading it clears it)
//   climb      -> climb jump  jump pressed while climbing
//   climb      -> normal      the climb's CheckClimbEnd
//   climb jump -> normal      any ground (raises OnGroundHitEvent), or
//                             velocity y below the threshold - 1 (-11): the
//                             first rule then moves on to the fall
// OnGroundHitEvent is raised once per landing, before normal movement.
//
// A wall hit of the normal state qualifies when the hit normal's y is at
// most 0.5, the collider is on a truss layer, the stick pushes forward (z at
// least 0.1), the character faces the wall within 30 degrees and the
// collider is a box, which becomes the climb's TrussBox. Any other hit
// clears the flag.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "idle/climb/climb_fall_state.h"
#include "idle/climb/climb_jump_state.h"
#include "idle/climb/stamina_climb_state.h"
#include "template/character/character_state_controller.h"

namespace idle {

class CAJ_StateMachineInitializer : public engine::Component {
 public:
  static constexpr float kMaxWallNormalY = 0.5f;
  static constexpr float kMinForwardInput = 0.1f;
  static constexpr float kMaxWallAngle = 30.0f;

  engine::Ref<tmpl::CharacterStateController> StateController;
  engine::Ref<tmpl::CharacterState> m_normalMovement;
  engine::Ref<StaminaClimbState> m_trussClimbing;
  engine::Ref<ClimbFallState> m_climbFall;
  engine::Ref<ClimbJumpState> m_climbJump;
  float m_fallSpeedThreshold = -10.0f;
  engine::Event<> OnGroundHitEvent;

  void Awake() override;

  // The normal state's wall hits (collider, hit normal, hit point).
  void OnWallHit(engine::Collider& collider, const engine::Vec3& normal, const engine::Vec3& point);
  bool wallHit() const { return wallHit_; }

 private:
  engine::CharacterMotor* Motor() const;

  bool wallHit_ = false;
  engine::ConnectionSet connections_;
};

}  // namespace idle
