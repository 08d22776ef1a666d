#pragma once
// The wing shop: the wings of its controller's wing list, bought through
// the rewarded placement rw_buy_wing and previewed on the player's wing
// assigner. Its speed and display values are designer data nothing reads.

#include "idle/shop/looks_shop_popup.h"

namespace idle {

class WingShopListDisplayPopup : public LooksShopPopup {
 public:
  // Designer values nothing reads.
  float m_plusSpeed = 0.0f;
  float m_displayMulti = 28.75f;
  engine::Ref<engine::GameObject> m_infoZone;

  void EquipCurrent() override;
  bool IsOwned(const frame::ShopItem* item) const override;
  bool IsEquipped(const frame::ShopItem* item) const override;
  void Preview(const frame::ShopItem* item) override;

 protected:
  std::vector<const frame::ShopItem*> Items() const override;
  const frame::ShopItem* EquippedItem() const override;
  void RegisterUnlockView(ShopItemButton& button, bool paid) override;
  frame::AdPlacement PurchasePlacement() const override { return frame::AdPlacement::rw_buy_wing; }
  std::string PurchaseEventName(std::string_view location) const override;
};

}  // namespace idle
