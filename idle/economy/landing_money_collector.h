#pragma once
// Banks the potential money of a climb or jump when the player lands: the
// ground crack, the wallet's total raised by the potential (saved), the
// fly-and-count animation from the old total to the new one, and the
// potential cleared. A potential below 1 banks nothing and stays as it is.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "frame/economy/money_fly_effect.h"
#include "idle/economy/ground_crack_effect.h"

namespace idle {

class LandingMoneyCollector : public engine::Component {
 public:
  static constexpr double kMinBanked = 1.0;

  // Scene data: the fly effect of the coin wallet (its m_controller is the
  // wallet banked into) and the crack.
  engine::Ref<frame::MoneyFlyEffect> m_animator;
  engine::Ref<GroundCrackEffect> m_crackSetter;

  // On a ground hit. True when something was banked.
  bool Collect();
};

}  // namespace idle
