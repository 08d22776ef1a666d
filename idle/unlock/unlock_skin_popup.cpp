/*
 * Offers the skin of one stand through a single buy button. Prepare picks the skin from the
 * controller's shop data and decides between the price and the counter; Show then presents it. Buy
 * starts a rewarded advertisement for priced and unpriced skins alike, and OnAdRewarded takes the
 * money if there is a price, raises the stand's unlock action and asks the controller whether the
 * skin is now owned. The popup hides itself once it is.
 */
#include "idle/unlock/unlock_skin_popup.h"

#include <string>

#include "engine/core/log.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_view.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "idle/unlock/unlock_name.h"

namespace idle {

void UnlockSkinPopup::OnCreate() {
  BasePopup::OnCreate();
  if (engine::Button* buy = m_buyButton.Get()) buttons_.Connect(buy->onClick(), [this] { Buy(); });
  if (engine::Button* cancel = m_cancelButton.Get()) {
    buttons_.Connect(cancel->onClick(), [this] { Hide(); });
  }
}

void UnlockSkinPopup::Show() {
  ShowBuyButton();
  BasePopup::Show();
  frame::AdsFacade::Current().ShowMRec();
}

void UnlockSkinPopup::Hide() {
  BasePopup::Hide();
  frame::AdsFacade::Current().HideMRec(true);
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup);
}

void UnlockSkinPopup::ShowBuyButton() {
  if (engine::Button* buy = m_buyButton.Get()) {
    buy->gameObject().SetActive(frame::Utils_UIController::on_off_reward_button);
  }
}

void UnlockSkinPopup::Prepare(SkinUnlockZone& stand) {
  m_stand = engine::Ref<SkinUnlockZone>(&stand);
  // A controller set earlier through SetSkinController wins; the stand's own is taken when there
  // is none, and then stays for later stands.
  if (!controller_) controller_ = stand.CubraSkinController;
  const frame::SO_ShopData* skins = controller_ ? controller_->skinData : nullptr;
  const int index = stand.m_skinIndex;
  if (!skins || index < 0 || index >= static_cast<int>(skins->m_shopItemData.size())) {
    engine::Log::Error(gameObject().name(), "skin {} is none of the controller's skins: nothing offered",
                       index);
    // Clears the skin of an earlier stand, so that Buy refuses instead of selling it under the new
    // one.
    m_currentSkinShopData = nullptr;
    return;
  }
  const frame::SkinShopData& skin = skins->m_shopItemData[static_cast<std::size_t>(index)];
  // Points into the shop data's list, so that list must not be resized while the skin is on offer
  // or its advertisement runs.
  m_currentSkinShopData = &skin;
  if (engine::Image* icon = m_image.Get()) icon->SetSprite(skin.m_displayIcon);
  // A price of 0 makes the skin one for advertisements alone.
  m_priced = skin.m_itemPrice > 0.0;
  // Both limits are exclusive: a price of 100000 or an ad amount of 2 stays plain, while an ad
  // amount of 3 is animated.
  ShowUnlockName(m_name.Get(), m_textAnim.Get(), skin.m_itemName,
                 skin.m_itemPrice > kAnimatedPrice || skin.m_itemAdAmount > kAnimatedAdAmount);
  if (engine::GameObject* ad = m_adWatch.Get()) ad->SetActive(!m_priced);
  if (engine::GameObject* money = m_moneyBuy.Get()) money->SetActive(m_priced);
  // Comes after m_stand, the skin and m_priced are set, since ShowOffer chooses its text from
  // them.
  ShowOffer();
  ShowBuyButton();
}

void UnlockSkinPopup::ShowOffer() {
  const frame::SkinShopData* skin = m_currentSkinShopData;
  if (!skin) return;
  if (m_priced) {
    if (engine::Text* price = m_moneyPrice.Get()) {
      frame::MoneyView::FormatMoney(skin->m_itemPrice, *price, true);
    }
  } else if (engine::Text* counter = m_adAmount.Get()) {
    if (const SkinUnlockZone* stand = m_stand.Get()) {
      frame::MoneyView::FormatPair(stand->m_currentCnt, stand->m_maxCnt, *counter, true);
    }
  }
}

void UnlockSkinPopup::Buy() {
  const frame::SkinShopData* skin = m_currentSkinShopData;
  if (!m_stand || !skin) {
    engine::Log::Warning(gameObject().name(), "no skin stand prepared: nothing to buy");
    return;
  }
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // Stand and skin are fixed at the press. If Prepare offers another skin before the reward
  // arrives, the reward still pays for the one the player chose.
  const engine::Ref<UnlockSkinPopup> self(this);
  const engine::Ref<SkinUnlockZone> stand = m_stand;
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self, stand, skin] {
        if (UnlockSkinPopup* popup = self.Get()) popup->OnAdRewarded(stand, skin);
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_buy_skin);
}

void UnlockSkinPopup::OnAdRewarded(const engine::Ref<SkinUnlockZone>& ref,
                                   const frame::SkinShopData* skin) {
  SkinUnlockZone* stand = ref.Get();
  if (!stand || !controller_) {
    engine::Log::Warning(gameObject().name(), "the skin stand is gone: the advertisement buys nothing");
    return;
  }
  const int index = stand->m_skinIndex;
  // Tests the captured skin and not m_priced, which describes the skin prepared last and may
  // belong to another stand.
  if (skin->m_itemPrice > 0.0) {
    frame::MoneyController* wallet = m_moneyController.Get();
    if (!wallet) {
      engine::Log::Error(gameObject().name(), "no wallet for priced skin {}: not bought", index);
      return;
    }
    if (!wallet->TrySpend(skin->m_itemPrice)) return;
  }
  // Ownership is asked after this call, as the action is what can unlock the skin. If the skin is
  // still not owned, the popup stays open with its counter redrawn, ready for another
  // advertisement.
  stand->TryUnlockAction().Raise(*stand);
  if (stand == m_stand.Get()) ShowOffer();
  if (controller_->IsSkinOwned(index)) {
    frame::AnalyticsLogger::LogEvent(
        frame::GameConstants::GetRewardedBuySkinInMapEvent(frame::MiniGameRegistry::CurrentLogName()),
        {{std::string(kSkinIndexParam), std::int64_t{index}}});
    Hide();
  }
}

}  // namespace idle
