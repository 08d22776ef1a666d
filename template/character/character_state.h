#pragma once
// Base of a character's movement states. A state is a scene component on
// the character's object; while it is current it is the motor's controller,
// so the motor calls it back in every physics step (see
// engine/motor/character_motor.h for the order). The state controller gives
// every state the shared blackboard before the first state is entered.

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/motor/character_controller.h"
#include "engine/physics/collider.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/state/state_machine.h"

namespace tmpl {

class CharacterState : public engine::Component,
                       public IState,
                       public engine::ICharacterController {
 public:
  // Stores the blackboard and takes its motor and input.
  void Initialize(const CubraStateBlackboard& blackboard);

  // Installs this state's animator controller (when it has one and the
  // animator plays another) and becomes the motor's controller. Every
  // override calls it first.
  void OnEnter() override;

  // Motor callbacks. Defaults: collide with everything but IgnoredColliders,
  // keep the hit stability, ignore ground hits and the later reports, and
  // raise OnWallHitEvent for every movement hit.
  bool CanCollideWith(engine::Collider& collider) override;
  void ProcessHitStability(engine::Collider&, const engine::Vec3&, const engine::Vec3&,
                           const engine::Vec3&, const engine::Quat&,
                           engine::HitStabilityReport&) override {}
  void OnGroundHit(engine::Collider&, const engine::Vec3&, const engine::Vec3&,
                   const engine::HitStabilityReport&) override {}
  void OnMovementHit(engine::Collider& collider, const engine::Vec3& hitNormal,
                     const engine::Vec3& hitPoint,
                     const engine::HitStabilityReport& report) override;
  void AfterGrounding(float) override {}
  void OnDiscreteCollision(engine::Collider&) override {}

  const CubraStateBlackboard& blackboard() const { return m_blackboard; }
  engine::CharacterMotor* motor() const { return Motor.Get(); }
  CharacterInputHolder* input() const { return Input.get(); }

  // Optional animator controller installed when the state is entered.
  std::shared_ptr<engine::RuntimeAnimatorController> m_stateAnimationController;
  // Colliders the capsule passes through while this state is active.
  std::vector<engine::Ref<engine::Collider>> IgnoredColliders;
  // Every movement hit: collider, hit normal, hit point.
  engine::Event<engine::Collider&, engine::Vec3, engine::Vec3> OnWallHitEvent;

 protected:
  // Animator parameters are set only when the character has an animator.
  void SetAnimatorBool(const std::string& name, bool value) const;
  void SetAnimatorFloat(const std::string& name, float value) const;

  CubraStateBlackboard m_blackboard;
  engine::Ref<engine::CharacterMotor> Motor;
  std::shared_ptr<CharacterInputHolder> Input;
};

}  // namespace tmpl
