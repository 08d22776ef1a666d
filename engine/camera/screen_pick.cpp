/*
 * Asks for the main camera on each call, so a change of main camera is followed.
 */
#include "engine/camera/screen_pick.h"

#include "engine/camera/camera.h"

namespace engine {

std::optional<Ray> ScreenPointToPickRay(const Vec2& screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(screenPoint);
}

}  // namespace engine
