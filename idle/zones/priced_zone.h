#pragma once
// A walk-in zone that sells something for coins: the player walking in pays
// m_price from the scene's height wallet (HeightMoneyController); on success
// OnBought runs. A price the wallet cannot cover raises the wallet's
// OnPurchaseFailure and buys nothing; without a wallet in the scene the
// purchase is refused with an error line.

#include <cstdint>

#include "frame/zone/player_trigger_zone.h"

namespace idle {

class PricedZone : public frame::PlayerTriggerZone {
 public:
  std::int64_t m_price = 0;

  void OnPlayerEnter() override;
  // What the purchase gives; nothing here.
  virtual void OnBought() {}
};

}  // namespace idle
