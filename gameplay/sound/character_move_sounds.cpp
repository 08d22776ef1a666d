/*
 * Derives a walking state from the motor each frame and passes its changes to the audio service,
 * while jumps arrive by event.
 */
#include "gameplay/sound/character_move_sounds.h"

#include "engine/math/math.h"
#include "frame/audio/audio_manager.h"

namespace gameplay {

void CharacterMoveSounds::Awake() {
  if (tmpl::NormalMovementState* movement = m_movement.Get()) {
    jump_ = movement->OnJumpPerformed.Connect([] {
      if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayJumpSound();
    });
  }
}

void CharacterMoveSounds::Update() {
  const engine::CharacterMotor* motor = m_motor.Get();
  if (!motor) return;
  const engine::Vec3 v = motor->baseVelocity();
  // Vertical speed is left out, so it does not count as walking. The squared threshold of 0.001 is
  // a speed of about 0.032.
  const float planarSqr = v.x * v.x + v.z * v.z;
  SetWalking(planarSqr > kWalkSpeedSqr && motor->groundingStatus().isStableOnGround);
}

void CharacterMoveSounds::OnDestroy() { SetWalking(false); }

void CharacterMoveSounds::SetWalking(bool walking) {
  // Also spares OnDestroy a call when the character was already standing.
  if (walking == walking_) return;
  walking_ = walking;
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->SetFootstepLoop(walking);
}

}  // namespace gameplay
