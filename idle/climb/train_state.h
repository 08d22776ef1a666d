#pragma once
// The player standing on a training machine: entering plays the training
// animation on the player and the running one on the machine and stops the
// player where SnapTo put it; leaving goes back to idle and always sets the
// training speed back to 1.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "idle/states/state_change_notifier.h"
#include "template/character/character_state.h"

namespace idle {

class TrainState : public tmpl::CharacterState, public IStateChangeNotifier {
 public:
  static constexpr float kFadeSeconds = 0.1f;
  static inline const std::string kTrainingAnim = "Training";
  static inline const std::string kMachineRunAnim = "Running";
  static inline const std::string kTapAnim = "Tap";
  static inline const std::string kIdleAnim = "Idle";
  static inline const std::string kTrainingSpeedParameter = "TrainingSpeed";

  engine::Ref<engine::Animator> m_trainingMachineAnim;
  float CurrentMultiplier = 1.0f;

  void OnEnter() override;
  void OnExit() override;
  void ComputeRotation(engine::Quat&, float) override {}
  void ComputeVelocity(engine::Vec3&, float) override {}
  void BeforeMotorUpdate(float) override {}
  void AfterMotorUpdate(float) override {}
  void OnUpdate(float) override {}
  engine::Event<bool>& OnStateChanged() override { return m_onStateChanged; }

  // The training speed on the player's and the machine's animators.
  void SetAnimSpeed(float speed);
  // The motor at the transform's position and rotation, without
  // interpolation.
  void SnapTo(const engine::Transform& target);
  // Player and machine to their tap animations.
  void PlayTap();
  // For a scene binding; does nothing.
  void OnTap() {}

 private:
  engine::Event<bool> m_onStateChanged;
};

}  // namespace idle
