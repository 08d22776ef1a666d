/*
 * Sells the pet of one stand at a time. Prepare stores the stand and looks its pet up in the
 * progress manager, then Show presents the offer. One button pays with gems at once; the other
 * starts a rewarded advertisement, whose callback adds to the count kept on the stand. Both ways
 * hand the pet over with GivePet and end in Hide. Prepare has to run first, as neither way sells
 * without a stand.
 */
#include "idle/unlock/unlock_pet_popup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_view.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "idle/progress/idle_progress_manager.h"
#include "idle/unlock/unlock_name.h"

namespace idle {

void UnlockPetPopup::OnCreate() {
  BasePopup::OnCreate();
  if (engine::Button* gems = m_buyWithGemButton.Get()) {
    buttons_.Connect(gems->onClick(), [this] { BuyWithGems(); });
  }
  if (engine::Button* ads = m_buyWithAdsButton.Get()) {
    buttons_.Connect(ads->onClick(), [this] { BuyWithAds(); });
  }
  if (engine::Button* cancel = m_cancelButton.Get()) {
    buttons_.Connect(cancel->onClick(), [this] { Hide(); });
  }
}

void UnlockPetPopup::Show() {
  // The switch is read again here, as it may have changed since Prepare, and before the base call
  // so that the button is right when the popup appears.
  ShowAdButton();
  BasePopup::Show();
  frame::AdsFacade::Current().ShowMRec();
}

void UnlockPetPopup::Hide() {
  BasePopup::Hide();
  frame::AdsFacade::Current().HideMRec(true);
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup);
}

void UnlockPetPopup::ShowAdButton() {
  if (engine::Button* ads = m_buyWithAdsButton.Get()) {
    ads->gameObject().SetActive(frame::Utils_UIController::on_off_reward_button);
  }
}

void UnlockPetPopup::Prepare(PetUnlockZone& stand) {
  m_stand = engine::Ref<PetUnlockZone>(&stand);
  const IdleProgressManager* progress = IdleProgressManager::Instance();
  m_petData = progress ? progress->GetPet(stand.m_petIndex) : nullptr;
  // A null m_petData also makes BuyWithGems return before it spends.
  if (!m_petData) {
    engine::Log::Error(gameObject().name(), "pet {} is none of the pet list: nothing offered",
                       stand.m_petIndex);
    return;
  }
  if (engine::Image* icon = m_petImage.Get()) icon->SetSprite(m_petData->m_displayIcon);
  // The rarity has to equal 4: a pet of rarity 3 or 5 gets the plain name.
  ShowUnlockName(m_petName.Get(), m_textAnim.Get(), m_petData->m_itemName,
                 m_petData->m_rarityIndex == kAnimatedRarity);
  if (engine::Text* price = m_petPrice.Get()) {
    frame::MoneyView::FormatMoney(m_petData->m_gemPrice, *price, true);
  }
  ShowCounter();
  ShowAdButton();
}

void UnlockPetPopup::ShowCounter() {
  const PetUnlockZone* stand = m_stand.Get();
  engine::Text* counter = m_petAdAmount.Get();
  if (!stand || !counter) return;
  frame::MoneyView::FormatPair(stand->m_currentAdAmount, stand->m_totalAdAmount, *counter, true);
}

void UnlockPetPopup::BuyWithAds() {
  if (!m_stand) {
    engine::Log::Warning(gameObject().name(), "no pet stand prepared: nothing to buy");
    return;
  }
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The reward may arrive after the popup or the stand is gone, so the callback holds Refs and
  // tests them. The stand is taken now, so the reward counts where the advertisement was started
  // even if Prepare has since moved m_stand.
  const engine::Ref<UnlockPetPopup> self(this);
  const engine::Ref<PetUnlockZone> stand = m_stand;
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self, stand] {
        if (UnlockPetPopup* popup = self.Get()) popup->OnAdRewarded(stand);
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_buy_pet);
}

void UnlockPetPopup::OnAdRewarded(const engine::Ref<PetUnlockZone>& ref) {
  PetUnlockZone* stand = ref.Get();
  if (!stand) {
    engine::Log::Warning(gameObject().name(), "the pet stand is gone: the advertisement counts nothing");
    return;
  }
  ++stand->m_currentAdAmount;
  HatchEggPopup* hatch = m_hatchPopup.Get();
  // With a total of 3, the reward that raises 2 to 3 gives the pet. Without a hatching popup the
  // count is not reset, and >= lets a later reward (4 of 3) still give it.
  if (stand->m_currentAdAmount >= stand->m_totalAdAmount && hatch) {
    const int petId = stand->m_petIndex;
    frame::AnalyticsLogger::LogEvent(
        frame::GameConstants::GetRewardedBuyPetEvent(frame::MiniGameRegistry::CurrentLogName()),
        {{std::string(kPetIdParam), std::int64_t{petId}}});
    hatch->GivePet(petId, this);
    stand->m_currentAdAmount = 0;
    Hide();
  }
  // ShowCounter reads m_stand, so a reward for an earlier stand has nothing to redraw. After a
  // gift it shows the count back at 0.
  if (stand == m_stand.Get()) ShowCounter();
}

void UnlockPetPopup::BuyWithGems() {
  HatchEggPopup* hatch = m_hatchPopup.Get();
  const PetUnlockZone* stand = m_stand.Get();
  if (!hatch || !stand || !m_petData) return;
  // The bag is checked before the payment, so a full one costs no gems; with no inventory set this
  // check is skipped.
  if (InventoryListDisplayPopup* inventory = hatch->m_inventory.Get()) {
    if (inventory->IsBagFull()) return;
  }
  frame::MoneyController* gems = m_gemMoneyController.Get();
  if (!gems) {
    engine::Log::Error(gameObject().name(), "no gem wallet: the pet is not sold");
    return;
  }
  // The last test that can refuse, so paid gems are followed by the gift. The stand's
  // advertisement count stays as it was.
  if (!gems->TrySpend(m_petData->m_gemPrice)) return;
  const int petId = stand->m_petIndex;
  frame::AnalyticsLogger::LogEvent(
      frame::GameConstants::GetBuyPetWithGemEvent(frame::MiniGameRegistry::CurrentLogName()),
      {{std::string(kPetIdParam), std::int64_t{petId}}});
  hatch->GivePet(petId, this);
  Hide();
}

}  // namespace idle
