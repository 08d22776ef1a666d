#pragma once
// Camera shortcuts. The camera is the target (tween::Kill(&camera) stops
// its tweens); a tween ends without callbacks once its camera is destroyed.
// Under a camera brain the rendering camera takes its lens from the live
// virtual camera every frame: tween the virtual camera's lens then.

#include "engine/tween/tween.h"

namespace engine {

class Camera;
class VirtualCameraBase;
class VirtualCamera;

namespace tween {

// Field of view in degrees.
Tween FieldOfView(Camera& camera, float end, float duration);
Tween FieldOfView(VirtualCameraBase& vcam, float end, float duration);
// The follow camera's framing distance (framing().cameraDistance).
Tween CameraDistance(VirtualCamera& vcam, float end, float duration);

}  // namespace tween
}  // namespace engine
