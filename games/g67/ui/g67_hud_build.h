#pragma once
// The 67 HUD widgets laid out in code under a canvas (positions are
// reference pixels of the 720 x 1280 portrait canvas): the counters, the
// health bar, the wiggling highlight of the rebirth button, the free-reward
// countdown and bar, the two rewarded buttons (the existing cooldown
// buttons, with G67_UIController on the canvas) and the minimap.

#include "engine/core/game_object.h"
#include "games/g67/g67_double_cash_button.h"
#include "games/g67/g67_speed_boost_button.h"
#include "games/g67/ui/g67_free_reward.h"
#include "games/g67/ui/g67_hud_widgets.h"
#include "games/g67/ui/g67_mini_map.h"
#include "games/g67/ui/g67_ui_controller.h"

namespace g67 {

G67_DollarUI& BuildG67DollarCounter(engine::Transform& canvas);
G67_HealBarUI& BuildG67HealthBar(engine::Transform& canvas);
// A highlight over the parent (a button), hidden until the dollars reach their cap.
G67_ButtonWiggle& BuildG67Wiggle(engine::Transform& parent);
G67_Free999UI& BuildG67FreeCountdown(engine::Transform& canvas);
G67_ProgressBarUI& BuildG67FreeRewardBar(engine::Transform& canvas);

struct G67_RewardButtons {
  G67_SpeedBoostButton* speed = nullptr;
  G67_DoubleCashButton* cash = nullptr;
  G67_UIController* controller = nullptr;
};
// Both cooldown buttons and the controller that offers their advertisements.
G67_RewardButtons BuildG67RewardButtons(engine::Transform& canvas);

// The strip (height = the run) with the player's marker and an inactive
// bot marker template.
G67_MiniMap& BuildG67MiniMap(engine::Transform& canvas);

}  // namespace g67
