/*
 * Drives the player's animator and the training machine's animator side by side while the training
 * state is active. Both animators and the motor are fetched on each call and skipped when absent,
 * so the state also runs without a machine. The change event is raised with true on entering and
 * false on leaving, and SetAnimSpeed and PlayTap act on whichever animators are there.
 */
#include "idle/climb/train_state.h"

namespace idle {

void TrainState::OnEnter() {
  CharacterState::OnEnter();
  m_onStateChanged.Raise(true);
  if (engine::Animator* player = m_blackboard.Animator.Get()) {
    player->CrossFadeInFixedTime(kTrainingAnim, kFadeSeconds);
  }
  if (engine::Animator* machine = m_trainingMachineAnim.Get()) {
    machine->CrossFadeInFixedTime(kMachineRunAnim, kFadeSeconds);
  }
  // ComputeVelocity is empty in this state, so it would not clear a speed left over from the
  // previous state.
  if (engine::CharacterMotor* m = motor()) m->SetBaseVelocity(engine::Vec3(0.0f));
}

void TrainState::OnExit() {
  if (engine::Animator* player = m_blackboard.Animator.Get()) {
    player->CrossFadeInFixedTime(kIdleAnim, kFadeSeconds);
  }
  m_onStateChanged.Raise(false);
  // The parameter stays on the animators after the state ends, so a raised speed would still be
  // there at the next entry.
  SetAnimSpeed(1.0f);
}

void TrainState::SetAnimSpeed(float speed) {
  SetAnimatorFloat(kTrainingSpeedParameter, speed);
  if (engine::Animator* machine = m_trainingMachineAnim.Get()) {
    machine->SetFloat(kTrainingSpeedParameter, speed);
  }
}

void TrainState::SnapTo(const engine::Transform& target) {
  if (engine::CharacterMotor* m = motor()) {
    m->SetPositionAndRotation(target.position(), target.rotation(), true);
  }
}

void TrainState::PlayTap() {
  if (engine::Animator* player = m_blackboard.Animator.Get()) {
    player->CrossFadeInFixedTime(kTapAnim, kFadeSeconds);
  }
  if (engine::Animator* machine = m_trainingMachineAnim.Get()) {
    machine->CrossFadeInFixedTime(kTapAnim, kFadeSeconds);
  }
}

}  // namespace idle
