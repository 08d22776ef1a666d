/*
 * Takes the payment on entry before anything is given: OnBought runs only when a wallet exists and
 * TrySpend succeeds.
 */
#include "idle/zones/priced_zone.h"

#include "engine/core/game_object.h"
#include "idle/economy/height_money_controller.h"

namespace idle {

void PricedZone::OnPlayerEnter() {
  HeightMoneyController* wallet = HeightMoneyController::RequireForPurchase(gameObject().name());
  if (!wallet || !wallet->TrySpend(static_cast<double>(m_price))) return;
  OnBought();
}

}  // namespace idle
