#pragma once
// The 67 revive offer: a 10 s countdown (the text shows the whole seconds
// left rounded up, the circle drains with it) and a reward button (bound by
// G67_CharacterHeal to its rewarded revive). Shows the medium rectangle
// while open; at 0 it hides itself. Hiding hides the rectangle (the banner
// comes back) and asks for the inter_close_popup interstitial. With the
// reward buttons switched off the reward button is hidden.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"

namespace g67 {

class G67_RevicePopup : public frame::BasePopup {
 public:
  float countdown = 10.0f;
  float remaining = 0.0f;
  bool running = false;
  engine::Ref<engine::Text> _Cooldowntext;
  engine::Ref<engine::Image> _fillCircle;
  engine::Ref<engine::Button> buttonReward;

  void Show() override;
  void Hide() override;
  void OnCreate() override;
  void Update() override;
};

// Lays the popup out under a canvas, inactive.
G67_RevicePopup& BuildG67RevicePopup(engine::Transform& canvas);

}  // namespace g67
