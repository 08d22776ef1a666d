#pragma once
// The 67 player's whole-number speed level, its movement speed (level x
// 0.3), the rewarded double-speed boost and slow mode.
//
// The boost keeps the unboosted level and the boost factor apart: the
// movement speed is unboosted x factor x 0.3, GetSpeedLevel reports the
// unboosted level, and SetSpeedLevel / AddSpeedLevels during the boost
// change the unboosted level, so an upgrade or a reset during the boost
// survives its end. Slow mode moves at the base level's speed whatever the
// level; the level itself does not change.

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "games/g67/g67_tuning.h"
#include "template/gear/gear_controller.h"
#include "template/states/normal_movement_state.h"

namespace g67 {

class G67_SpeedBoostButton;

class G67_CharacterSpeed : public engine::SingletonComponent<G67_CharacterSpeed> {
 public:
  // Scene data.
  engine::Ref<tmpl::NormalMovementState> _normalMovement;
  engine::Ref<G67_SpeedBoostButton> _cooldownUI;
  engine::Ref<tmpl::GearController> m_cubraGearController;  // optional

  int baseSpeedLevel = 20;
  bool IsSlowMode = false;
  bool isDoubleSpeedActive = false;
  float timeDoubleSpeed = 60.0f;

  void SetSpeedLevel(int level);
  float AddSpeedLevels(int n);
  void ResetSpeed() { SetSpeedLevel(baseSpeedLevel); }
  // The level without the boost (shops, stats and the save read it).
  float GetSpeedLevel() const { return static_cast<float>(_currentSpeed); }
  // The level the player moves at: the unboosted level times the boost.
  int CurrentLevel() const { return _currentSpeed * boostFactor_; }
  float MovementSpeed() const;
  void DoubleSpeed(int multiplier);
  void EndDoubleSpeed();
  void ToggleSlowMode();

 protected:
  void OnSingletonAwake() override;

 private:
  void ApplySpeed();

  int _currentSpeed = 20;  // unboosted
  int boostFactor_ = 1;
  float speedPerLevel_ = 0.3f;
};

}  // namespace g67
