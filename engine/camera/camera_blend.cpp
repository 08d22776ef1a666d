/*
 * Turns blend progress into the incoming camera's weight: at t = 0.25, Linear gives 0.25, EaseIn
 * 0.0625, EaseOut 0.4375 and EaseInOut 0.15625.
 */
#include "engine/camera/camera_blend.h"

#include "engine/math/math.h"

namespace engine {

float CameraBlendDefinition::Evaluate(float t) const {
  t = Clamp01(t);
  switch (style) {
    case CameraBlendStyle::Cut:
      return 1.0f;
    case CameraBlendStyle::Linear:
      return t;
    case CameraBlendStyle::EaseIn:
      return t * t;
    case CameraBlendStyle::EaseOut:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case CameraBlendStyle::EaseInOut:
      return t * t * (3.0f - 2.0f * t);
  }
  return t;
}

}  // namespace engine
