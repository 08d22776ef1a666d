/*
 * Runs as an extension while a virtual camera updates: it takes the wished position from the
 * state, sphere-casts to it from the follow target and writes back a position on the same line.
 * The distance kept from the previous update decides whether the camera snaps inward or eases
 * outward.
 */
#include "engine/camera/camera_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

void CameraCollider::PostProcess(VirtualCameraBase& vcam, CameraState& state, float deltaTime) {
  Transform* target = vcam.follow();
  auto* world = vcam.gameObject().runtime().FindService<PhysicsWorld>();
  if (!target || !world) {
    // A negative distance marks no history, so the next successful update snaps into place instead
    // of easing.
    distance_ = -1.0f;
    obstructed_ = false;
    return;
  }
  const Vec3 origin = target->position() + settings_.targetOffset;
  const Vec3 toCamera = state.position - origin;
  const float wished = glm::length(toCamera);
  // Dividing by a length near zero would give no usable direction.
  if (!std::isfinite(wished) || wished <= kNormalizeEpsilon) {
    distance_ = wished;
    obstructed_ = false;
    return;
  }
  const Vec3 direction = toCamera / wished;

  float allowed = wished;
  RaycastHit hit;
  obstructed_ = world->SphereCast(origin, std::max(0.0f, settings_.radius), direction, hit, wished,
                                  settings_.collideAgainst, QueryTriggerInteraction::Ignore);
  if (obstructed_) {
    // With the default settings, a hit at 0.3 allows 0.2 after the margin, which is raised to 0.5.
    // Capping the minimum at the wished distance keeps the clamp bounds in order.
    const float nearest = std::min(settings_.minimumDistance, wished);
    allowed = std::clamp(hit.distance - settings_.margin, nearest, wished);
  }

  if (distance_ < 0.0f || allowed <= distance_ || settings_.easeOutTime <= 0.0f) {
    distance_ = allowed;  // in at once (and the first frame at its place)
  } else {
    // Out at a pace that covers the whole distance in easeOutTime.
    const float speed = wished / settings_.easeOutTime;
    // A wished distance of 10 and 0.4 seconds give 25 per second, so a 0.02 second frame adds 0.5.
    distance_ = std::min(allowed, distance_ + speed * std::max(0.0f, deltaTime));
  }
  state.position = origin + direction * distance_;
}

}  // namespace engine
