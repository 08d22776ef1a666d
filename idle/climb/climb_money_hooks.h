#pragma once
// The climb's money: the height climbed feeds the height wallet's potential
// (CAJ_HeightMoneyClimbAddon), and every landing of the climb player banks
// it (CAJ_LandingMoneyHook). Both wire themselves when they awake.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "idle/climb/caj_state_machine_initializer.h"
#include "idle/climb/stamina_climb_state.h"
#include "idle/economy/height_money_controller.h"
#include "idle/economy/landing_money_collector.h"

namespace idle {

// The initializer's OnGroundHitEvent -> the LandingMoneyCollector on this
// object.
class CAJ_LandingMoneyHook : public engine::Component {
 public:
  engine::Ref<CAJ_StateMachineInitializer> m_stateIniter;

  void Awake() override;

 private:
  engine::ConnectionSet connections_;
};

// While the climb state is active, every frame the motor's height goes to
// the HeightMoneyController on this object (m_currentHeight) and its
// potential is refreshed when the height changed; entering and leaving the
// climb update once, so the potential reflects the exit height.
class CAJ_HeightMoneyClimbAddon : public engine::Component {
 public:
  engine::Ref<StaminaClimbState> m_climbState;
  // The height last written to the wallet.
  float m_currentHeight = 0.0f;

  void Awake() override;
  void Update() override;

  bool active() const { return active_; }

 private:
  void UpdateHeight();

  bool active_ = false;
  engine::Ref<HeightMoneyController> wallet_;
  engine::ConnectionSet connections_;
};

}  // namespace idle
