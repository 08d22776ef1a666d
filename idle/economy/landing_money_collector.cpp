/*
 * Moves a wallet's potential money into its total and starts the animation between the two totals.
 * The wallet is taken from the fly effect itself, so the one banked into is the one animated.
 */
#include "idle/economy/landing_money_collector.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace idle {

bool LandingMoneyCollector::Collect() {
  frame::MoneyFlyEffect* fly = m_animator.Get();
  frame::MoneyController* wallet = fly ? fly->m_controller.Get() : nullptr;
  if (!wallet) {
    engine::Log::Warning(gameObject().name(), "no fly effect with a wallet: nothing is banked");
    return false;
  }
  const double potential = wallet->m_currentPotentialMoney;
  // Written as a negated comparison so that NaN is refused too; 0.99 is refused and 1.0 is banked.
  if (!(potential >= kMinBanked)) return false;
  if (GroundCrackEffect* crack = m_crackSetter.Get()) crack->Play();
  // Must be read before Add, or the animation would start at the new total.
  fly->m_beforeAmount = wallet->m_totalMoney;
  wallet->Add(potential, /*refreshText=*/false);  // raises UpdateSaveMoney
  fly->m_afterAmount = wallet->m_totalMoney;
  fly->Play();
  // Without this a second ground hit would bank the same potential again.
  wallet->SetPotential(0.0);
  return true;
}

}  // namespace idle
