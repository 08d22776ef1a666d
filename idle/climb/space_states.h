#pragma once
// The space launch: a run-up at m_runSpeed along the run direction
// (SpaceRunState), a jump that flies kJumpSpeed units per second along the
// run for kFlightDistance units and then drops straight down under
// m_gravity (SpaceJumpState), and a stand after the landing that puts the
// player back at m_respawnPoint after m_respawnTime (SpaceStand).

#include <string>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "idle/states/state_change_notifier.h"
#include "template/character/character_state.h"

namespace idle {

class SpaceRunState : public tmpl::CharacterState {
 public:
  std::string RunningParameter = "IsRunning";
  std::string GroundedParameter = "Grounded";
  float m_runSpeed = 3.0f;

  // The planar part, normalised (zero when shorter than 1e-5).
  void SetRunDirection(const engine::Vec3& direction);
  const engine::Vec3& runDirection() const { return m_runDir; }

  void OnEnter() override;
  void OnExit() override;
  void ComputeVelocity(engine::Vec3&, float) override {}
  void ComputeRotation(engine::Quat&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void AfterMotorUpdate(float) override {}
  void OnUpdate(float) override {}

 private:
  engine::Vec3 m_runDir{0.0f};
};

class SpaceJumpState : public tmpl::CharacterState, public IStateChangeNotifier {
 public:
  static constexpr float kJumpSpeed = 60.0f;
  static constexpr float kFlightDistance = 15.0f;
  std::string GroundedParameter = "Grounded";

  float m_jumpUpSpeed = 3.0f;
  float m_gravity = -10.0f;
  // Designer value that changes nothing.
  float m_horizontalSpeed = 5.0f;

  void OnEnter() override;
  void OnExit() override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void ComputeRotation(engine::Quat&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void AfterMotorUpdate(float) override {}
  void OnUpdate(float) override {}
  engine::Event<bool>& OnStateChanged() override { return m_onStateChanged; }

  float distanceFlown() const { return distance_; }
  bool horizontalFlight() const { return horizontalFlight_; }

 private:
  engine::Event<bool> m_onStateChanged;
  float upSpeed_ = 0.0f;
  float distance_ = 0.0f;
  bool horizontalFlight_ = true;
};

class SpaceStand : public tmpl::CharacterState {
 public:
  std::string MoveSpeedParameter = "MoveSpeed";
  float m_respawnTime = 2.0f;
  bool CanMove = false;
  engine::Ref<engine::GameObject> m_respawnPoint;

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  void ComputeVelocity(engine::Vec3&, float) override {}
  void ComputeRotation(engine::Quat&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void AfterMotorUpdate(float) override {}

  float elapsed() const { return elapsed_; }

 private:
  float elapsed_ = 0.0f;
};

}  // namespace idle
