#pragma once
// Base of a bot's behaviour states. A behaviour state decides where the bot
// wants to go and writes the stick and the jump flag into its brain's input;
// the movement states then move the capsule exactly as for the player.
//
//   if (MoveTo(target, 1.0f, 5.0f)) PickNextTarget();  // arrived
//   UpdateJump();                                     // hop at walls and edges

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "template/character/character_brain.h"
#include "template/character/cubra_state_blackboard.h"
#include "template/state/state_machine.h"

namespace tmpl {

class AIState : public engine::Component, public IState {
 public:
  void OnUpdate(float) override {}
  // Clears the jump flag, then sets it when the motor is walled while it has
  // found ground, or stands on a ledge.
  virtual void UpdateJump();
  void OnExit() override {}
  void OnEnter() override {}
  // True (input untouched) when the motor is within h horizontally and v
  // vertically of the target; otherwise steers toward it and returns false.
  virtual bool MoveTo(const engine::Vec3& target, float horizontalRange, float verticalRange);

  // The planar part of the direction, normalised (zero when at most 1e-5
  // long), becomes the move input; then the brain refreshes the input.
  void SetMoveDirection(const engine::Vec3& direction);
  void Stop() { SetMoveDirection(engine::Vec3(0.0f)); }

  // Set by the behaviour controller at its start.
  void Initialize(CharacterBrain* brain, const CubraStateBlackboard& blackboard);

  engine::Ref<CharacterBrain> m_brain;
  CubraStateBlackboard m_blackboard;

 protected:
  engine::CharacterMotor* motor() const { return m_blackboard.Motor.Get(); }
  CharacterInputHolder* input() const;
};

struct AIStateUtils {
  struct Distances {
    float horizontal = 0.0f;
    float vertical = 0.0f;  // absolute height difference
  };
  static Distances GetDistances(const engine::Vec3& a, const engine::Vec3& b);
};

// A pause: active from Start until the remaining time drops below zero, or
// until Clear ends it early.
class AIWaitTimer {
 public:
  void Start(float seconds) {
    active_ = true;
    remaining_ = seconds;
  }
  void Clear() {
    active_ = false;
    remaining_ = 0.0f;
  }
  void Tick(float deltaTime) {
    remaining_ -= deltaTime;
    if (remaining_ < 0.0f) active_ = false;
  }
  bool active() const { return active_; }
  float remaining() const { return remaining_; }

 private:
  bool active_ = false;
  float remaining_ = 0.0f;
};

struct AIJumpRequest {
  bool requested = false;
};

}  // namespace tmpl
