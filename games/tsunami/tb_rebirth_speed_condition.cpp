/*
 * Compares the player's speed level with a requirement that SetupForCount derives from the rebirth
 * count. CanRebirth reads the level afresh on each call, while the display keeps the last level
 * shown to avoid rewriting the text and bar.
 */
#include "games/tsunami/tb_rebirth_speed_condition.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace tsunami {

float TB_RebirthSpeedCondition::SpeedLevel() const {
  const g67::G67_CharacterSpeed* speed = m_speedComponent.Get();
  return speed ? speed->GetSpeedLevel() : 0.0f;
}

bool TB_RebirthSpeedCondition::CanRebirth() {
  return SpeedLevel() >= static_cast<float>(m_requiredSpeed);
}

void TB_RebirthSpeedCondition::SetupForCount(int count) {
  // After three rebirths with the default 40 this gives 40 + 10 * 3 = 70.
  m_requiredSpeed = m_requiredSpeedDiff + 10 * count;
}

void TB_RebirthSpeedCondition::ApplyRebirth(int /*count*/) {
  if (TB_UIShopSpeed* shop = m_shop.Get()) {
    shop->ResetSpeed();
  } else {
    engine::Log::Warning(gameObject().name(), "no speed shop: the rebirth resets no speed");
  }
}

void TB_RebirthSpeedCondition::RefreshCondition() {
  const float level = SpeedLevel();
  if (level == m_shownSpeed) return;
  m_shownSpeed = level;
  if (engine::Text* t = m_rebirthSpeed.Get()) {
    // The cast drops the fraction for display only: level 39.6 shows as 39, and CanRebirth
    // compares 39.6.
    t->SetText(fmt::format(kSpeedFormat, static_cast<int>(level), m_requiredSpeed));
  }
  if (engine::Image* fill = m_rebirthFillImage.Get()) {
    fill->SetFillAmount(m_requiredSpeed > 0 ? level / static_cast<float>(m_requiredSpeed) : 1.0f);
  }
}

}  // namespace tsunami
