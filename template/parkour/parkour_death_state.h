#pragma once
// A racing character lying dead until its checkpoint manager respawns it:
// motor and capsule off, velocity zero, the animator's dead flag on. It has
// no timer; the wiring leaves it when the death toggler clears.

#include "engine/core/event.h"
#include "template/character/character_state.h"

namespace tmpl {

inline constexpr const char* kDeadAnimatorParameter = "Dead";

class ParkourDeathState : public CharacterState {
 public:
  void OnEnter() override;
  void OnUpdate(float) override {}
  void OnExit() override;

  void BeforeMotorUpdate(float) override {}
  void ComputeRotation(engine::Quat&, float) override {}
  void ComputeVelocity(engine::Vec3&, float) override {}
  void AfterMotorUpdate(float) override {}

  // True on enter, false on exit.
  engine::Event<bool> OnDeadChanged;

 private:
  void SetAlive(bool alive);
};

}  // namespace tmpl
