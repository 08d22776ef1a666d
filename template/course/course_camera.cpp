/*
 * Builds the main camera and an orbiting follow camera for a target. The virtual camera both
 * follows and looks at the same transform, and its heading reads the axis that TouchLookArea
 * answers, which is how drags turn the view.
 */
#include "template/course/course_camera.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_collider.h"
#include "engine/physics/layers.h"
#include "template/character/touch_look_area.h"
#include "template/course/test_course.h"

namespace tmpl {

engine::GameObject& BuildCourseMainCamera(engine::Runtime& runtime) {
  engine::GameObject& cameraObject = runtime.CreateGameObject("Main Camera");
  cameraObject.SetTag(std::string(engine::kMainCameraTag));
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.AddComponent<engine::CameraBrain>();
  return cameraObject;
}

engine::VirtualCamera& BuildCourseFollowCamera(engine::Runtime& runtime, engine::GameObject& target) {
  engine::GameObject& follow = runtime.CreateGameObject("FollowCamera");
  auto& vcam = follow.AddComponent<engine::VirtualCamera>();
  vcam.SetPriority(10);
  vcam.SetBody(engine::CameraBody::Orbit);
  vcam.SetAim(engine::CameraAim::LookAt);
  // 4 units up and 8 back, about 8.9 units from the target.
  vcam.orbit().followOffset = {0.0f, 4.0f, -8.0f};
  vcam.orbit().horizontalAxis = engine::CameraAxis::Heading(std::string(kLookAxisX));
  vcam.lookAtAim().trackedObjectOffset = {0.0f, 1.5f, 0.0f};
  vcam.SetFollow(&target.transform());
  vcam.SetLookAt(&target.transform());
  // Pulled in front of whatever stands between the target and the camera.
  engine::CameraColliderSettings keepOut;
  // Clears one bit from the full mask; otherwise a character on that layer would count as an
  // obstacle in front of its own camera.
  keepOut.collideAgainst = engine::kAllLayers & ~engine::LayerBit(kCharacterLayer);
  // Reuses the aim offset, so both settings refer to the same point 1.5 units above the target's
  // origin.
  keepOut.targetOffset = vcam.lookAtAim().trackedObjectOffset;
  follow.AddComponent<engine::CameraCollider>().SetSettings(keepOut);
  return vcam;
}

}  // namespace tmpl
