/*
 * Turns climb state changes and landings into trace lines. Awake subscribes to each source on its
 * own, so an unset reference drops just that source's lines.
 */
#include "idle/climb/climb_trace.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/motor/character_motor.h"
#include "frame/trace/game_trace.h"

namespace idle {

void ClimbTraceLines::Awake() {
  if (StaminaClimbState* climb = m_climbState.Get()) {
    const engine::Ref<StaminaClimbState> state = m_climbState;
    connections_.Connect(climb->OnStateChanged(), [state](bool climbing) {
      if (climbing) {
        frame::GameTrace::Write("climb", "start");
        return;
      }
      // Stays 0 if the state or its motor is gone, so the end line is still written.
      float height = 0.0f;
      if (const StaminaClimbState* s = state.Get()) {
        if (const auto* motor = s->gameObject().GetComponent<engine::CharacterMotor>()) {
          height = motor->transform().position().y;
        }
      }
      // Floor rounds down below zero as well: 12.9 gives 12 and -0.2 gives -1, not 0.
      frame::GameTrace::WriteFormat("climb", "end height={}", static_cast<long>(std::floor(height)));
    });
  }
  if (CAJ_StateMachineInitializer* initer = m_stateIniter.Get()) {
    const engine::Ref<HeightMoneyController> wallet = m_wallet;
    connections_.Connect(initer->OnGroundHitEvent, [wallet] {
      const HeightMoneyController* w = wallet.Get();
      // A potential of 0.9 would print as 0, so it is skipped.
      if (!w || w->m_currentPotentialMoney < 1.0) return;  // banks nothing
      frame::GameTrace::WriteFormat("landing", "banked={}",
                                    static_cast<long long>(std::floor(w->m_currentPotentialMoney)));
    });
  }
}

}  // namespace idle
