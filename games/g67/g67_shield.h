#pragma once
// The HUD's rewarded shield: a click (while ready) asks for a rewarded
// advertisement of "rw_shield"; the reward switches the scene's shield on
// (when there is a ShieldComponent) and drains the button's fill from 1 to
// 0 over shieldDuration seconds, after which the shield goes off.
//
// The button stays usable while a shield runs. A further activation
// replaces the running countdown: the shield lasts shieldDuration seconds
// from the latest activation, and only that countdown switches it off.
// Without a ShieldComponent the countdown and the fill still run. With the
// reward-button switch off the button is hidden.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "frame/ui_effects/button_effect_logic.h"

namespace g67 {

class G67_Shield : public engine::Component {
 public:
  // Scene data.
  engine::Ref<frame::ButtonEffectLogic> btnShield;
  engine::Ref<engine::Image> shieldFiller;
  float shieldDuration = 60.0f;  // s
  bool ready = true;             // never cleared

  void Awake() override;
  void OnShieldClicked();
  // The advertisement's reward.
  void ActivateShield();
  bool countdownRunning() const { return countdown_.IsActive(); }

 private:
  void EndShield();

  engine::Tween countdown_;
  engine::ScopedConnection click_;
};

}  // namespace g67
