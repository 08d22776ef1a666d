/*
 * Decides a spin's winner first and then animates the wheel towards it, so the motion never
 * influences the result. The spin buttons lead to Spin, which stores the winner in chosen_ and
 * starts a tween; the tween feeds SetWheelAngle and finishes in OnSpinEnd, where the reward is
 * granted. spinning_ is set for that whole stretch and holds off further spins and hiding.
 * OnFirstFrame has to run before a spin, because it sets the slot count from the slot images.
 */
#include "idle/rewards/lucky_spin.h"

#include <cmath>
#include <cstddef>
#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "frame/audio/audio_manager.h"
#include "frame/toast/ui_notify.h"
#include "idle/progress/idle_progress_manager.h"

namespace idle {

namespace {

bool HasEntry(const RewardItemData_SO* rewards, int slot) {
  return rewards && slot >= 0 && static_cast<std::size_t>(slot) < rewards->m_rewards.size();
}

glm::quat AboutZ(float degrees) { return glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, degrees))); }

}  // namespace

// With weights 30, 50 and 20, a draw of 60 passes slot 0, leaving 30, and wins slot 1 because 30
// is below 50. If the weights add up to only 90, the draws 90 to 99 pass every slot and fall back
// to slot 0, which adds to that slot's share.
int PickWheelSlot(const RewardItemData_SO* rewards, int slots, int r) {
  for (int i = 0; i < slots; ++i) {
    const int chance = HasEntry(rewards, i) ? rewards->m_rewards[static_cast<std::size_t>(i)].m_chance : 0;
    if (r < chance) return i;
    r -= chance;
  }
  return 0;
}

// Eight slots give a step of 45, so slot 3 after 4 turns ends at 1440 + 135 = 1575 degrees. The
// check on slots avoids a division by zero on an empty wheel.
int WheelTargetAngle(int slots, int slot, int turns) {
  const int step = slots > 0 ? 360 / slots : 0;
  return turns * 360 + step * slot;
}

void LuckySpin::OnCreate() {
  BasePopup::OnCreate();
  // Connects one button to a member function and skips a button that is not set. connections_
  // keeps the subscriptions.
  const auto hook = [this](const engine::Ref<engine::Button>& button, void (LuckySpin::*handler)()) {
    if (engine::Button* b = button.Get()) connections_.Add(b->onClick().Connect([this, handler] { (this->*handler)(); }));
  };
  hook(m_spin, &LuckySpin::OnSpinClicked);
  hook(m_freeSpin, &LuckySpin::OnFreeSpinClicked);
  hook(m_getMoreSpins, &LuckySpin::OnGetMoreClicked);
}

void LuckySpin::OnFirstFrame() {
  // Replaces the scene's value, so the drawing and the angles follow the number of slot images.
  m_slotAmounts = static_cast<int>(m_rewards.size());
  const std::size_t entries = m_rewardData ? m_rewardData->m_rewards.size() : 0;
  if (entries < m_rewards.size()) {
    engine::Log::Error(gameObject().name(), "the reward list has {} entries for the wheel's {} slots: the others stay empty",
                       entries, m_rewards.size());
  }
  for (int i = 0; i < m_slotAmounts; ++i) {
    const auto at = static_cast<std::size_t>(i);
    engine::Image* image = m_rewards[at].Get();
    engine::Text* amount = at < m_amountDisplays.size() ? m_amountDisplays[at].Get() : nullptr;
    if (!HasEntry(m_rewardData, i)) {
      if (image) image->gameObject().SetActive(false);
      if (amount) amount->SetText("");
      continue;
    }
    const RewardInfo& reward = m_rewardData->m_rewards[at];
    ShowRewardIcon(reward, image);
    if (amount) amount->SetNumber(static_cast<long>(reward.m_amount));
  }
  ShowSpinsLeft();
  if (engine::Text* cost = m_gemCostDisplay.Get()) cost->SetNumber(m_gemCost);
}

void LuckySpin::ShowSpinsLeft() {
  if (engine::Text* text = m_amountLeftText.Get()) text->SetNumber(IdleProgressManager::GetSpinCount());
}

void LuckySpin::Hide() {
  // The reward is paid only at the end of the turn, so the popup stays open until then.
  if (spinning_) return;
  BasePopup::Hide();
}

void LuckySpin::OnDispose() {
  m_anim.Kill();
  BasePopup::OnDispose();
}

