#pragma once
// The 67 advertisement offer: a reward button (hidden while the reward
// buttons are switched off) and a watched / required counter. Shows the
// medium rectangle while open. Hiding lets the enemy waves move again,
// hides the rectangle (the banner comes back) and asks for the
// inter_close_popup interstitial.

#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"
#include "frame/ui_effects/button_effect_logic.h"

namespace g67 {

class G67_ADsPopup : public frame::BasePopup {
 public:
  static constexpr std::string_view kCountFormat = "{}/{}";

  engine::Ref<engine::Text> countText;
  engine::Ref<frame::ButtonEffectLogic> buttonReward;

  void Show() override;
  void Hide() override;
  void OnCreate() override;
  // Nothing when watched is above required.
  void SetCount(int watched, int required);
};

G67_ADsPopup& BuildG67AdsPopup(engine::Transform& canvas);

}  // namespace g67
