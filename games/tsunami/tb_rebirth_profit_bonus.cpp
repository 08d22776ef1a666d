/*
 * Turns the rebirth count into the base's profit multiplier and shows it beside the next one.
 * SetupForCount must run before RefreshDisplay, which ignores its own count and prints the stored
 * multiplier.
 */
#include "games/tsunami/tb_rebirth_profit_bonus.h"

#include <fmt/format.h>

namespace tsunami {

void TB_RebirthProfitBonus::SetupForCount(int count) {
  m_currentMoneyMultiplier = m_rebirthRatio * static_cast<float>(count) + 1.0f;
  if (brainrot::Brainrot_BaseManager* base = m_base.Get())
    base->SetProfitMultiplier(m_currentMoneyMultiplier);
}

void TB_RebirthProfitBonus::RefreshDisplay(int /*count*/) {
  if (HasBeforeMoney) {
    if (engine::Text* t = m_beforeMoney.Get())
      t->SetText(fmt::format(kMultiplierFormat, m_currentMoneyMultiplier));
  }
  if (engine::Text* t = m_afterMoney.Get()) {
    // With ratio 0.5 and two rebirths the stored value is 2, so this shows 2.5.
    t->SetText(fmt::format(kMultiplierFormat, m_currentMoneyMultiplier + m_rebirthRatio));
  }
}

}  // namespace tsunami
