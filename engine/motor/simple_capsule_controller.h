#pragma once
// A simple capsule controller: a capsule collider moved only by Move(delta),
// which slides along what it hits, climbs steps up to stepOffset and slopes
// up to slopeLimit, and reports where it touched. The caller supplies any
// gravity. The capsule stays upright; the object's scale does not apply.
// While switched off it leaves the world and Move does nothing.

#include <cstdint>
#include <memory>

#include "engine/physics/primitive_colliders.h"

namespace engine {

class CapsuleCaster;

enum CollisionFlags : std::uint8_t {
  kCollisionNone = 0,
  kCollisionSides = 1,
  kCollisionAbove = 2,
  kCollisionBelow = 4,
};

class SimpleCapsuleController : public CapsuleCollider {
 public:
  static constexpr float kSkinWidth = 0.01f;

  struct Settings {
    float slopeLimit = 45.0f;  // degrees, 0..90
    float stepOffset = 0.3f;   // m
    bool operator==(const Settings&) const = default;
  };

  SimpleCapsuleController();
  // Copies the settings (the capsule's too); the copy is not grounded and
  // has not moved.
  SimpleCapsuleController(const SimpleCapsuleController& other);
  ~SimpleCapsuleController() override;

  // No mutable access: the setters keep each value in its range. The
  // capsule's settings are Collider::settings() and the capsule accessors.
  const Settings& settings() const { return settings_; }
  float slopeLimit() const { return settings_.slopeLimit; }
  void SetSlopeLimit(float degrees);
  float stepOffset() const { return settings_.stepOffset; }
  void SetStepOffset(float height);

  // Moves by motion (world units) and returns the CollisionFlags touched.
  std::uint8_t Move(const glm::vec3& motion);
  bool isGrounded() const { return grounded_; }
  std::uint8_t collisionFlags() const { return flags_; }
  // Speed of the last move over the frame time.
  const glm::vec3& velocity() const { return velocity_; }

  void OnEnable() override;

 protected:
  bool MovesKinematically() const override { return true; }

 private:
  void Slide(glm::vec3& position, glm::vec3 motion, bool sideways);

  Settings settings_;
  bool grounded_ = false;
  std::uint8_t flags_ = kCollisionNone;
  glm::vec3 velocity_{0.0f};
  std::unique_ptr<CapsuleCaster> caster_;
};

}  // namespace engine
