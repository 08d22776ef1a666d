#pragma once
// The tsunami rebirth's condition: the player's speed level must reach the
// required speed, 40 + 10 per rebirth (40, 50, 60, ...). A rebirth returns
// the speed to its start through the speed shop (TB_UIShopSpeed::ResetSpeed:
// the speed component's reset, the bought count and the price).
//
// The progress display ("<level>/<required>" and the fill) is rewritten only
// when the speed level differs from the one last shown, so a changed
// requirement shows once the level moves.

#include <string_view>

#include "brainrot/rebirth/rebirth_parts.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/g67/g67_character_speed.h"
#include "games/tsunami/tb_ui_shop_speed.h"

namespace tsunami {

class TB_RebirthSpeedCondition : public engine::Component,
                                 public brainrot::IRebirthComponent,
                                 public brainrot::IRebirthCondition {
 public:
  static constexpr std::string_view kSpeedFormat = "{}/{}";

  engine::Ref<g67::G67_CharacterSpeed> m_speedComponent;
  engine::Ref<TB_UIShopSpeed> m_shop;  // resets the speed on a rebirth
  int m_requiredSpeed = 40;
  int m_requiredSpeedDiff = 40;
  engine::Ref<engine::Image> m_rebirthFillImage;
  engine::Ref<engine::Text> m_rebirthSpeed;
  float m_shownSpeed = -1.0f;  // no level shown yet

  bool CanRebirth() override;
  void RefreshCondition() override;
  void RefreshDisplay(int /*count*/) override { RefreshCondition(); }
  void ApplyRebirth(int count) override;
  void SetupForCount(int count) override;

 private:
  float SpeedLevel() const;
};

}  // namespace tsunami
