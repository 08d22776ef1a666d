/*
 * Shows one reward and its claim state, and reports clicks by the cell's id. Setup fills in the
 * reward; the countdown, ready and claimed methods then switch the text together with the flags.
 * The red dot just toggles its notice object.
 */
#include "idle/rewards/reward_item_cell.h"

#include <string>

#include <fmt/format.h>

#include "frame/economy/money_view.h"

namespace idle {

void RewardItemCell::Awake() {
  if (engine::Button* button = m_button.Get()) {
    // m_id is read at the time of the click, so the cell can be connected before Setup gives it an
    // id.
    click_ = button->onClick().Connect([this] { OnRewardClicked.Raise(m_id); });
  }
}

void RewardItemCell::Setup(int id, const RewardInfo& reward) {
  m_id = id;
  m_type = reward.type();
  m_amount = reward.m_amount;
  ShowRewardIcon(reward, m_rewardImage.Get(), m_kindLabel.Get());
  if (engine::Text* amount = m_amountText.Get()) {
    frame::MoneyView::FormatMoney(static_cast<double>(reward.m_amount), *amount, false);
  }
  if (engine::GameObject* tick = m_tickImage.Get()) tick->SetActive(false);
}

void RewardItemCell::ShowCountdown(int remainingSeconds) {
  m_canClick = false;
  if (engine::Text* text = m_countdownText.Get()) {
    // 125 seconds become 2 and 5. Hours are not split off, so 3725 becomes 62 and 5.
    text->SetText(fmt::format(fmt::runtime(kCountdownFormat), remainingSeconds / 60, remainingSeconds % 60));
  }
}

void RewardItemCell::ShowReady() {
  m_canClick = true;
  if (engine::Text* text = m_countdownText.Get()) text->SetText(kReadyText);
}

void RewardItemCell::ShowClaimed() {
  m_canClick = false;
  m_received = true;
  if (engine::Text* text = m_countdownText.Get()) text->SetText(kClaimedText);
  if (engine::GameObject* tick = m_tickImage.Get()) tick->SetActive(true);
}

void RewardRedDot::Show(bool on) {
  if (engine::GameObject* notice = m_redNotice.Get()) notice->SetActive(on);
}

bool RewardRedDot::shown() const {
  const engine::GameObject* notice = m_redNotice.Get();
  // A notice that is not set counts as not shown.
  return notice && notice->activeSelf();
}

}  // namespace idle
