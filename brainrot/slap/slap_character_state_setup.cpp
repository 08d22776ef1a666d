/*
 * Wires a character's states together once, on awake; after that the work is done by the callbacks
 * and conditions installed here. A slap does not change state directly: its callback writes the
 * force and a flag on the ragdoll state, and the controller's transitions read that flag.
 */
#include "brainrot/slap/slap_character_state_setup.h"

#include "engine/core/log.h"

namespace brainrot {

void SlapCharacterStateSetup::Awake() {
  tmpl::CharacterStateController* controller = StateController.Get();
  tmpl::NormalMovementState* normal = m_normalMovement.Get();
  tmpl::TrussClimbingState* truss = m_trussClimbing.Get();
  tmpl::CharacterState* death = m_deathState.Get();
  RagdollState* ragdoll = m_ragdoll.Get();
  // Checked before anything is connected, so an incomplete setup adds no transitions at all rather
  // than a partial set.
  if (!controller || !normal || !truss || !death || !ragdoll || !m_deathToggler ||
      !m_slappableComponent) {
    engine::Log::Error(name(),
                       "slap wiring needs the controller, four states, the toggler and the slappable");
    return;
  }
  const tmpl::CubraStateBlackboard& board = controller->blackboard();
  m_trussToggler =
      std::make_shared<tmpl::TrussClimbTrigger>(board.Motor.Get(), board.m_trussLayer, truss);
  // Handed out as a weak pointer, so the wiring does not itself keep the trigger alive after this
  // component.
  std::weak_ptr<tmpl::TrussClimbTrigger> trigger = m_trussToggler;
  tmpl::TrussClimbTrigger::ListenToWallHits(*normal, trigger);

  const engine::Ref<RagdollState> rag(ragdoll);
  slapConnection_ = m_slappableComponent->OnAttempSlapped.Connect([rag](engine::Vec3 force) {
    RagdollState* r = rag.Get();
    if (!r || r->IsRagdolled) return;
    // Stored before the flag is raised, since RagdollState::OnEnter launches with this value.
    r->m_launchForce = force;
    r->IsRagdolled = true;
  });

  const engine::Ref<tmpl::DeathToggler> toggler = m_deathToggler;
  auto dead = [toggler] { return toggler && toggler->IsDead; };
  controller->AddTransition(*normal, *death, dead);
  controller->AddTransition(*truss, *death, dead);
  controller->AddTransition(*ragdoll, *death, dead);
  controller->AddTransition(*death, *normal, [dead] { return !dead(); });
  controller->AddTransition(*normal, *ragdoll, [rag] { return rag && rag->IsRagdolled; });
  // A lost ragdoll state counts as finished here, while in the transitions into the ragdoll it
  // counts as not started.
  controller->AddTransition(*ragdoll, *normal, [rag] { return !rag || !rag->IsRagdolled; });
  controller->AddTransition(*truss, *ragdoll, [rag] { return rag && rag->IsRagdolled; });
  tmpl::TrussClimbTrigger::AddTransitions(*controller, *normal, *truss, trigger);
}

}  // namespace brainrot
