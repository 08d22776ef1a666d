#pragma once
// The HUD's speed-boost button: a cooldown over the boost's length; at the
// end the fill is full again and the boost ends
// (G67_CharacterSpeed::EndDoubleSpeed).

#include "games/g67/g67_cooldown_button.h"

namespace g67 {

class G67_SpeedBoostButton : public G67_CooldownButton {
 protected:
  float CooldownSeconds() const override;
  float EndFill() const override { return 1.0f; }
  void EndReward() override;
};

}  // namespace g67
