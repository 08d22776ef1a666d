#pragma once
// The template's standard player wiring of normal movement, truss climbing
// and death, made when the component awakes (the controller, the three
// states and the blackboard's motor, truss layers and kill tag must be set
// by then). Transitions, tested in this order:
//   normal -> death           IsDead
//   death  -> normal          not IsDead
//   normal -> truss climbing  TrussRequested (reading it clears it)
//   truss climbing -> normal  the truss state's CheckClimbEnd
// Because death comes first, a kill and a truss contact in the same frame
// lead to death; the truss request then waits, still set, until the normal
// state's transitions are next tested.
//
// Wall hits of the normal state: a truss-layer wall (normal.y at most 0.5)
// met within 30 degrees of the character's forward requests a climb (the
// box becomes the truss state's current truss), a truss-layer wall met at a
// wider angle cancels the request; an object with the blackboard's kill tag
// kills. When the death state's time is up, IsDead clears and OnDeathAction
// is raised. The kill and the return go to the session trace ("game death
// kill", "game respawn"; bot=<name> for a character without the player's
// brain); where the character comes back is the game's (OnDeathAction).

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/character/character_state_controller.h"
#include "template/states/death_state.h"
#include "template/states/normal_movement_state.h"
#include "template/states/truss_climbing_state.h"

namespace tmpl {

class CharacterStateSetup : public engine::Component {
 public:
  void Awake() override;

  engine::Ref<CharacterStateController> StateController;
  engine::Ref<NormalMovementState> m_normalMovement;
  engine::Ref<TrussClimbingState> m_trussClimbing;
  engine::Ref<DeathState> m_deathState;

  bool TrussRequested = false;
  bool IsDead = false;
  engine::Event<> OnDeathAction;

  // The wall-hit handlers, public so that a game's wiring can reuse them.
  void CheckTruss(engine::Collider& collider, const engine::Vec3& normal);
  void CheckKill(engine::Collider& collider);

 private:
  void Trace(std::string_view event, std::string_view value) const;

  CubraStateBlackboard blackboard_;
  engine::ConnectionSet connections_;
};

}  // namespace tmpl
