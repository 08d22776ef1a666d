#pragma once
// Steps kinematic movers and character motors inside the physics step
// (movers first, so motors standing on them are carried), and after each
// frame's Update places interpolating motors between their last two
// physics poses.

#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace engine {

class CharacterMotor;
class KinematicMover;

class MotorSystem : public PhysicsExtension {
 public:
  explicit MotorSystem(PhysicsWorld& world);
  ~MotorSystem() override;
  MotorSystem(const MotorSystem&) = delete;
  MotorSystem& operator=(const MotorSystem&) = delete;

  static MotorSystem& Of(Runtime& runtime) {
    return PhysicsWorld::Of(runtime).Extension<MotorSystem>();
  }

  PhysicsWorld& world() const { return *world_; }
  void Add(CharacterMotor& motor);
  void Remove(CharacterMotor& motor);
  void Add(KinematicMover& mover);
  void Remove(KinematicMover& mover);
  std::size_t motorCount() const { return motors_.size() - motorHoles_; }
  // The motors in the order they were added; a motor removed during a step
  // leaves a null until the step ends.
  const std::vector<CharacterMotor*>& motors() const { return motors_; }

  void OnPhysicsStep(float dt) override;
  // Interpolation of motor poses for this frame.
  void Interpolate();

 private:
  template <typename T>
  static void Compact(std::vector<T*>& list, std::size_t& holes);

  PhysicsWorld* world_;
  Runtime::HookId hook_ = 0;
  std::vector<CharacterMotor*> motors_;
  std::vector<KinematicMover*> movers_;
  std::size_t motorHoles_ = 0;
  std::size_t moverHoles_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
