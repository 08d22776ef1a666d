#pragma once
// The skin shop: the skins of its controller's skin list, bought through the
// rewarded placement rw_buy_skin and previewed on the player's skin
// assigner.

#include "idle/shop/looks_shop_popup.h"

namespace idle {

class SkinShopListDisplayPopup : public LooksShopPopup {
 public:
  void EquipCurrent() override;
  bool IsOwned(const frame::ShopItem* item) const override;
  bool IsEquipped(const frame::ShopItem* item) const override;
  void Preview(const frame::ShopItem* item) override;

 protected:
  std::vector<const frame::ShopItem*> Items() const override;
  const frame::ShopItem* EquippedItem() const override;
  void RegisterUnlockView(ShopItemButton& button, bool paid) override;
  frame::AdPlacement PurchasePlacement() const override { return frame::AdPlacement::rw_buy_skin; }
  std::string PurchaseEventName(std::string_view location) const override;
};

}  // namespace idle
