/*
 * Takes the cooldown's length from the dollars manager, or from the tuning when there is none, and
 * ends the double reward there.
 */
#include "games/g67/g67_double_cash_button.h"

#include "games/g67/g67_dollars_manager.h"

namespace g67 {

float G67_DoubleCashButton::CooldownSeconds() const {
  if (const G67_DollarsManager* wallet = G67_DollarsManager::Instance()) return wallet->timeCashSpeed;
  return G67_Tuning::Get().wallet.timeCashSpeed;
}

void G67_DoubleCashButton::EndReward() {
  if (G67_DollarsManager* wallet = G67_DollarsManager::Instance()) wallet->EndDoubleReward();
}

}  // namespace g67
