#pragma once
// Flying with a jetpack while its button is held and the tank has fuel.
// Wirings enter it on CanFly and leave it on ShouldStopFlying.
//
// Lift runs in the motor's update, so only while this is the current state:
// a character that is dead (or in any other state) with the button held
// neither takes off nor drains its tank. While held (and canJetpack, fuel
// left), the vertical speed climbs toward maxVerticalSpeed, capped so that
// the height gained since take-off never passes maxFlyHeight; released, it
// sinks toward -descendSpeed until stable ground ends the flight. The planar
// velocity eases toward the stick with StableMovementSharpness, or brakes
// with BrakingSharpness when the stick is idle; the body leans into turns.

#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "template/character/character_state.h"

namespace tmpl {

class JetpackFuel;

class JetpackState : public CharacterState {
 public:
  bool CanFly() const;
  bool ShouldStopFlying() const;

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

  void BeforeMotorUpdate(float deltaTime) override;
  void ComputeRotation(engine::Quat& rotation, float deltaTime) override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void AfterMotorUpdate(float deltaTime) override;

  bool isFlying() const { return flying_; }
  float verticalSpeed() const { return verticalSpeed_; }
  float lean() const { return lean_; }

  float maxVerticalSpeed = 10.0f;
  float verticalAcceleration = 20.0f;
  float planarSpeed = 20.0f;
  float descendSpeed = 8.0f;
  float smoothing = 0.1f;  // not used by the state itself
  float maxFlyHeight = 8.0f;
  float currentFlyHeight = 0.0f;  // gained since take-off
  float BrakingSharpness = 25.0f;
  float StableMovementSharpness = 15.0f;
  float LowSpeedAccelerationSharpness = 0.5f;
  float LowSpeedThreshold = 1.0f;
  float MaxLeanAngle = 30.0f;
  float LeanSharpness = 8.0f;
  float OrientationSharpness = 10.0f;
  std::string SpeedParameter = "JetpackSpeed";

  engine::Event<> onJetpackStarted;
  engine::Event<> onJetpackUpdate;
  engine::Event<> onJetpackEnded;

  engine::Ref<JetpackFuel> fuel;
  // Set by the fuel tank: enough fuel to fly.
  bool canJetpack = false;
  // Visual roots: the skin leans, the graphics root is for the games.
  engine::Ref<engine::GameObject> m_skinComponents;
  engine::Ref<engine::GameObject> m_graphicsComponent;

 private:
  bool HasFuel() const;

  bool flying_ = false;
  float verticalSpeed_ = 0.0f;
  engine::Vec3 moveVector_{0.0f};
  engine::Vec3 lookVector_{0.0f};
  float lean_ = 0.0f;
};

}  // namespace tmpl
