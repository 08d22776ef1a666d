/*
 * Turns taps on a button into wear or take-off requests to its bar, directly or by way of a
 * rewarded advertisement. SetUp binds the button to a gear and may run again for another one. A
 * tap does not mark the button itself: the request goes to the bar, and the selected frame follows
 * when the gear raises OnEquipState. After a granted advertisement, a positive cooldown starts a
 * routine that counts down and then locks the button again.
 */
#include "template/gear/cubra_ui_tool_item.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/effects/particle_manager.h"
#include "frame/util/routine_host.h"
#include "template/gear/cubra_tool_bar.h"
#include "template/gear/gear.h"
#include "template/gear/gear_bar_services.h"

namespace tmpl {

void Cubra_UIToolItem::Awake() {
  if (engine::Button* button = clickButton.Get()) {
    clickConnection_ = button->onClick().Connect([this] { Click(); });
  }
}

void Cubra_UIToolItem::SetUp(const std::string& iconName, Gear& gear, CubraToolBar& toolbar,
                             bool needsAd, float cooldownSeconds) {
  // Connections to a previous gear go first, so its events can no longer change a button that now
  // stands for another gear.
  StopFollowing();
  m_gear = &gear;
  m_toolbar = &toolbar;
  needsAd_ = needsAd;
  cooldownSeconds_ = cooldownSeconds;
  coolingDown_ = false;
  if (engine::Image* fill = cooldown.Get()) fill->gameObject().SetActive(false);
  SetAdMark(needsAd);
  usableWithoutAd_ = !needsAd;
  SetIcon(iconName);
  SetSelected(false);
  equipConnection_ = gear.OnEquipState.Connect([this](bool on) { SetSelected(on); });
  addedConnection_ = gear.OnAddedState.Connect([this](bool added) {
    if (added) return;
    // The button stops following before it is handed back, so it holds no link to the removed gear
    // once the bar has it.
    StopFollowing();
    StopCooldown();
    if (CubraToolBar* bar = m_toolbar.Get()) bar->ReturnButton(*this);
  });
  Show();
  // With rewarded buttons switched off, a locked gear's button stays hidden until MakeFree shows
  // it.
  if (needsAd && !GearBarServices::RewardButtonsOn()) Hide();
}

void Cubra_UIToolItem::MakeFree() {
  needsAd_ = false;
  usableWithoutAd_ = true;
  SetAdMark(false);
  StopCooldown();
  Show();
}

void Cubra_UIToolItem::Click() {
  CubraToolBar* bar = m_toolbar.Get();
  if (!bar || !m_gear) return;
  // A locked gear passes here too while an earlier advertisement still covers it, so it can be
  // taken off and worn again until the cooldown ends.
  if (!needsAd_ || usableWithoutAd_) {
    bar->OnToolItemClicked(*this, !selected());
    if (onClickAction) onClickAction();
    return;
  }
  // The advertisement may end after the button is gone, so the callback keeps a Ref and looks the
  // button up again instead of capturing this.
  engine::Ref<Cubra_UIToolItem> self(this);
  GearBarServices::ShowRewarded(
      [self] {
        if (Cubra_UIToolItem* item = self.Get()) item->OnRewardedSuccess();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); });
}

void Cubra_UIToolItem::OnRewardedSuccess() {
  Gear* gear = m_gear.Get();
  CubraToolBar* bar = m_toolbar.Get();
  if (!gear || !bar) return;
  if (auto* particles = frame::ParticleManager::Instance()) particles->PlayConfetti();
  // Gear id 7 logs rw_buy_gear_7; a gear with the default id -1 logs plain rw_buy_gear.
  const std::string event = gear->id < 0 ? std::string(kRewardedEventName)
                                         : kRewardedEventPrefix + std::to_string(gear->id);
  frame::AnalyticsLogger::LogEvent(event, {{std::string(frame::GameConstants::MinigameIndexParam),
                                            GearBarServices::MinigameLogName()}});
  bar->OnToolItemClicked(*this, !selected());
  if (onClickAction) onClickAction();
  usableWithoutAd_ = true;
  SetAdMark(false);
  // The cooldown starts before the advertisement is counted, because MakeFree has to find it
  // running to cancel it. In the other order a freed button would begin a cooldown and get its
  // advertisement mark back at the end.
  if (cooldownSeconds_ > 0.0f) StartCooldown();
  // The advertisement also counts toward the gear's unlock; reaching it frees
  // this button for good.
  bar->CountRewardedAd(*gear);
}

