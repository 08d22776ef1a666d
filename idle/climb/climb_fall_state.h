#pragma once
// Free fall back to the ground after a climb jump (and, in the punch wall
// game, after the cannon): only the vertical speed is kept on entering, and
// the fall speeds up by m_fallSpeed per second each second. Landing sets
// HitGround and raises OnGroundHitEvent, once per fall however many physics
// steps touch the ground before the owner's transition leaves.

#include <string>

#include "engine/core/event.h"
#include "idle/states/state_change_notifier.h"
#include "template/character/character_state.h"

namespace idle {

class ClimbFallState : public tmpl::CharacterState, public IStateChangeNotifier {
 public:
  float m_fallSpeed = 50.0f;
  bool HitGround = false;
  std::string IsFallingParameter = "IsFalling";
  std::string GroundedParameter = "Grounded";
  engine::Event<> OnGroundHitEvent;
  engine::Event<> OnStateEnterEvent;

  void OnGroundHit(engine::Collider& collider, const engine::Vec3& hitNormal,
                   const engine::Vec3& hitPoint, const engine::HitStabilityReport& report) override;
  void OnEnter() override;
  void OnExit() override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void ComputeRotation(engine::Quat&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void AfterMotorUpdate(float) override {}
  void OnUpdate(float) override {}

  engine::Event<bool>& OnStateChanged() override { return m_onStateChanged; }

 private:
  engine::Event<bool> m_onStateChanged;
};

}  // namespace idle
