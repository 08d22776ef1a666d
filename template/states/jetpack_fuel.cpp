/*
 * Fills or drains the tank once per frame and tells the jetpack state whether it may fly. The
 * jetpack's start and end events choose the mode; Update then applies the matching rate.
 */
#include "template/states/jetpack_fuel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "template/states/jetpack_state.h"

namespace tmpl {

bool JetpackFuel::OnStableGround() const {
  const engine::CharacterMotor* m = motor.Get();
  return m && m->groundingStatus().isStableOnGround;
}

void JetpackFuel::Start() {
  if (!motor)
    motor =
        engine::Ref<engine::CharacterMotor>(gameObject().GetComponent<engine::CharacterMotor>());
  jetpackState = engine::Ref<JetpackState>(gameObject().GetComponent<JetpackState>());
  if (JetpackState* jetpack = jetpackState.Get()) {
    connections_.Connect(jetpack->onJetpackStarted, [this] { fuelState = FuelState::DRAINING; });
    connections_.Connect(jetpack->onJetpackEnded, [this] {
      fuelState = OnStableGround() ? FuelState::CHARGING : FuelState::NONE;
    });
  }
  currentFuel = maxFuel;
}

void JetpackFuel::Update() {
  // Draining is left alone on the ground, since a take-off can begin while the motor still reports
  // stable ground.
  if (OnStableGround() && fuelState != FuelState::DRAINING) fuelState = FuelState::CHARGING;
  const float dt = engine::Time::deltaTime();
  if (fuelState == FuelState::DRAINING) {
    currentFuel -= consumeRate * dt;
  } else if (fuelState == FuelState::CHARGING) {
    currentFuel += rechargeRate * dt;
  }
  currentFuel = engine::Clamp(currentFuel, 0.0f, maxFuel);
  // With the defaults, a full tank of 8 turns this false after 7.5 seconds of draining, with 0.5
  // units left.
  if (JetpackState* jetpack = jetpackState.Get()) jetpack->canJetpack = currentFuel > 0.5f;
}

}  // namespace tmpl
