/*
 * Runs one offer at a time from preparation to payment. SetupOpen settles which offer is current
 * and how much it is worth, a click on the accept button starts the rewarded advertisement, and
 * its success callback pays and closes the popup. m_currentId and amount_ carry the offer between
 * those steps, so SetupOpen has to succeed before a reward can be paid.
 */
#include "idle/rewards/free_popup.h"

#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "frame/ad_requests/ads_facade.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "frame/settings/game_settings.h"

namespace idle {

void FreePopup::Init() {
  BasePopup::Init();
  if (RewardItemManager* board = m_rewardManager.Get()) {
    m_coinController = board->m_coin.Get();
  } else if (frame::MoneyFlyEffect* fly = m_animator.Get()) {
    m_coinController = fly->m_controller.Get();
  }
}

void FreePopup::OnCreate() {
  BasePopup::OnCreate();
  engine::Button* accept = m_acceptButton.Get();
  if (!accept) return;
  // A shared flag decides whether the button is visible; the click is connected either way.
  accept->gameObject().SetActive(frame::Utils_UIController::on_off_reward_button);
  accept_ = accept->onClick().Connect([this] { OnAcceptClicked(); });
}

void FreePopup::Show() {
  BasePopup::Show();
  frame::AdsFacade::Current().ShowMRec();
}

void FreePopup::Hide() {
  BasePopup::Hide();
  frame::AdsFacade::Current().HideMRec(true);
  frame::AdsFacade::Current().ShowInterstitial(frame::MiniGameRegistry::CurrentIndex(),
                                               frame::AdPlacement::inter_close_popup);
}

void FreePopup::SetupOpen(int id) {
  if (id == m_currentId) return;
  // A rejected id leaves the former offer, its amount and its texts as they were.
  if (id < 0 || static_cast<std::size_t>(id) >= m_availableRewards.size()) {
    engine::Log::Error(gameObject().name(), "offer {} is none of the {} offers: nothing offered", id,
                       m_availableRewards.size());
    return;
  }
  m_currentId = id;
  const RewardInfo& reward = m_availableRewards[static_cast<std::size_t>(id)];
  const bool coins = reward.type() == RewardType::COIN;
  if (engine::Image* image = m_typeImage.Get()) ShowRewardIcon(reward, image);
  if (engine::Text* title = m_titleText.Get()) {
    title->SetText(!m_namePopup.empty() ? std::string_view(m_namePopup) : coins ? kCoinTitle : kGemTitle);
  }
  // The wallet's total is handed over before the best is read back, so that the coins held now can
  // count towards the offer.
  if (m_coinController) frame::GameSettings::SetBestTotalMoney(m_coinController->m_totalMoney);
  const double best = frame::GameSettings::GetBestTotalMoney();
  amount_ = static_cast<double>(reward.m_amount);
  // Only coins scale: a best total of 5,000,000 offers 500,000, while at exactly 1,000,000 the
  // listed amount still stands. Gems keep the listed amount.
  if (coins && best > kRichThreshold) amount_ = kRichShare * best;
  if (engine::Text* text = m_amountText.Get()) frame::MoneyView::FormatMoneyWith(amount_, *text, kAmountFormat);
  if (engine::GameObject* gems = m_iconGems.Get()) gems->SetActive(!coins);
  if (engine::GameObject* coinIcon = m_iconCoins.Get()) coinIcon->SetActive(coins);
}

void FreePopup::OnAcceptClicked() {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The advertisement ends later, when the popup may be gone, so the reward callback holds a Ref
  // and looks the popup up again instead of capturing this.
  const engine::Ref<FreePopup> self(this);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [self] {
        if (FreePopup* popup = self.Get()) popup->OnRewarded();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, frame::AdPlacement::rw_free);
}

void FreePopup::OnRewarded() {
  // m_currentId starts at -1, so a reward that arrives before any successful SetupOpen ends here.
  if (m_currentId < 0 || static_cast<std::size_t>(m_currentId) >= m_availableRewards.size()) {
    engine::Log::Error(gameObject().name(), "no offer prepared: nothing paid");
    Hide();
    return;
  }
  RewardInfo reward = m_availableRewards[static_cast<std::size_t>(m_currentId)];
  const bool coins = reward.type() == RewardType::COIN;
  frame::AnalyticsLogger::LogEvent(
      std::string(kEventPrefix) + std::string(coins ? kCoinWord : kGemWord),
      {{std::string(frame::GameConstants::MinigameIndexParam), frame::MiniGameRegistry::CurrentLogName()}});
  if (RewardItemManager* board = m_rewardManager.Get()) {
    // The board gets the amount that was prepared, not the listed one. The cast drops the
    // fraction: a best total of 1,234,567 gives 123,456.7 and pays 123,456. reward is a copy, so
    // the offer list keeps its own amount.
    reward.m_amount = static_cast<std::int64_t>(amount_);
    board->GrantReward(reward);
  } else {
    if (frame::ParticleManager* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
    if (frame::MoneyFlyEffect* fly = m_animator.Get()) {
      fly->AddAndPlay(amount_);
    } else {
      engine::Log::Error(gameObject().name(), "no coin fly effect: the offer is not paid");
    }
  }
  Hide();
}

}  // namespace idle
