#pragma once
// The space launch wiring: normal movement, the space run, jump and stand,
// and the climb fall. Made when the component awakes. Transitions, tested
// in this order:
//   normal      -> space run    m_canSpaceJump (reading it clears it)
//   space run   -> space jump   m_canSpaceJump again (reading it clears it)
//   space jump  -> climb fall   velocity y below m_fallSpeedThreshold - 1
//   climb fall  -> space stand  the fall's HitGround
//   space stand -> normal       the stand's CanMove
// So one request only starts the run; a second one jumps.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "idle/climb/climb_fall_state.h"
#include "idle/climb/space_states.h"
#include "template/character/character_state_controller.h"

namespace idle {

class Space_StateMachineInitializer : public engine::Component {
 public:
  engine::Ref<tmpl::CharacterStateController> StateController;
  engine::Ref<tmpl::CharacterState> m_normalMovement;
  engine::Ref<ClimbFallState> m_climbFall;
  engine::Ref<SpaceJumpState> m_spaceJump;
  engine::Ref<SpaceRunState> m_spaceRun;
  engine::Ref<SpaceStand> m_spaceStand;
  float m_fallSpeedThreshold = -10.0f;
  // The launch request, set by the game's launch pad or button.
  bool m_canSpaceJump = false;

  void Awake() override;
  void SetRunDirection(const engine::Vec3& direction);
};

}  // namespace idle
