#pragma once
// What a virtual camera asks of the rendering camera: a pose and a lens.

#include "engine/math/math.h"

namespace engine {

struct CameraLens {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
};

struct CameraState {
  Vec3 position{0.0f};
  Quat rotation = QuatIdentity;
  CameraLens lens;
};

// t in [0, 1]; the projection kind switches at the midpoint.
CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t);
CameraState Lerp(const CameraState& a, const CameraState& b, float t);

}  // namespace engine
