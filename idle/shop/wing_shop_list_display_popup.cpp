#include "idle/shop/wing_shop_list_display_popup.h"

#include "engine/core/log.h"
#include "frame/constants/game_constants.h"
#include "idle/looks/player_wing_assigner.h"

namespace idle {

std::vector<const frame::ShopItem*> WingShopListDisplayPopup::Items() const {
  std::vector<const frame::ShopItem*> items;
  const frame::SkinController* controller = GetSkinController();
  if (!controller || !controller->wingData) {
    engine::Log::Error(gameObject().name(), "no skin controller with a wing list: the shop is empty");
    return items;
  }
  for (const frame::WingDisplayData& wing : controller->wingData->m_wingShopItemData) {
    items.push_back(&wing);
  }
  return items;
}

const frame::ShopItem* WingShopListDisplayPopup::EquippedItem() const {
  const frame::SkinController* controller = GetSkinController();
  if (!controller || !controller->wingData) return nullptr;
  const auto& list = controller->wingData->m_wingShopItemData;
  const int index = controller->EquippedWing();
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

void WingShopListDisplayPopup::RegisterUnlockView(ShopItemButton& button, bool paid) {
  if (frame::SkinController* controller = GetSkinController()) {
    controller->RegisterWingUnlockView(button, paid);
  }
}

bool WingShopListDisplayPopup::IsOwned(const frame::ShopItem* item) const {
  const frame::SkinController* controller = GetSkinController();
  return controller && controller->IsWingItemOwned(item);
}

bool WingShopListDisplayPopup::IsEquipped(const frame::ShopItem* item) const {
  const frame::SkinController* controller = GetSkinController();
  return controller && controller->IsWingItemEquipped(item);
}

void WingShopListDisplayPopup::EquipCurrent() {
  if (frame::SkinController* controller = GetSkinController()) {
    controller->EquipWingItem(selectedItem());
  }
}

void WingShopListDisplayPopup::Preview(const frame::ShopItem* item) {
  PlayerWingAssigner* assigner = PlayerWingAssigner::Instance();
  if (!assigner || !item) return;
  // Every item of this shop is an entry of the wing list.
  assigner->ApplyWing(static_cast<const frame::WingDisplayData*>(item));
}

std::string WingShopListDisplayPopup::PurchaseEventName(std::string_view location) const {
  return frame::GameConstants::GetRewardedBuyWingInShopEvent(location);
}

}  // namespace idle
