/*
 * Counts one game-time timer down per frame and writes the noise gain at its two ends, so a new
 * shake replaces the running one instead of adding to it.
 */
#include "games/g67/g67_camera_shake.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace g67 {

void G67_CameraShake::Start() {
  if (!_freeLook) _freeLook = gameObject().GetComponent<engine::FreeLookCamera>();
}

void G67_CameraShake::SetGain(float gain) {
  // Looked up here as well, since Shake may be called before Start has run.
  if (!_freeLook) _freeLook = gameObject().GetComponent<engine::FreeLookCamera>();
  if (engine::FreeLookCamera* camera = _freeLook.Get()) camera->SetNoiseAmplitudeGain(gain);
}

void G67_CameraShake::Shake(float amplitude, float seconds) {
  SetGain(amplitude);
  remaining_ = seconds;
}

void G67_CameraShake::Update() {
  if (remaining_ <= 0.0f) return;
  remaining_ -= engine::Time::deltaTime();
  if (remaining_ <= 0.0f) SetGain(0.0f);
}

}  // namespace g67