void Cubra_UIToolItem::StartCooldown() {
  StopCooldownRoutine();
  coolingDown_ = true;
  remaining_ = cooldownSeconds_;
  if (engine::Image* fill = cooldown.Get()) {
    fill->gameObject().SetActive(true);
    fill->SetFillAmount(1.0f);
  }
  // On the shared host, so the count goes on while the bar is hidden; the
  // button stops it when it is destroyed. A scene started without the boot
  // scene has no host: the button counts on its own object then (pausing
  // while it is hidden) rather than never ending the use.
  ownCooldownRoutine_ = !frame::RoutineHost::HasInstance();
  cooldownRoutine_ =
      ownCooldownRoutine_
          ? StartRoutine(RunCooldown(engine::Ref<Cubra_UIToolItem>(this)))
          : frame::RoutineHost::Run(RunCooldown(engine::Ref<Cubra_UIToolItem>(this)));
}

// A routine must be stopped where it was started, so ownCooldownRoutine_ may change only after
// this has run, as in StartCooldown.
void Cubra_UIToolItem::StopCooldownRoutine() {
  if (ownCooldownRoutine_) {
    StopRoutine(cooldownRoutine_);
  } else {
    frame::RoutineHost::Stop(cooldownRoutine_);
  }
  cooldownRoutine_ = {};
}

engine::Routine Cubra_UIToolItem::RunCooldown(engine::Ref<Cubra_UIToolItem> self) {
  co_await engine::NextFrame{};  // the first frame shows the fill full
  for (;;) {
    co_await engine::NextFrame{};
    // The button is looked up anew after each wait, since it can be destroyed or have its cooldown
    // cancelled between frames.
    Cubra_UIToolItem* item = self.Get();
    if (!item || !item->coolingDown_) co_return;
    item->remaining_ -= engine::Time::deltaTime();
    if (engine::Image* fill = item->cooldown.Get()) {
      // With 5 of 20 seconds left the fill is 0.25; the last frame may overshoot below zero, hence
      // the clamp.
      fill->SetFillAmount(std::max(0.0f, item->remaining_) / item->cooldownSeconds_);
    }
    if (item->remaining_ > 0.0f) continue;
    item->StopCooldown();
    item->usableWithoutAd_ = false;
    item->SetAdMark(true);
    co_return;
  }
}

void Cubra_UIToolItem::OnDestroy() {
  StopCooldownRoutine();
}

// Clearing the flag is enough to end the countdown: RunCooldown sees it on its next frame and
// returns without locking the button.
void Cubra_UIToolItem::StopCooldown() {
  coolingDown_ = false;
  if (engine::Image* fill = cooldown.Get()) fill->gameObject().SetActive(false);
}

void Cubra_UIToolItem::StopFollowing() {
  equipConnection_ = {};
  addedConnection_ = {};
}

bool Cubra_UIToolItem::selected() const {
  // The frame image is the only record of the selection, so a button without one always reads as
  // unselected.
  engine::Image* frameImage = m_selectedImage.Get();
  return frameImage && frameImage->enabled();
}

void Cubra_UIToolItem::SetSelected(bool on) {
  if (engine::Image* frameImage = m_selectedImage.Get()) frameImage->SetEnabled(on);
}

void Cubra_UIToolItem::SetAdMark(bool on) {
  if (engine::GameObject* mark = adsImage.Get()) mark->SetActive(on);
}

void Cubra_UIToolItem::SetIcon(const std::string& sprite) {
  if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
}

void Cubra_UIToolItem::SetLabel(const std::string& text) {
  if (engine::Text* label = capacityText.Get()) {
    label->gameObject().SetActive(true);
    label->SetText(text);
  }
}

void Cubra_UIToolItem::Show() {
  shown_ = true;
  gameObject().SetActive(true);
}

void Cubra_UIToolItem::Hide() {
  shown_ = false;
  gameObject().SetActive(false);
}

}  // namespace tmpl
