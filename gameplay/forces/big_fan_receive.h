#pragma once
// On a player: a big hover fan lifts it to a height above where it entered
// the fan's zone and lets it bob there. While inside any hover zone the
// normal movement has no gravity; leaving the last zone restores it. In the
// school escape game a player death resets the hover (the game lends its
// checkpoint manager through SchoolEscapeSlot).

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"
#include "gameplay/hooks/school_escape_hooks.h"
#include "template/states/normal_movement_state.h"

namespace gameplay {

class BigFanReceive : public engine::Component {
 public:
  // Found on the same object when not set.
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<tmpl::NormalMovementState> movement;

  // Above the target by less than this the player bobs instead of rising.
  static constexpr float kLiftTolerance = 0.25f;  // m

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Leaves the hover at once (the player died).
  void ResetHover();

  int zoneCount() const { return zoneCount_; }
  SchoolEscape_FanHoverZone* currentZone() const { return currentZone_.Get(); }
  float targetHeight() const { return targetHeight_; }
  float savedGravityY() const { return savedGravityY_; }

 private:
  void RestoreGravity();

  float savedGravityY_ = 0.0f;
  int zoneCount_ = 0;
  engine::Ref<SchoolEscape_FanHoverZone> currentZone_;
  float targetHeight_ = 0.0f;
  engine::ScopedConnection onPlayerDied_;
};

}  // namespace gameplay
