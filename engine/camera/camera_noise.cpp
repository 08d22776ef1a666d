/*
 * Builds the shake from sines of fixed frequency and phase, so the same time and gain give the
 * same rotation and no state is kept.
 */
#include "engine/camera/camera_noise.h"

#include <cmath>

namespace engine {
namespace {

float Wave(float time, float hz, float phase) {
  return std::sin(2.0f * kPi * hz * time + phase);
}

}  // namespace

CameraNoise Lerp(const CameraNoise& a, const CameraNoise& b, float t) {
  return {Lerp(a.amplitudeGain, b.amplitudeGain, t), Lerp(a.frequencyGain, b.frequencyGain, t)};
}

Quat NoiseRotation(float amplitudeGain, float time) {
  if (amplitudeGain == 0.0f) return QuatIdentity;
  // The weights sum to 1, which keeps pitch and yaw within amplitudeGain; roll stays within 0.3 of
  // it.
  const float pitch = 0.7f * Wave(time, 1.1f, 0.0f) + 0.3f * Wave(time, 2.9f, 1.0f);
  const float yaw = 0.7f * Wave(time, 0.9f, 2.0f) + 0.3f * Wave(time, 2.3f, 0.5f);
  const float roll = 0.3f * Wave(time, 1.7f, 0.5f);
  return Euler(pitch * amplitudeGain, yaw * amplitudeGain, roll * amplitudeGain);
}

}  // namespace engine