void LuckySpin::OnSpinClicked() {
  if (spinning_) return;
  const int spins = IdleProgressManager::GetSpinCount();
  if (spins <= 0) {
    if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotify(kNoSpinsText);
    return;
  }
  // The spin is taken and saved before the wheel starts; the spinning_ check above keeps a second
  // click from using another one.
  IdleProgressManager::SetSpinCount(spins - 1);
  ShowSpinsLeft();
  Spin();
}

void LuckySpin::OnFreeSpinClicked() {
  if (spinning_) return;
  Spin();
}

// This also works while the wheel turns, since it touches only the wallet, the saved count and its
// text.
void LuckySpin::OnGetMoreClicked() {
  if (!m_gemController) {
    engine::Log::Error(gameObject().name(), "no gem wallet: no spins bought");
    return;
  }
  // A shortfall raises the wallet's purchase failure (toast, free gem offer).
  if (!m_gemController->TrySpend(m_gemCost)) return;
  IdleProgressManager::SetSpinCount(IdleProgressManager::GetSpinCount() + kSpinsBought);
  ShowSpinsLeft();
}

// Callers check spinning_ first; this method starts a turn unconditionally.
void LuckySpin::Spin() {
  spinning_ = true;
  const int r = m_drawSource ? m_drawSource() : engine::Random::Range(0, kDrawRange);
  chosen_ = PickWheelSlot(m_rewardData, m_slotAmounts, r);
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayLuckySpinSound();
  if (SpinWheelTicker* arrow = m_arrow.Get()) arrow->StartTicking();
  // The integer Range leaves out its upper bound, so this gives 3 or 4.
  const int turns = engine::Random::Range(3, 5);
  const auto target = static_cast<float>(WheelTargetAngle(m_slotAmounts, chosen_, turns));
  const float seconds = engine::Random::Range(kMinSeconds, kMaxSeconds);
  // Dropping whole turns keeps the wheel looking the same and makes the next spin run forward.
  // After ending at 1575 it starts from 135, below the smallest possible target of 1080; starting
  // from 1575 could turn it backwards.
  const float start = std::fmod(wheelAngle_, 360.0f);
  // The tween's callbacks run on later frames, so they go through a Ref and do nothing once the
  // popup is gone.
  const engine::Ref<LuckySpin> self(this);
  m_anim.Kill();
  m_anim = engine::tween::Value(start, target, seconds,
                                [self](const float& angle) {
                                  if (LuckySpin* spin = self.Get()) spin->SetWheelAngle(angle);
                                })
               .SetEase(engine::Ease::InOutCubic)
               .SetLink(gameObject())
               .OnComplete([self] {
                 if (LuckySpin* spin = self.Get()) spin->OnSpinEnd();
               });
}

void LuckySpin::SetWheelAngle(float degrees) {
  wheelAngle_ = degrees;
  if (engine::GameObject* wheel = m_spinPanel.Get()) wheel->transform().SetLocalRotation(AboutZ(degrees));
}

void LuckySpin::OnSpinEnd() {
  // Cleared before the outcome is looked at, so a slot without a reward or a missing board still
  // leaves the wheel ready for another spin.
  spinning_ = false;
  if (!HasEntry(m_rewardData, chosen_)) {
    engine::Log::Error(gameObject().name(), "slot {} has no reward: nothing granted", chosen_);
  } else if (RewardItemManager* board = m_rewardPopup.Get()) {
    board->GrantReward(m_rewardData->m_rewards[static_cast<std::size_t>(chosen_)]);
  } else {
    engine::Log::Error(gameObject().name(), "no reward board: slot {} not granted", chosen_);
  }
  if (SpinWheelTicker* arrow = m_arrow.Get()) arrow->StopTicking();
}

// Positions run clockwise from the top. With eight slots, slot 2 is at 90 degrees: up turned by
// -90 points right, so its image lands at (230, 0, 0) with the default distance. Turning the wheel
// by +90 brings it back to the top.
void LuckySpin::ArrangeSlots() {
  const int slots = static_cast<int>(m_rewards.size());
  // An empty wheel has to leave before the division below.
  if (slots == 0) return;
  const int step = 360 / slots;
  const auto place = [](engine::GameObject& go, float distance, int degrees) {
    const glm::vec3 up = AboutZ(static_cast<float>(-degrees)) * glm::vec3(0.0f, 1.0f, 0.0f);
    go.transform().SetLocalPosition(up * distance);
  };
  for (int i = 0; i < slots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (engine::Image* image = m_rewards[at].Get()) place(image->gameObject(), m_imageDistance, step * i);
    if (at < m_amountDisplays.size()) {
      if (engine::Text* text = m_amountDisplays[at].Get()) place(text->gameObject(), m_textDistance, step * i);
    }
  }
}

}  // namespace idle
