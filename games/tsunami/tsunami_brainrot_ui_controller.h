#pragma once
// The tsunami HUD's rewarded double-speed boost: with the reward buttons on,
// its button asks for the rw_boost_speed advertisement; once watched, the
// event "rw_boost_speed" with "minigame_index" and the player's speed is
// doubled (nothing while a boost runs). With the reward buttons off the
// button is hidden.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace tsunami {

class TsunamiBrainrot_UIController : public engine::Component {
 public:
  static constexpr std::string_view kBoostSpeedEvent = "rw_boost_speed";

  engine::Ref<engine::Button> buttonBootsSpeed;

  void Awake() override;
  void OnBoostSpeedClicked();
  void GrantBoostSpeed();

 private:
  engine::ScopedConnection click_;
};

}  // namespace tsunami
