#include "idle/shop/shop_item_button.h"

namespace idle {

void ShopItemButton::SetPurchased(bool purchased) {
  m_isPurchased = purchased;
  if (engine::GameObject* locked = m_lockedGraphics.Get()) locked->SetActive(!purchased);
}

void ShopItemButton::Refresh(int current, int required) {
  if (m_isPurchased) return;
  m_currentAmount = current;
  m_maxAmount = required;
  if (current < required) return;
  SetPurchased(true);
  OnItemBoughtAction.Raise(m_item);
}

void ShopItemButton::OnDestroy() { removed_.Raise(*this); }

void ShopItemButton::OnSelectClicked() {
  OnShopClickAction.Raise(*this);
  ListItemButton::OnSelectClicked();
}

}  // namespace idle
