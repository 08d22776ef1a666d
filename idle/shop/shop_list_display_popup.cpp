#include "idle/shop/shop_list_display_popup.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/minigames/minigame_registry.h"
#include "idle/economy/height_money_controller.h"

namespace idle {

void ShopListDisplayPopup::HookButtons() {
  if (engine::Button* select = m_selectButton.Get()) {
    connections_.Add(select->onClick().Connect([this] { OnSelectClicked(); }));
  }
}

void ShopListDisplayPopup::BuildList() {
  if (engine::Text* name = m_name.Get()) {
    nameAnimation_ = engine::Ref<engine::AnimatedText>(
        name->gameObject().GetComponent<engine::AnimatedText>());
  }
  if (!m_buttonTemplate) {
    engine::Log::Error(gameObject().name(), "no button template: the shop lists nothing");
  } else {
    const std::vector<const frame::ShopItem*> items = Items();
    engine::Runtime& runtime = gameObject().runtime();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const frame::ShopItem* item = items[i];
      engine::GameObject& go = runtime.Instantiate(m_buttonTemplate, m_contentTransform ? &m_contentTransform->transform() : nullptr,
                                                   "Item" + std::to_string(i));
      auto* button = go.GetComponent<ShopItemButton>();
      if (!button) {
        engine::Log::Error(gameObject().name(), "the button template has no shop item button");
        runtime.Destroy(go);
        continue;
      }
      SetupButton(*button, item, static_cast<int>(i));
      buttons_.emplace_back(button);
      RegisterUnlockView(*button, item->m_itemPrice > 0.0);
    }
  }
  ShowItem(EquippedItem());
}

void ShopListDisplayPopup::SetupButton(ShopItemButton& button, const frame::ShopItem* item,
                                       int index) {
  button.m_item = item;
  button.Setup(item);
  if (engine::Text* label = button.m_label.Get()) label->SetText(item ? item->m_itemName : "");
  button.SetIdentifier(index);
  button.SetPurchased(IsOwned(item));
  connections_.Add(button.OnShopClickAction.Connect(
      [this](ShopItemButton& b) { clicked_ = engine::Ref<ShopItemButton>(&b); }));
  connections_.Add(
      button.OnClickAction.Connect([this](const frame::DisplayItem* shown) { ShowItem(shown); }));
  connections_.Add(button.OnItemBoughtAction.Connect(
      [this](const frame::ShopItem* bought) { OnItemBought(bought); }));
}

const frame::ShopItem* ShopListDisplayPopup::ItemOf(const frame::DisplayItem* item) const {
  if (!item) return nullptr;
  for (const frame::ShopItem* candidate : Items()) {
    if (static_cast<const frame::DisplayItem*>(candidate) == item) return candidate;
  }
  engine::Log::Warning(gameObject().name(), "an item of no list here is not shown");
  return nullptr;
}

void ShopListDisplayPopup::ShowItem(const frame::DisplayItem* item) {
  const frame::ShopItem* shopItem = ItemOf(item);
  if (!shopItem || shopItem == selected_) return;
  ShowShopItem(*shopItem);
}

void ShopListDisplayPopup::ShowShopItem(const frame::ShopItem& item) {
  ListDisplayPopup::ShowItem(&item);
  if (engine::Text* price = m_price.Get()) frame::MoneyView::FormatMoney(item.m_itemPrice, *price);
  selected_ = &item;
  RefreshGraphics();
}

void ShopListDisplayPopup::RefreshGraphics() {
  owned_ = selected_ && IsOwned(selected_);
  equipped_ = owned_ && IsEquipped(selected_);
  if (engine::GameObject* g = m_selectedGraphic.Get()) g->SetActive(owned_ && equipped_);
  if (engine::GameObject* g = m_selectGraphic.Get()) g->SetActive(owned_ && !equipped_);
  if (engine::GameObject* g = m_purchaseGraphic.Get()) g->SetActive(!owned_);
}

void ShopListDisplayPopup::Select(const frame::ShopItem* item) {
  selected_ = item;
  EquipCurrent();
  Preview(selected_);
  RefreshGraphics();
}

void ShopListDisplayPopup::OnSelectClicked() {
  const frame::ShopItem* item = selected_;
  if (!item) return;
  if (IsOwned(item)) {
    if (IsEquipped(item)) return;
    lastChosen_ = item;
    Select(item);
    return;
  }
  if (CanPay(*item)) Purchase();
}

bool ShopListDisplayPopup::CanPay(const frame::ShopItem& item) const {
  if (item.m_itemPrice <= 0.0) return true;
  HeightMoneyController* wallet = HeightMoneyController::RequireForPurchase(gameObject().name());
  if (!wallet) return false;
  if (wallet->CanAfford(item.m_itemPrice)) return true;
  wallet->OnPurchaseFailure.Raise();
  return false;
}

bool ShopListDisplayPopup::ChargePrice(const frame::ShopItem& item) const {
  if (item.m_itemPrice <= 0.0) return true;
  HeightMoneyController* wallet = HeightMoneyController::RequireForPurchase(gameObject().name());
  return wallet && wallet->TrySpend(item.m_itemPrice);
}

void ShopListDisplayPopup::OnItemBought(const frame::ShopItem* item) {
  if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) {
    particles->PlayConfetti();
  }
  if (item && item != selected_) ShowShopItem(*item);
  EquipCurrent();
  RefreshGraphics();
  Preview(selected_);
}

void ShopListDisplayPopup::Show() {
  BasePopup::Show();
  frame::AdsFacade::Current().ShowMRec();
}

void ShopListDisplayPopup::Hide() {
  BasePopup::Hide();
  frame::AdsFacade::Current().HideMRec(true);
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup);
}

}  // namespace idle
