/*
 * Computes a pose from the chosen body and aim, starting from the camera's own transform. The Pov
 * aim is resolved before the body and the LookAt aim after it, because Framing needs the rotation
 * to find its position while LookAt needs the position to find its rotation.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/core/transform.h"

namespace engine {

Vec3 VirtualCamera::FramingPosition(const Quat& rotation, float deltaTime) {
  const Vec3 target = follow()->position() + framing_.trackedObjectOffset;
  // On the first update, or after the state was invalidated, the damped point snaps to the target
  // instead of gliding from an outdated one.
  if (framing_.damping > 0.0f && previousStateValid() && deltaTime > 0.0f) {
    // Exponential catch-up: about 99% of the way after `damping` seconds.
    dampedTarget_ =
        Lerp(dampedTarget_, target, SmoothingFactor(4.6f / framing_.damping, deltaTime));
  } else {
    dampedTarget_ = target;
  }
  // Only the tracked point is damped; changes of rotation or distance act at once.
  return dampedTarget_ - (rotation * Vec3Forward) * framing_.cameraDistance;
}

CameraState VirtualCamera::ComputeRawState(float deltaTime) {
  CameraState s;
  s.position = transform().position();
  // The transform holds last frame's pose (or whatever game code set since).
  s.rotation = transform().rotation();

  if (aim_ == CameraAim::Pov) {
    pov_.horizontalAxis.Update(deltaTime);
    pov_.verticalAxis.Update(deltaTime);
    s.rotation = Euler(pov_.verticalAxis.value, pov_.horizontalAxis.value, 0.0f);
  }

  Transform* target = follow();
  switch (body_) {
    case CameraBody::None:
      break;
    case CameraBody::Framing:
      if (target) s.position = FramingPosition(s.rotation, deltaTime);
      break;
    case CameraBody::Orbit:
      // Advances even without a target, so input still turns the heading.
      orbit_.horizontalAxis.Update(deltaTime);
      if (target) {
        const Quat heading = AngleAxis(orbit_.horizontalAxis.value, Vec3Up);
        s.position = target->position() + heading * orbit_.followOffset;
        // Pov has already set the rotation and LookAt will overwrite it, so the heading applies
        // only without an aim.
        if (aim_ == CameraAim::None) s.rotation = heading;
      }
      break;
  }

  if (aim_ == CameraAim::LookAt) {
    Transform* aimTarget = lookAt() ? lookAt() : target;
    if (aimTarget) {
      const Vec3 direction = aimTarget->position() + lookAtAim_.trackedObjectOffset - s.position;
      if (SqrMagnitude(direction) > kNormalizeEpsilon * kNormalizeEpsilon) {
        s.rotation = LookRotation(direction, Vec3Up);
      }
    }
  }
  return s;
}

}  // namespace engine
