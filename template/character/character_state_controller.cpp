/*
 * Connects the brain, blackboard and states at start, then drives them every frame. The order in
 * Start matters: the blackboard needs the brain's input before the states copy it, and the states
 * need the blackboard before the first one is entered.
 */
#include "template/character/character_state_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace tmpl {

void CharacterStateController::Start() {
  CharacterBrain* brain = m_brain.Get();
  if (!brain || !m_blackboard.Motor || !currentState()) {
    engine::Log::Error(
        name(), "character cannot start: {} is missing",
        !brain ? "the brain" : (!m_blackboard.Motor ? "the motor" : "the initial state"));
    SetEnabled(false);
    return;
  }
  m_blackboard.InputHolder = brain->Input();
  for (CharacterState* state : gameObject().GetComponents<CharacterState>()) {
    state->Initialize(m_blackboard);
  }
  EnterInitialState();
}

void CharacterStateController::Update() {
  if (!hasEnteredInitialState()) return;
  // The newly entered state gets its first OnUpdate on a later frame.
  if (TakeTriggeredTransition()) return;
  if (CharacterBrain* brain = m_brain.Get()) brain->UpdateInputs();
  if (CharacterState* state = currentState()) state->OnUpdate(engine::Time::deltaTime());
}

}  // namespace tmpl
