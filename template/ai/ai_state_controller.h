#pragma once
// A bot's second state machine: its behaviour states. Every frame the first
// transition of the current behaviour that holds changes it; otherwise the
// current behaviour updates with the frame time. The brain is not refreshed
// here: the states do that through SetMoveDirection.
//
// At start it takes the movement controller's blackboard, gives every
// AIState on its object the blackboard and m_brain, and enters the initial
// state (SetInitialState, chosen by the wiring). Create it after the
// movement controller so that it starts after it.

#include "engine/core/object.h"
#include "template/ai/ai_state.h"
#include "template/character/character_brain.h"
#include "template/character/character_state_controller.h"
#include "template/state/state_machine.h"

namespace tmpl {

class AIStateController : public StateMachine<AIState> {
 public:
  void Start() override;
  void Update() override;

  // Switches behaviour from game code, outside the transition table; the
  // current state is not entered again.
  void ChangeState(AIState* state) {
    if (state != currentState()) SetState(state);
  }

  const CubraStateBlackboard& blackboard() const { return m_blackboard; }

  engine::Ref<CharacterBrain> m_brain;
  engine::Ref<CharacterStateController> m_movementStateController;

 private:
  CubraStateBlackboard m_blackboard;
};

}  // namespace tmpl
