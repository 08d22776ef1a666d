#pragma once
// A slappable character's movement wiring: normal movement, truss climbing,
// death and the ragdoll, made when the component awakes. A slap
// (OnAttempSlapped of m_slappableComponent) ragdolls the character unless
// it is already ragdolled (no new launch, no timer reset). Transitions,
// tested in this order for each source state:
//   normal -> death, truss -> death, ragdoll -> death   dead (the toggler)
//   death -> normal                                    not dead
//   normal -> ragdoll                                  ragdolled
//   ragdoll -> normal                                  not ragdolled
//   truss -> ragdoll                                   ragdolled
//   normal -> truss, truss -> normal                   the truss trigger
// so death overrides the ragdoll.

#include <memory>

#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/slap/slappable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "template/character/character_state.h"
#include "template/character/character_state_controller.h"
#include "template/parkour/checkpoint_participant.h"
#include "template/states/normal_movement_state.h"
#include "template/states/truss_climb_trigger.h"
#include "template/states/truss_climbing_state.h"

namespace brainrot {

class SlapCharacterStateSetup : public engine::Component {
 public:
  void Awake() override;

  bool IsDead() const { return m_deathToggler && m_deathToggler->IsDead; }
  tmpl::TrussClimbTrigger* trussTrigger() const { return m_trussToggler.get(); }

  engine::Ref<tmpl::CharacterStateController> StateController;
  engine::Ref<tmpl::NormalMovementState> m_normalMovement;
  engine::Ref<tmpl::TrussClimbingState> m_trussClimbing;
  engine::Ref<tmpl::CharacterState> m_deathState;
  engine::Ref<tmpl::DeathToggler> m_deathToggler;
  engine::Ref<RagdollState> m_ragdoll;
  engine::Ref<Slappable> m_slappableComponent;

 private:
  std::shared_ptr<tmpl::TrussClimbTrigger> m_trussToggler;
  engine::ScopedConnection slapConnection_;
};

}  // namespace brainrot
