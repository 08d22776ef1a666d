#pragma once
// Box, sphere and capsule colliders.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Full size on each local axis (before the object's scale).
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

// A capsule along one local axis: `height` is the full length including the
// two caps (at least 2 x radius).
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float radius() const { return radius_; }
  float height() const { return height_; }
  Axis direction() const { return direction_; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(Axis axis);
  // Radius, height and centre in one change.
  void SetDimensions(float radius, float height, const glm::vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const override;

 private:
  // Scaled radius and half length of the straight part.
  void Scaled(const glm::vec3& scale, float& radius, float& halfSegment) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis direction_ = Axis::Y;
};

}  // namespace engine
