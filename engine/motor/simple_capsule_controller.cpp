/*
 * Moves an upright capsule by sweeps in up to three stages: a lift by the step height, a sideways
 * slide that includes any upward motion, and a downward slide that takes back the lift and adds
 * any fall. Slide collects the touch flags of both passes, and Move derives the grounding from
 * them. That grounding decides whether the next Move may lift, so the result of one call feeds the
 * following one.
 */
#include "engine/motor/simple_capsule_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motor/capsule_caster.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kMaxSlides = 4;
}  // namespace

SimpleCapsuleController::SimpleCapsuleController() = default;

SimpleCapsuleController::SimpleCapsuleController(const SimpleCapsuleController& other)
    : CapsuleCollider(other), settings_(other.settings_) {}

SimpleCapsuleController::~SimpleCapsuleController() = default;

void SimpleCapsuleController::SetSlopeLimit(float degrees) {
  settings_.slopeLimit = std::clamp(degrees, 0.0f, 90.0f);
}

void SimpleCapsuleController::SetStepOffset(float height) {
  settings_.stepOffset = std::max(0.0f, height);
}

void SimpleCapsuleController::OnEnable() {
  CapsuleCollider::OnEnable();
  if (!caster_) caster_ = std::make_unique<CapsuleCaster>(PhysicsWorld::Of(gameObject().runtime()));
  caster_->SetSelf(this);
}

std::uint8_t SimpleCapsuleController::Move(const glm::vec3& motion) {
  if (!isActiveAndEnabled() || !caster_) {
    Log::Warning(gameObject().name(), "Move on a capsule controller that is switched off");
    return kCollisionNone;
  }
  // This return and the one above leave flags, grounding and velocity as the last completed move
  // set them.
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
    return kCollisionNone;
  }
  PhysicsWorld& world = PhysicsWorld::Of(gameObject().runtime());
  caster_->SetDimensions(radius(), height(), center());
  caster_->SetLayerMask(world.layers().CollisionMask(gameObject().layer()));
  const glm::vec3 start = transform().position();
  glm::vec3 position = start;
  flags_ = kCollisionNone;

  float vertical = glm::dot(motion, kUp);
  glm::vec3 horizontal = motion - kUp * vertical;
  float lift = 0.0f;
  if (grounded_ && glm::length(horizontal) > 1e-6f && settings_.stepOffset > 0.0f) {
    // Walk a step higher, then come down onto whatever is there.
    lift = settings_.stepOffset;
    CastHit h;
    if (caster_->Sweep(position, glm::quat(1, 0, 0, 0), kUp, lift + kSkinWidth, h)) {
      // Under a ceiling hit at distance 0.2, a stepOffset of 0.3 shrinks to a lift of 0.19, which
      // keeps the skin gap.
      lift = std::max(0.0f, h.distance - kSkinWidth);
    }
    position += kUp * lift;
  }
  Slide(position, horizontal + (vertical > 0.0f ? kUp * vertical : glm::vec3(0.0f)), true);
  // A lift of 0.3 and a vertical motion of -0.02 give 0.32. When both are zero no downward sweep
  // runs, so a capsule standing still without downward motion reads as not grounded.
  float down = lift + (vertical < 0.0f ? -vertical : 0.0f);
  if (down > 0.0f) Slide(position, -kUp * down, false);

  grounded_ = (flags_ & kCollisionBelow) != 0;
  float dt = Time::deltaTime();
  velocity_ = dt > 0.0f ? (position - start) / dt : glm::vec3(0.0f);
  transform().SetPosition(position);
  PlaceAtTransform();
  return flags_;
}

void SimpleCapsuleController::Slide(glm::vec3& position, glm::vec3 motion, bool sideways) {
  // Compared with the normal's upward part: a limit of 45 degrees gives about 0.707. The small
  // tolerance keeps a slope exactly at the limit walkable despite rounding.
  const float walkable = std::cos(glm::radians(settings_.slopeLimit)) - 1e-5f;
  for (int i = 0; i < kMaxSlides; ++i) {
    float length = glm::length(motion);
    if (!(length > 1e-6f)) return;
    glm::vec3 dir = motion / length;
    CastHit hit;
    if (!caster_->Sweep(position, glm::quat(1, 0, 0, 0), dir, length + kSkinWidth, hit)) {
      position += motion;
      return;
    }
    float travel = std::max(0.0f, hit.distance - kSkinWidth);
    position += dir * travel;
    motion = dir * (length - travel);
    float upness = glm::dot(hit.normal, kUp);
    if (upness >= walkable) {
      flags_ |= kCollisionBelow;
      if (!sideways) return;  // landed on walkable ground
      // Up a walkable slope.
      motion -= hit.normal * glm::dot(motion, hit.normal);
      continue;
    }
    flags_ |= upness < -0.1f ? kCollisionAbove : kCollisionSides;
    glm::vec3 normal = hit.normal;
    // For motion (1, 0, 0) against the steep normal (-0.8, 0.6, 0), the full normal would leave
    // (0.36, 0.48, 0) and climb; the flattened (-1, 0, 0) leaves nothing. The downward pass keeps
    // the full normal, so the capsule slides down steep slopes.
    if (sideways) {
      // Walls and steep slopes block along the ground only.
      glm::vec3 flat = normal - kUp * upness;
      float len = glm::length(flat);
      if (len > 1e-4f && upness > -0.1f) normal = flat / len;
    }
    float into = glm::dot(motion, normal);
    // Only motion into the surface is removed; motion already leading away from it stays whole.
    if (into < 0.0f) motion -= normal * into;
  }
}

}  // namespace engine
