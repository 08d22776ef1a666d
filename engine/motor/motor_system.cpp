/*
 * Keeps one list of movers and one of motors and runs them by index in each physics step. A listed
 * object stores its own slot index, so removal needs no search; -1 means unlisted. A removal
 * leaves a null, and the list is closed up at once or, during a step, when the step ends.
 */
#include "engine/motor/motor_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/motor/character_motor.h"
#include "engine/motor/kinematic_mover.h"

namespace engine {

MotorSystem::MotorSystem(PhysicsWorld& world) : world_(&world) {
  hook_ = world.runtime().AddHook(FramePhase::AfterUpdate, [this] { Interpolate(); });
}

MotorSystem::~MotorSystem() {
  world_->runtime().RemoveHook(hook_);
  for (CharacterMotor* m : motors_) {
    if (m) m->systemIndex_ = -1;
  }
  for (KinematicMover* m : movers_) {
    if (m) m->systemIndex_ = -1;
  }
}

template <typename T>
void MotorSystem::Compact(std::vector<T*>& list, std::size_t& holes) {
  if (holes == 0) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < list.size(); ++r) {
    if (!list[r]) continue;
    list[w] = list[r];
    // [A, null, C] becomes [A, C] and C's index goes from 2 to 1; with a stale index, Remove would
    // clear the wrong slot.
    list[w]->systemIndex_ = static_cast<int>(w);
    ++w;
  }
  list.resize(w);
  holes = 0;
}

void MotorSystem::Add(CharacterMotor& motor) {
  if (motor.systemIndex_ >= 0) return;
  motor.systemIndex_ = static_cast<int>(motors_.size());
  motors_.push_back(&motor);
}

void MotorSystem::Remove(CharacterMotor& motor) {
  if (motor.systemIndex_ < 0) return;
  motors_[static_cast<std::size_t>(motor.systemIndex_)] = nullptr;
  motor.systemIndex_ = -1;
  ++motorHoles_;
  // Closing up during a step would shift objects under the running loop, which would then skip
  // some.
  if (!stepping_) Compact(motors_, motorHoles_);
}

void MotorSystem::Add(KinematicMover& mover) {
  if (mover.systemIndex_ >= 0) return;
  mover.systemIndex_ = static_cast<int>(movers_.size());
  movers_.push_back(&mover);
}

void MotorSystem::Remove(KinematicMover& mover) {
  if (mover.systemIndex_ < 0) return;
  movers_[static_cast<std::size_t>(mover.systemIndex_)] = nullptr;
  mover.systemIndex_ = -1;
  ++moverHoles_;
  if (!stepping_) Compact(movers_, moverHoles_);
}

void MotorSystem::OnPhysicsStep(float dt) {
  stepping_ = true;
  // Objects added meanwhile wait for the next step.
  std::size_t movers = movers_.size();
  for (std::size_t i = 0; i < movers; ++i) {
    if (KinematicMover* m = movers_[i]) m->Simulate(dt);
  }
  // Counted after the movers have run, so a motor added by a mover's controller still takes part
  // in this step.
  std::size_t motors = motors_.size();
  for (std::size_t i = 0; i < motors; ++i) {
    if (CharacterMotor* m = motors_[i]) m->Simulate(dt);
  }
  stepping_ = false;
  Compact(movers_, moverHoles_);
  Compact(motors_, motorHoles_);
}

void MotorSystem::Interpolate() {
  const TimeState& t = Time::State();
  if (!(t.fixedDeltaTime > 0.0f)) return;
  // With time 1.03, fixedTime 1.02 and a step of 0.02, alpha is 0.5, halfway between the two
  // poses.
  float alpha = static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime);
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  for (std::size_t i = 0; i < motors_.size(); ++i) {
    if (CharacterMotor* m = motors_[i]) m->Interpolate(alpha);
  }
}

}  // namespace engine
