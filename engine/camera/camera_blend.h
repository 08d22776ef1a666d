#pragma once
// How the camera brain moves from one live virtual camera to the next.

namespace engine {

enum class CameraBlendStyle { Cut, Linear, EaseIn, EaseOut, EaseInOut };

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2.0f;  // seconds

  bool isCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
  // Weight of the incoming camera at fraction t of the blend (t clamped).
  float Evaluate(float t) const;
};

}  // namespace engine
