#pragma once
// The 67 HUD's two rewarded buttons: the speed boost (placement
// rw_boost_speed) and the double reward (rw_double_reward). A watched
// advertisement logs its event with "minigame_index" and starts the boost
// (x2 speed) or the double reward; a failed one shows the watch-video-
// failed toast. With the reward buttons switched off both are hidden.
// G67_UIMenu is the run's side menu on the gameplay frame's menu base.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "gameplay/menu/base_ui_menu.h"

namespace g67 {

class G67_UIController : public engine::Component {
 public:
  static constexpr std::string_view kBoostSpeedEvent = "rw_boost_speed";
  static constexpr std::string_view kDoubleRewardEvent = "rw_double_reward";

  engine::Ref<engine::Button> buttonBootsSpeed;
  engine::Ref<engine::Button> buttonDoubleReward;

  void OnBoostSpeedClicked();
  void OnDoubleRewardClicked();
  void GrantBoostSpeed();
  void GrantDoubleReward();

  void Awake() override;

 private:
  engine::ScopedConnection boostClick_;
  engine::ScopedConnection doubleClick_;
};

class G67_UIMenu : public gameplay::BaseUIMenu {};

}  // namespace g67
