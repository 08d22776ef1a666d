#pragma once
// The tsunami rebirth's reward: every rebirth raises the player's base
// profit multiplier by m_rebirthRatio (1, 1.5, 2, ... with the default 0.5).
// The bonus follows from the count alone, so ApplyRebirth does nothing.

#include <string_view>

#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/rebirth/rebirth_parts.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace tsunami {

class TB_RebirthProfitBonus : public engine::Component, public brainrot::IRebirthComponent {
 public:
  static constexpr std::string_view kMultiplierFormat = "x{}";

  float m_currentMoneyMultiplier = 1.0f;
  engine::Ref<engine::Text> m_beforeMoney;
  engine::Ref<engine::Text> m_afterMoney;
  float m_rebirthRatio = 0.5f;
  engine::Ref<brainrot::Brainrot_BaseManager> m_base;
  bool HasBeforeMoney = true;

  void RefreshDisplay(int count) override;
  void ApplyRebirth(int /*count*/) override {}
  void SetupForCount(int count) override;
};

}  // namespace tsunami
