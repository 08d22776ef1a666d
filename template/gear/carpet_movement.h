#pragma once
// Flying on a carpet: the character flies where the camera looks (also up
// and down) at TargetSpeed, without gravity and with ground snapping off. The
// game's wiring enters it while CanEnterCarpet allows (the carpet gear sets
// it while worn).

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "template/character/character_state.h"

namespace tmpl {

class CarpetMovement : public CharacterState {
 public:
  float TargetSpeed = 30.0f;
  float RotationSharpness = 5.0f;
  bool CanEnterCarpet = false;
  engine::Ref<engine::GameObject> m_graphicComponent;  // the carpet's visual

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;

  void BeforeMotorUpdate(float) override {}
  void ComputeRotation(engine::Quat& rotation, float deltaTime) override;
  void ComputeVelocity(engine::Vec3& velocity, float deltaTime) override;
  void AfterMotorUpdate(float) override {}

  static constexpr float kUngroundSeconds = 0.1f;
  const engine::Vec3& moveVector() const { return move_; }

 private:
  engine::Vec3 move_{0.0f};
};

}  // namespace tmpl
