/*
 * Links the climb's events to the money parts in Awake; after that the landing hook runs purely on
 * events, while the height add-on also polls once a frame.
 */
#include "idle/climb/climb_money_hooks.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace idle {

void CAJ_LandingMoneyHook::Awake() {
  CAJ_StateMachineInitializer* initer = m_stateIniter.Get();
  auto* collector = gameObject().GetComponent<LandingMoneyCollector>();
  if (!initer || !collector) {
    engine::Log::Error(name(), "landing hook needs the climb wiring and a landing collector");
    return;
  }
  // The handler keeps a Ref and tests it at each landing, so it does not rest on the bare pointer
  // found above.
  const engine::Ref<LandingMoneyCollector> ref(collector);
  connections_.Connect(initer->OnGroundHitEvent, [ref] {
    if (ref) ref->Collect();
  });
}

void CAJ_HeightMoneyClimbAddon::Awake() {
  wallet_ = engine::Ref<HeightMoneyController>(gameObject().GetComponent<HeightMoneyController>());
  StaminaClimbState* climb = m_climbState.Get();
  if (!climb || !wallet_) {
    engine::Log::Error(name(), "height add-on needs the climb state and a height wallet");
    return;
  }
  connections_.Connect(climb->OnStateChanged(), [this](bool active) {
    active_ = active;
    UpdateHeight();
  });
}

void CAJ_HeightMoneyClimbAddon::Update() {
  if (active_) UpdateHeight();
}

void CAJ_HeightMoneyClimbAddon::UpdateHeight() {
  StaminaClimbState* climb = m_climbState.Get();
  HeightMoneyController* wallet = wallet_.Get();
  const engine::CharacterMotor* m = climb ? climb->motor() : nullptr;
  if (!wallet || !m) return;
  const float y = m->transientPosition().y;
  // The exact compare saves a refresh while the height stands still; at y 0 the first call also
  // ends here, since m_currentHeight starts at 0.
  if (y == m_currentHeight) return;
  m_currentHeight = y;
  wallet->m_currentHeight = y;
  wallet->RefreshPotential();
}

}  // namespace idle
