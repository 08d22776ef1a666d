#pragma once
// Sitting in a cannon, then flying along a parabola to m_destination. Until
// Shoot the player stays at the muzzle facing its forward; after it the
// flight fraction is elapsed time / m_moveTime (a time of 0 or less flies
// straight to the end of the arc) and the player is put on the arc point in
// every physics step. CannonIn is cleared once the arc point is within 5
// horizontal units of the destination (at the latest at the end of the
// arc); the using game then leaves the state.

#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "idle/states/state_change_notifier.h"
#include "template/character/character_state.h"

namespace idle {

class CannonState : public tmpl::CharacterState, public IStateChangeNotifier {
 public:
  static constexpr float kFadeSeconds = 0.1f;
  // Squared horizontal distance to the destination that ends CannonIn.
  static constexpr float kArrivalDistanceSqr = 25.0f;
  static inline const std::string kSeatedAnim = "CannonSeated";
  static inline const std::string kLandingAnim = "CannonLanding";
  std::string GroundedParameter = "Grounded";

  engine::Vec3 m_destination{-12.86f, 5.0f, 2.53f};
  // The muzzle (its position and forward).
  engine::Ref<engine::GameObject> m_cannonPos;
  float m_moveTime = 50.0f;
  float m_height = 30.0f;
  bool CannonIn = false;
  // The character's visual, turned along the flight.
  engine::Ref<engine::GameObject> m_graphics;
  bool IsShot = false;

  void Shoot() { IsShot = true; }

  void ComputeRotation(engine::Quat& rotation, float deltaTime) override;
  void OnEnter() override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void OnExit() override;
  void BeforeMotorUpdate(float) override {}
  void AfterMotorUpdate(float) override {}
  void OnUpdate(float) override {}
  engine::Event<bool>& OnStateChanged() override { return m_onStateChanged; }

  // The flight point at fraction t (the arc of GameUtils::ParabolaPoint).
  engine::Vec3 FlightPoint(float t) const;
  const engine::Vec3& flightPoint() const { return flightPoint_; }
  float elapsed() const { return elapsed_; }

 private:
  engine::Vec3 MuzzlePosition() const;
  void LookGraphicsAlong(const engine::Vec3& direction) const;

  engine::Event<bool> m_onStateChanged;
  engine::Vec3 flightPoint_{0.0f};
  float elapsed_ = 0.0f;
};

}  // namespace idle
