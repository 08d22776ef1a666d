#pragma once
// Procedural hand-held shake: a fixed mix of slow sines on pitch, yaw and
// roll, scaled by amplitudeGain (about that many degrees at the peaks) and
// sped up by frequencyGain. A gain of 0 is still.

#include "engine/math/math.h"

namespace engine {

struct CameraNoise {
  float amplitudeGain = 0.0f;
  float frequencyGain = 1.0f;
};

CameraNoise Lerp(const CameraNoise& a, const CameraNoise& b, float t);

// The rotation offset of the noise after `time` seconds of noise time
// (time already multiplied by the frequency gain).
Quat NoiseRotation(float amplitudeGain, float time);

}  // namespace engine
