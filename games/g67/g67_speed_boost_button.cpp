/*
 * Takes the cooldown length from the speed component, or 60 seconds without one, and ends the
 * double speed there afterwards.
 */
#include "games/g67/g67_speed_boost_button.h"

#include "games/g67/g67_character_speed.h"

namespace g67 {

float G67_SpeedBoostButton::CooldownSeconds() const {
  if (const G67_CharacterSpeed* speed = G67_CharacterSpeed::Instance()) return speed->timeDoubleSpeed;
  return 60.0f;
}

void G67_SpeedBoostButton::EndReward() {
  if (G67_CharacterSpeed* speed = G67_CharacterSpeed::Instance()) speed->EndDoubleSpeed();
}

}  // namespace g67
