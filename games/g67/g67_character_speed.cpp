/*
 * Multiplies the level in force by the speed per level and writes the result to the movement
 * state, for ground and air alike. The boost only swaps the factor and goes through SetSpeedLevel
 * again. No timer runs here, so a boost lasts until something calls EndDoubleSpeed.
 */
#include "games/g67/g67_character_speed.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/g67/g67_speed_boost_button.h"

namespace g67 {

void G67_CharacterSpeed::OnSingletonAwake() {
  const G67_SpeedSettings& s = G67_Tuning::Get().speed;
  baseSpeedLevel = s.baseSpeedLevel;
  timeDoubleSpeed = s.timeDoubleSpeed;
  speedPerLevel_ = s.speedPerLevel;
  _currentSpeed = s.startLevel;
}

float G67_CharacterSpeed::MovementSpeed() const {
  // With base 20, level 50 and factor 2, the speed is 100 x 0.3 = 30, or 20 x 0.3 = 6 in slow
  // mode.
  const int level = IsSlowMode ? baseSpeedLevel : CurrentLevel();
  return static_cast<float>(level) * speedPerLevel_;
}

void G67_CharacterSpeed::ApplySpeed() {
  tmpl::NormalMovementState* normal = _normalMovement.Get();
  if (!normal) return;
  const float speed = MovementSpeed();
  normal->MaxStableMoveSpeed = speed;
  normal->MaxAirMoveSpeed = speed;
}

void G67_CharacterSpeed::SetSpeedLevel(int level) {
  _currentSpeed = level;
  if (tmpl::GearController* gears = m_cubraGearController.Get()) gears->UnequipAll();
  // Slow mode does not depend on the level, so the new one takes effect when ToggleSlowMode next
  // applies the speed.
  if (!IsSlowMode) ApplySpeed();
}

float G67_CharacterSpeed::AddSpeedLevels(int n) {
  if (tmpl::GearController* gears = m_cubraGearController.Get()) gears->UnequipAll();
  SetSpeedLevel(_currentSpeed + n);
  return static_cast<float>(_currentSpeed);
}

void G67_CharacterSpeed::DoubleSpeed(int multiplier) {
  // A second call during a boost is dropped, so factors do not stack and the cooldown is not
  // restarted.
  if (isDoubleSpeedActive) return;
  if (G67_SpeedBoostButton* button = _cooldownUI.Get()) {
    button->StartCooldown();
  } else {
    engine::Log::Warning(gameObject().name(), "no speed-boost button: the boost has no end");
  }
  boostFactor_ = multiplier;
  SetSpeedLevel(_currentSpeed);
  isDoubleSpeedActive = true;
}

void G67_CharacterSpeed::EndDoubleSpeed() {
  boostFactor_ = 1;
  SetSpeedLevel(_currentSpeed);
  isDoubleSpeedActive = false;
}

void G67_CharacterSpeed::ToggleSlowMode() {
  IsSlowMode = !IsSlowMode;
  ApplySpeed();
}

}  // namespace g67
