/*
 * Points the object's forward axis at the main camera's position, looking the camera up again when
 * the reference is empty.
 */
#include "gameplay/indicators/face_camera.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

namespace gameplay {

void FaceCamera::Awake() { camera_ = engine::Ref<engine::Camera>(engine::Camera::Main()); }

void FaceCamera::FaceTarget(bool lockY) {
  if (!camera_) camera_ = engine::Ref<engine::Camera>(engine::Camera::Main());
  const engine::Camera* camera = camera_.Get();
  if (!camera) return;
  engine::Transform& t = transform();
  const engine::Vec3 from = t.position();
  engine::Vec3 at = camera->transform().position();
  // Levels the direction: from (0, 1, 0) to a camera at (3, 5, 4) it becomes (3, 0, 4).
  if (lockY) at.y = from.y;
  const engine::Vec3 direction = at - from;
  // A direction this short cannot be normalised into a rotation.
  if (engine::SqrMagnitude(direction) < engine::kNormalizeEpsilon * engine::kNormalizeEpsilon) return;
  t.SetRotation(engine::LookRotation(direction, engine::Vec3Up));
}

}  // namespace gameplay
