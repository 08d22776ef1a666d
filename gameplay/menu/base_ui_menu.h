#pragma once
// Base of the in-game side menu: the rebirth, inventory, skin, wing,
// rewarded shield and settings buttons, and the shield button's tween that
// subclasses run. BindButtons (called by the subclass when it sets up)
// sends the rebirth and inventory clicks to their virtual handlers. When
// the menu is destroyed the shield goes off (ShieldComponent::isShield) and
// the shield tween stops, so leaving a mini-game never leaves the shield on
// in the next scene.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace gameplay {

class BaseUIMenu : public engine::Component {
 public:
  virtual void BindButtons();
  virtual void OnInventoryClicked() {}
  virtual void OnRebirthClicked() {}
  // Subclasses that override it call the base.
  void OnDestroy() override;

  engine::Ref<engine::Button> rebirthButton;
  engine::Ref<engine::Button> inventoryButton;
  engine::Ref<engine::Button> skinButton;
  engine::Ref<engine::Button> wingButton;
  engine::Ref<engine::Button> shieldButton;
  engine::Ref<engine::Button> settingButton;
  engine::Tween m_shieldTween;

 private:
  engine::ScopedConnection rebirthClick_;
  engine::ScopedConnection inventoryClick_;
};

}  // namespace gameplay
