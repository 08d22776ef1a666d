#pragma once
// The jetpack's tank. Draining while the jetpack flies, charging on stable
// ground, unchanged otherwise; the jetpack may fly above half a unit of fuel.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/motor/character_motor.h"

namespace tmpl {

class JetpackState;

enum class FuelState { NONE = 0, CHARGING = 1, DRAINING = 2 };

class JetpackFuel : public engine::Component {
 public:
  // Finds the jetpack state and the motor on the object, fills the tank.
  void Start() override;
  void Update() override;

  float maxFuel = 8.0f;
  float currentFuel = 0.0f;
  float consumeRate = 1.0f;   // per second while draining
  float rechargeRate = 2.0f;  // per second while charging
  FuelState fuelState = FuelState::NONE;
  engine::Ref<engine::CharacterMotor> motor;
  engine::Ref<JetpackState> jetpackState;

 private:
  bool OnStableGround() const;

  engine::ConnectionSet connections_;
};

}  // namespace tmpl
