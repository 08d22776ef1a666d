/*
 * Tracks the peak height of a space jump and values it as money. The state's event switches
 * jumping_ and clears the peak at a start, and FixedUpdate refreshes the potential only while
 * jumping_ is set.
 */
#include "idle/economy/space_money_controller.h"

#include "engine/core/log.h"
#include "idle/states/state_change_notifier.h"

namespace idle {

void SpaceMoneyController::Start() {
  MoneyController::Start();
  auto* notifier = dynamic_cast<IStateChangeNotifier*>(m_spaceJumpState.Get());
  // The notifier interface is separate from CharacterState, so it has to be found at run time; an
  // empty reference gives nullptr here and ends in the same error.
  if (!notifier) {
    engine::Log::Error(name(), "space wallet needs the space jump state");
    return;
  }
  connections_.Connect(notifier->OnStateChanged(), [this](bool jumping) {
    jumping_ = jumping;
    // The end of a jump keeps the peak and its money, so they can still be read until the next
    // start.
    if (!jumping) return;
    highestHeight_ = -1.0f;
    highestMoney_ = 0.0;
  });
}

void SpaceMoneyController::FixedUpdate() {
  if (jumping_) RefreshPotential();
}

double SpaceMoneyController::ComputeBasePotential() {
  const tmpl::CharacterState* state = m_spaceJumpState.Get();
  const engine::CharacterMotor* m = state ? state->motor() : nullptr;
  if (!m || m_heightPerMoney == 0.0f) return highestMoney_;
  const float y = m->transientPosition().y;
  // With 10 per money, y = 50 stores 5; falling to 30 still returns 5.
  if (y < highestHeight_) return highestMoney_;
  highestHeight_ = y;
  highestMoney_ = static_cast<double>(y) / m_heightPerMoney;
  return highestMoney_;
}

}  // namespace idle
