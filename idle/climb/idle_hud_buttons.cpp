/*
 * Binds each HUD button to a handler that resolves its popup at click time, so a click whose popup
 * is unset or gone does nothing.
 */
#include "idle/climb/idle_hud_buttons.h"

namespace idle {

void IdleHudButtons::Bind(engine::Button& button, const engine::Ref<frame::BasePopup>& popup) {
  connections_.Connect(button.onClick(), [popup] {
    if (frame::BasePopup* p = popup.Get()) p->Show();
  });
}

void IdleHudButtons::Awake() {
  if (m_skin && m_skinPopup) Bind(*m_skin, m_skinPopup);
  if (m_shop) Bind(*m_shop, m_shopPopup);
  if (m_inventory && m_inventoryPopup) Bind(*m_inventory, m_inventoryPopup);
  if (m_rewards) Bind(*m_rewards, m_rewardsPopup);
}

}  // namespace idle
