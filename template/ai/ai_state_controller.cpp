/*
 * Starts the behaviour states once the brain, the movement controller and an initial state are
 * present, and disables itself otherwise. Update then either takes a transition or updates the
 * current state.
 */
#include "template/ai/ai_state_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tmpl {

void AIStateController::Start() {
  CharacterStateController* movement = m_movementStateController.Get();
  if (!m_brain || !movement || !currentState()) {
    engine::Log::Error(
        name(), "bot behaviour cannot start: {} is missing",
        !m_brain ? "the brain" : (!movement ? "the movement controller" : "the initial state"));
    SetEnabled(false);
    return;
  }
  m_blackboard = movement->blackboard();
  // The blackboard was copied from the movement controller, so this replaces the input holder only
  // in the copy.
  m_blackboard.InputHolder = m_brain->Input();
  for (AIState* state : gameObject().GetComponents<AIState>()) {
    state->Initialize(m_brain.Get(), m_blackboard);
  }
  EnterInitialState();
}

void AIStateController::Update() {
  if (!hasEnteredInitialState()) return;
  // A frame that changes behaviour ends here, so the new state is not updated before the next
  // frame.
  if (TakeTriggeredTransition()) return;
  if (AIState* state = currentState()) state->OnUpdate(engine::Time::deltaTime());
}

}  // namespace tmpl
