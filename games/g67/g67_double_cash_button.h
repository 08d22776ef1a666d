#pragma once
// The HUD's double-reward button: a cooldown over the wallet's
// timeCashSpeed; at the end the fill stays empty and the double reward
// ends (G67_DollarsManager::EndDoubleReward).

#include "games/g67/g67_cooldown_button.h"

namespace g67 {

class G67_DoubleCashButton : public G67_CooldownButton {
 protected:
  float CooldownSeconds() const override;
  float EndFill() const override { return 0.0f; }
  void EndReward() override;
};

}  // namespace g67
