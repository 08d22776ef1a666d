/*
 * Drives a bot's chase and slap on a decision timer. OnUpdate either attacks or steers; OnExit
 * starts a routine that outlasts the state and removes the gear.
 */
#include "games/g67/g67_slap_attack_ai_state.h"

namespace g67 {

void SlapAttackAIState::OnEnter() { attacked = false; }

void SlapAttackAIState::OnUpdate(float deltaTime) {
  decisionTimer += deltaTime;
  if (decisionTimer < m_movementReactionTime) return;
  decisionTimer = 0.0f;
  const engine::GameObject* target = m_player.Get();
  if (!target) return;
  if (MoveTo(target->transform().position(), margins, yMargins)) {
    Attack();
  } else {
    UpdateJump();
  }
}

void SlapAttackAIState::Attack() {
  attacked = true;
  // Both flags change before the gear check, so an attempt without a gear controller still counts
  // as an attack.
  m_canAttack = false;
  tmpl::GearController* gears = m_gearController.Get();
  if (!gears) return;
  // Equipping comes first because GearAction uses the active gear.
  if (brainrot::SlapGear* gear = slapGear.Get(); gear && !gear->IsEquipped()) gears->Equip(*gear);
  gears->GearAction();
}

void SlapAttackAIState::OnExit() { StartRoutine(UnequipRoutine()); }

engine::Routine SlapAttackAIState::UnequipRoutine() {
  co_await engine::WaitForSeconds{kUnequipSeconds};
  brainrot::SlapGear* gear = slapGear.Get();
  tmpl::GearController* gears = m_gearController.Get();
  if (gear && gears && gear->IsEquipped()) gears->UnequipAll();
}

}  // namespace g67
