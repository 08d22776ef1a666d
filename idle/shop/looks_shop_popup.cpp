#include "idle/shop/looks_shop_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"

namespace idle {

void LooksShopPopup::ShowShopItem(const frame::ShopItem& item) {
  ShopListDisplayPopup::ShowShopItem(item);
  priced_ = item.m_itemPrice > 0.0;
  ShowName(item);
  const bool rewardButtons = frame::Utils_UIController::on_off_reward_button;
  engine::Button* select = m_selectButton.Get();
  if (selectedOwned()) {
    if (!rewardButtons && select) select->gameObject().SetActive(true);
    return;
  }
  if (engine::GameObject* money = m_moneyBuy.Get()) money->SetActive(priced_);
  if (rewardButtons) {
    if (engine::GameObject* ad = m_adWatch.Get()) ad->SetActive(!priced_);
  } else if (priced_) {
    if (select) select->gameObject().SetActive(true);
  } else {
    if (select) select->gameObject().SetActive(false);
    return;
  }
  if (!priced_) ShowAdCounter();
}

void LooksShopPopup::ShowName(const frame::ShopItem& item) {
  engine::Text* name = m_name.Get();
  if (!name) return;
  const bool animated =
      item.m_itemPrice > kAnimatedPrice || item.m_itemAdAmount > kAnimatedAdAmount;
  const std::string text = animated ? fmt::format(fmt::runtime(kAnimatedNameFormat), item.m_itemName)
                                    : item.m_itemName;
  if (!animated) {
    const std::size_t colour =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(item.m_itemAdAmount - 1, 0)),
                              kNameColours.size() - 1);
    name->SetColor(kNameColours[colour]);
  }
  if (engine::AnimatedText* animation = nameAnimation_.Get()) {
    animation->SetText(text);
  } else {
    name->SetText(text);
  }
}

void LooksShopPopup::ShowAdCounter() {
  ShopItemButton* button = clickedButton();
  if (!button) {
    engine::Log::Debug(gameObject().name(), "no button clicked yet: no advertisement counter");
    return;
  }
  if (engine::Text* counter = m_adAmount.Get()) {
    counter->SetText(fmt::format(fmt::runtime(kAdCounterFormat), button->m_currentAmount,
                                 button->m_maxAmount));
  }
}

void LooksShopPopup::Purchase() {
  ShopItemButton* button = clickedButton();
  const frame::ShopItem* item = selectedItem();
  if (!button || !item || button->m_item != item) {
    engine::Log::Warning(gameObject().name(), "the selected item has no clicked button: nothing bought");
    return;
  }
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    engine::Log::Debug(gameObject().name(), "no advertisements: the purchase is not offered");
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  const engine::Ref<LooksShopPopup> self(this);
  const engine::Ref<ShopItemButton> clicked(button);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self, clicked, item] {
        if (LooksShopPopup* shop = self.Get()) shop->OnRewarded(clicked, item);
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, PurchasePlacement());
}

void LooksShopPopup::OnRewarded(engine::Ref<ShopItemButton> clicked, const frame::ShopItem* item) {
  ShopItemButton* button = clicked.Get();
  if (!button) {
    engine::Log::Warning(gameObject().name(), "the item's button is gone: nothing bought");
    return;
  }
  if (IsOwned(item)) return;  // completed meanwhile: nothing to charge
  if (!ChargePrice(*item)) return;
  button->TryUnlock();
  AfterPurchase();
  if (IsOwned(item)) {
    frame::AnalyticsLogger::LogEvent(
        PurchaseEventName(frame::MiniGameRegistry::CurrentLocationName()),
        {{std::string(kIndexParam), std::to_string(button->Id())}});
  }
}

void LooksShopPopup::AfterPurchase() {
  if (!priced_) ShowAdCounter();
}

}  // namespace idle
