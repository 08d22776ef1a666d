#include "idle/shop/skin_shop_list_display_popup.h"

#include "engine/core/log.h"
#include "frame/constants/game_constants.h"
#include "idle/looks/player_skin_assigner.h"

namespace idle {

std::vector<const frame::ShopItem*> SkinShopListDisplayPopup::Items() const {
  std::vector<const frame::ShopItem*> items;
  const frame::SkinController* controller = GetSkinController();
  if (!controller || !controller->skinData) {
    engine::Log::Error(gameObject().name(), "no skin controller with a skin list: the shop is empty");
    return items;
  }
  for (const frame::SkinShopData& skin : controller->skinData->m_shopItemData) items.push_back(&skin);
  return items;
}

const frame::ShopItem* SkinShopListDisplayPopup::EquippedItem() const {
  const frame::SkinController* controller = GetSkinController();
  if (!controller || !controller->skinData) return nullptr;
  const auto& list = controller->skinData->m_shopItemData;
  const int index = controller->EquippedSkin();
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

void SkinShopListDisplayPopup::RegisterUnlockView(ShopItemButton& button, bool paid) {
  if (frame::SkinController* controller = GetSkinController()) {
    controller->RegisterSkinUnlockView(button, paid);
  }
}

bool SkinShopListDisplayPopup::IsOwned(const frame::ShopItem* item) const {
  const frame::SkinController* controller = GetSkinController();
  return controller && controller->IsSkinItemOwned(item);
}

bool SkinShopListDisplayPopup::IsEquipped(const frame::ShopItem* item) const {
  const frame::SkinController* controller = GetSkinController();
  return controller && controller->IsSkinItemEquipped(item);
}

void SkinShopListDisplayPopup::EquipCurrent() {
  if (frame::SkinController* controller = GetSkinController()) {
    controller->EquipSkinItem(selectedItem());
  }
}

void SkinShopListDisplayPopup::Preview(const frame::ShopItem* item) {
  PlayerSkinAssigner* assigner = PlayerSkinAssigner::Instance();
  if (!assigner || !item) return;
  // Every item of this shop is an entry of the skin list.
  assigner->ApplySkin(static_cast<const frame::SkinShopData&>(*item));
}

std::string SkinShopListDisplayPopup::PurchaseEventName(std::string_view location) const {
  return frame::GameConstants::GetRewardedBuySkinInShopEvent(location);
}

}  // namespace idle
