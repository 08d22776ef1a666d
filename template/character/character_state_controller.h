#pragma once
// Runs a character's state machine once per frame:
//   1. the first transition of the current state whose condition holds
//      changes the state, and nothing else happens that frame (neither the
//      brain nor any state is updated);
//   2. otherwise the brain updates the input, then the current state runs
//      OnUpdate with the frame time.
// The motor calls the current state back in every physics step on its own.
//
// At start: the blackboard takes the brain's input, every CharacterState on
// the object is initialised with the blackboard, then the initial state
// (SetInitialState, set by the wiring) is entered. Without a brain, a motor
// or an initial state the controller logs an error and stays off.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "template/character/character_brain.h"
#include "template/character/character_state.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/state/state_machine.h"

namespace tmpl {

class CharacterStateController : public StateMachine<CharacterState> {
 public:
  void Start() override;
  void Update() override;

  CubraStateBlackboard& blackboard() { return m_blackboard; }
  const CubraStateBlackboard& blackboard() const { return m_blackboard; }
  CharacterBrain* brain() const { return m_brain.Get(); }

  engine::Ref<CharacterBrain> m_brain;
  CubraStateBlackboard m_blackboard;
};

}  // namespace tmpl
