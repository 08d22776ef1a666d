/*
 * Both buttons follow one path: a click asks the ads manager for a rewarded advertisement, and its
 * reward callback calls a Grant method by member pointer. The grant logs its event first, then
 * acts on the manager's current instance if there is one. Awake decides once whether the buttons
 * are hidden or connected.
 */
#include "games/g67/ui/g67_ui_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "frame/ads/ads_manager.h"
#include "frame/analytics/analytics_logger.h"
#include "frame/constants/game_constants.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/minigames/minigame_registry.h"
#include "games/g67/g67_character_speed.h"
#include "games/g67/g67_dollars_manager.h"

namespace g67 {
namespace {

void LogReward(std::string_view event) {
  frame::AnalyticsLogger::LogEvent(
      event, {{std::string(frame::GameConstants::MinigameIndexParam), frame::MiniGameRegistry::CurrentLogName()}});
}

template <typename Grant>
void ShowRewarded(G67_UIController& self, frame::AdPlacement where, Grant grant) {
  frame::AdsManager* ads = frame::AdsManager::Instance();
  if (!ads) {
    frame::GameConstants::ShowWatchVideoFailedToast();
    return;
  }
  // The advertisement may end after this component is gone, so the reward callback holds a Ref and
  // looks it up again instead of capturing self.
  const engine::Ref<G67_UIController> ref(&self);
  ads->ShowRewarded(
      frame::MiniGameRegistry::CurrentIndex(),
      [ref, grant] {
        if (G67_UIController* c = ref.Get()) (c->*grant)();
      },
      [] { frame::GameConstants::ShowWatchVideoFailedToast(); }, where);
}

}  // namespace

void G67_UIController::Awake() {
  // The switch is read only here, so a later change neither shows the buttons nor connects their
  // clicks.
  if (!frame::Utils_UIController::on_off_reward_button) {
    if (engine::Button* b = buttonBootsSpeed.Get()) b->gameObject().SetActive(false);
    if (engine::Button* b = buttonDoubleReward.Get()) b->gameObject().SetActive(false);
    return;
  }
  if (engine::Button* b = buttonBootsSpeed.Get()) boostClick_ = b->onClick().Connect([this] { OnBoostSpeedClicked(); });
  if (engine::Button* b = buttonDoubleReward.Get()) doubleClick_ = b->onClick().Connect([this] { OnDoubleRewardClicked(); });
}

void G67_UIController::OnBoostSpeedClicked() {
  ShowRewarded(*this, frame::AdPlacement::rw_boost_speed, &G67_UIController::GrantBoostSpeed);
}

void G67_UIController::OnDoubleRewardClicked() {
  ShowRewarded(*this, frame::AdPlacement::rw_double_reward, &G67_UIController::GrantDoubleReward);
}

void G67_UIController::GrantBoostSpeed() {
  // Logged before the lookup, so the event is recorded even when no speed instance exists to
  // boost.
  LogReward(kBoostSpeedEvent);
  if (G67_CharacterSpeed* speed = G67_CharacterSpeed::Instance()) speed->DoubleSpeed(2);
}

void G67_UIController::GrantDoubleReward() {
  LogReward(kDoubleRewardEvent);
  if (G67_DollarsManager* dollars = G67_DollarsManager::Instance()) dollars->DoubleReward();
}

}  // namespace g67
