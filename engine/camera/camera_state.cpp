/*
 * Interpolates lenses and whole camera states field by field.
 */
#include "engine/camera/camera_state.h"

namespace engine {

CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t) {
  t = Clamp01(t);
  CameraLens out;
  out.fieldOfView = Lerp(a.fieldOfView, b.fieldOfView, t);
  out.nearClipPlane = Lerp(a.nearClipPlane, b.nearClipPlane, t);
  out.farClipPlane = Lerp(a.farClipPlane, b.farClipPlane, t);
  // A bool has no in-between value, so it flips: t = 0.49 still takes a, 0.5 takes b.
  out.orthographic = t < 0.5f ? a.orthographic : b.orthographic;
  out.orthographicSize = Lerp(a.orthographicSize, b.orthographicSize, t);
  return out;
}

// Only the lens overload clamps t here; position and rotation receive it as given.
CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
  return {Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t),
          Lerp(a.lens, b.lens, t)};
}

}  // namespace engine
