/*
 * Keeps one live wallet per scene in an instance slot and turns the current height into a base
 * amount of money. Awake claims the slot, and purchases then reach the wallet through
 * RequireForPurchase, whose callers must handle nullptr.
 */
#include "idle/economy/height_money_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"

namespace idle {
namespace {
using Slot = engine::InstanceSlot<HeightMoneyController>;
}

HeightMoneyController* HeightMoneyController::Instance() { return Slot::Get(); }

HeightMoneyController* HeightMoneyController::RequireForPurchase(std::string_view who) {
  HeightMoneyController* wallet = Instance();
  if (!wallet) engine::Log::Error(who, "no height-money wallet in the scene: the purchase is refused");
  return wallet;
}

void HeightMoneyController::Awake() {
  if (!Slot::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second height-money wallet was removed");
    gameObject().runtime().Destroy(gameObject());
    return;
  }
  live_ = true;
}

void HeightMoneyController::OnDestroy() {
  // A duplicate that lost the claim has live_ still false, so its destruction leaves the first
  // wallet's slot alone.
  if (live_) Slot::Release(this);
}

double HeightMoneyController::ComputeBasePotential() {
  // The zero test keeps the division below from giving infinity. A height of 50 with map
  // multiplier 2 and 10 per money gives 50 x 2 / 10 = 10.
  if (m_currentHeight < kMinHeight || m_heightPerMoney == 0.0f) return 0.0;
  return static_cast<double>(m_currentHeight) * m_mapMultiplier / m_heightPerMoney;
}

}  // namespace idle
