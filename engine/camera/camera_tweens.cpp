/*
 * Each function wraps a getter and a setter for one camera value in a tween and registers the
 * camera as its target.
 */
#include "engine/camera/camera_tweens.h"

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/tween/tweens.h"

namespace engine::tween {

Tween FieldOfView(Camera& camera, float end, float duration) {
  // The lambdas hold a plain pointer, so SetTarget is what ties the tween to the camera's
  // lifetime.
  Camera* c = &camera;
  return To<float>([c] { return c->fieldOfView(); }, [c](float v) { c->SetFieldOfView(v); }, end,
                   duration)
      .SetTarget(camera);
}

Tween FieldOfView(VirtualCameraBase& vcam, float end, float duration) {
  VirtualCameraBase* v = &vcam;
  return To<float>([v] { return v->lens().fieldOfView; },
                   [v](float f) { v->lens().fieldOfView = f; }, end, duration)
      .SetTarget(vcam);
}

Tween CameraDistance(VirtualCamera& vcam, float end, float duration) {
  VirtualCamera* v = &vcam;
  // Only the Framing body reads this distance; other bodies show no change.
  return To<float>([v] { return v->framing().cameraDistance; },
                   [v](float d) { v->framing().cameraDistance = d; }, end, duration)
      .SetTarget(vcam);
}

}  // namespace engine::tween
