/*
 * Routes two button clicks to virtual handlers and resets the shield when the menu goes.
 */
#include "gameplay/menu/base_ui_menu.h"

#include "template/shield/shield_component.h"

namespace gameplay {

void BaseUIMenu::BindButtons() {
  if (engine::Button* rebirth = rebirthButton.Get()) {
    rebirthClick_ = rebirth->onClick().Connect([this] { OnRebirthClicked(); });
  }
  if (engine::Button* inventory = inventoryButton.Get()) {
    inventoryClick_ = inventory->onClick().Connect([this] { OnInventoryClicked(); });
  }
}

void BaseUIMenu::OnDestroy() {
  // The flag is static, so it would otherwise outlive this menu.
  tmpl::ShieldComponent::isShield = false;
  if (m_shieldTween.IsActive()) m_shieldTween.Kill();
}

}  // namespace gameplay
