#pragma once
// A rendering camera as the UI sees it, for canvases drawn through a camera
// or in the world: canvas.SetWorldCamera(UiCameraFor(*Camera::Main())).
// The view reads as unavailable once the camera is destroyed.

#include <memory>

#include "engine/ui/ui_camera.h"

namespace engine {

class Camera;

std::shared_ptr<UiCamera> UiCameraFor(Camera& camera);

}  // namespace engine
