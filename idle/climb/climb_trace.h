#pragma once
// The climb player's session-trace lines: "game climb start" when the climb
// starts, "game climb end height=<m>" when it ends, and "game landing
// banked=<coins>" on every landing that banks money (the potential at the
// moment of landing). Create it before the landing hook, so that it reads
// the potential before the hook banks it.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "idle/climb/caj_state_machine_initializer.h"
#include "idle/climb/stamina_climb_state.h"
#include "idle/economy/height_money_controller.h"

namespace idle {

class ClimbTraceLines : public engine::Component {
 public:
  engine::Ref<StaminaClimbState> m_climbState;
  engine::Ref<CAJ_StateMachineInitializer> m_stateIniter;
  engine::Ref<HeightMoneyController> m_wallet;

  void Awake() override;

 private:
  engine::ConnectionSet connections_;
};

}  // namespace idle
