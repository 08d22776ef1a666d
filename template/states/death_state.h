#pragma once
// The character lies dead: motor and capsule are off and the velocity is
// zero. Once m_respawnTime has passed, OnDeathStateComplete is raised in
// every frame until a transition leaves the state.

#include "engine/core/event.h"
#include "template/character/character_state.h"

namespace tmpl {

class DeathState : public CharacterState {
 public:
  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

  // The motor is off while dead: none of these is called.
  void BeforeMotorUpdate(float) override {}
  void ComputeRotation(engine::Quat&, float) override {}
  void ComputeVelocity(engine::Vec3&, float) override {}
  void AfterMotorUpdate(float) override {}

  float elapsed() const { return elapsed_; }

  float m_respawnTime = 2.0f;
  engine::Event<> OnDeathStateComplete;

 private:
  void SetMotorAndCapsuleEnabled(bool enabled);

  float elapsed_ = 0.0f;
};

}  // namespace tmpl
