#pragma once
// A camera as canvases see it:
//
//   canvas.SetWorldCamera(CameraView(*Camera::Main()));
//
// The view reads as unavailable once the camera is destroyed, so a
// screen-space-camera canvas falls back to an overlay and a world-space
// canvas stops taking taps instead of projecting through a dead camera.

#include <memory>

#include "engine/ui/ui_camera.h"

namespace engine {

class Camera;

std::shared_ptr<UiCamera> CameraView(Camera& camera);

}  // namespace engine
