#pragma once
// Pushing off the tower: the player turns away from it and flies out at
// m_jumpOutSpeed while falling ever faster (m_fallSpeed per second each
// second), starting m_jumpUpSpeed upward.

#include <string>

#include "engine/math/math.h"
#include "template/character/character_state.h"

namespace idle {

class ClimbJumpState : public tmpl::CharacterState {
 public:
  float m_jumpOutSpeed = 10.0f;
  float m_jumpUpSpeed = 3.0f;
  float m_fallSpeed = 30.0f;
  float m_turnSpeed = 15.0f;
  std::string GroundedParameter = "Grounded";

  void OnEnter() override;
  void ComputeRotation(engine::Quat& rotation, float deltaTime) override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void BeforeMotorUpdate(float) override {}
  void OnExit() override {}
  void OnUpdate(float) override {}
  void AfterMotorUpdate(float) override {}

  const engine::Vec3& jumpDirection() const { return jumpDirection_; }

 private:
  engine::Vec3 jumpDirection_{0.0f};
};

}  // namespace idle
