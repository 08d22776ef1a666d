/*
 * Adds a camera object to the current runtime, which must already exist, and sets its tag and
 * position before the Camera component is attached.
 */
#include "tests/frame/main_camera_support.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace frame::testing {

engine::GameObject& MakeMainCamera(const glm::vec3& position) {
  engine::GameObject& cam = engine::Runtime::Current()->CreateGameObject("Main Camera");
  cam.SetTag(std::string(engine::kMainCameraTag));
  cam.transform().SetPosition(position);
  cam.AddComponent<engine::Camera>();
  return cam;
}

}  // namespace frame::testing
