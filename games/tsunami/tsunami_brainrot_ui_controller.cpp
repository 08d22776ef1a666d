/*
 * Awake either hides the boost button or connects it, and a click passes GrantBoostSpeed on as the
 * callback of the advertisement request.
 */
#include "games/tsunami/tsunami_brainrot_ui_controller.h"

#include "engine/core/game_object.h"
#include "frame/hub/utils_ui_controller.h"
#include "games/g67/g67_character_speed.h"
#include "games/tsunami/tb_rewarded.h"

namespace tsunami {

void TsunamiBrainrot_UIController::Awake() {
  engine::Button* button = buttonBootsSpeed.Get();
  if (!button) return;
  if (!frame::Utils_UIController::on_off_reward_button) {
    button->gameObject().SetActive(false);
    return;
  }
  // The handler captures this, so the connection is held in a ScopedConnection that ends with the
  // component.
  click_ = button->onClick().Connect([this] { OnBoostSpeedClicked(); });
}

void TsunamiBrainrot_UIController::OnBoostSpeedClicked() {
  ShowTsunamiRewarded(*this, frame::AdPlacement::rw_boost_speed, [this] { GrantBoostSpeed(); });
}

void TsunamiBrainrot_UIController::GrantBoostSpeed() {
  LogMinigameEvent(kBoostSpeedEvent);
  // With no player speed present the event above is still logged, but nothing is doubled.
  if (g67::G67_CharacterSpeed* speed = g67::G67_CharacterSpeed::Instance()) speed->DoubleSpeed(2);
}

}  // namespace tsunami
