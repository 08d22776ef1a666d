#pragma once
// The idle HUD's popup buttons, bound when created: skin (when both the
// button and the popup are set), shop (when the button is set), inventory
// (when both are set) and rewards (when the button is set); each click
// shows its popup.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "frame/popup/base_popup.h"

namespace idle {

class IdleHudButtons : public engine::Component {
 public:
  engine::Ref<engine::Button> m_skin;
  engine::Ref<engine::Button> m_shop;
  engine::Ref<engine::Button> m_inventory;
  engine::Ref<engine::Button> m_rewards;
  engine::Ref<frame::BasePopup> m_skinPopup;
  engine::Ref<frame::BasePopup> m_shopPopup;
  engine::Ref<frame::BasePopup> m_inventoryPopup;
  engine::Ref<frame::BasePopup> m_rewardsPopup;

  void Awake() override;

 private:
  void Bind(engine::Button& button, const engine::Ref<frame::BasePopup>& popup);

  engine::ConnectionSet connections_;
};

}  // namespace idle
