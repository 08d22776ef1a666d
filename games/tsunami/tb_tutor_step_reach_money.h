#pragma once
// Tutorial step: save up the first speed price (233). Done once the wallet
// holds it; otherwise the step follows the wallet's changes and passes when
// the total reaches it.

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "frame/economy/money_controller.h"
#include "gameplay/steps/tutorial_step.h"
#include "games/tsunami/tb_ui_shop_speed.h"

namespace tsunami {

class TB_TutorStepReachMoney : public gameplay::TutorialStep {
 public:
  static constexpr std::int64_t kTarget = TB_UIShopSpeed::kStartPrice;

  // Scene data.
  engine::Ref<frame::MoneyController> m_moneyController;

  bool IsDone() override;
  void OnBegin() override;
  void OnEnd() override { change_.Disconnect(); }

 private:
  engine::ScopedConnection change_;
};

}  // namespace tsunami
