#pragma once
// The controller slot of a character motor: the object (a character state)
// that the motor calls back during its update in each physics step, and the
// reports it hands over. The order of the calls is fixed; see
// character_motor.h and docs/engine.md.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

class Collider;

// How the motor judged one hit (ground or movement). ProcessHitStability
// may change it before the motor acts on it.
struct HitStabilityReport {
  bool isStable = false;  // within the motor's maximum stable slope
  // Surfaces on each side of an edge under the character (ground hits on
  // an edge only; otherwise both are the hit normal).
  bool foundInnerNormal = false;
  glm::vec3 innerNormal{0.0f};
  bool foundOuterNormal = false;
  glm::vec3 outerNormal{0.0f};
  // The hit was the face of a step the motor climbed.
  bool validStepDetected = false;
  Ref<Collider> steppedCollider;
  // The character stands on an edge with nothing under its outer side.
  bool ledgeDetected = false;
  // Horizontal distance from the capsule's axis to the edge.
  float distanceFromLedge = 0.0f;
};

struct CharacterGroundingReport {
  bool foundAnyGround = false;
  bool isStableOnGround = false;
  // Ground was found but the motor did not snap to it (moving away from it).
  bool snappingPrevented = false;
  glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
  glm::vec3 innerGroundNormal{0.0f, 1.0f, 0.0f};
  glm::vec3 outerGroundNormal{0.0f, 1.0f, 0.0f};
  Ref<Collider> groundCollider;  // absent once that collider is destroyed
  glm::vec3 groundPoint{0.0f};
  bool ledgeDetected = false;
  float distanceFromLedge = 0.0f;
};

class ICharacterController {
 public:
  virtual ~ICharacterController() = default;

  // Whether the capsule is blocked by this collider (false: it passes through).
  // Asked from inside the world's queries: it must not add, remove, enable
  // or disable colliders.
  virtual bool CanCollideWith(Collider& collider) = 0;
  // Adjusts the motor's judgement of a hit.
  virtual void ProcessHitStability(Collider& collider, const glm::vec3& hitNormal,
                                   const glm::vec3& hitPoint, const glm::vec3& atCharacterPosition,
                                   const glm::quat& atCharacterRotation,
                                   HitStabilityReport& report) = 0;
  // The rotation for this step; arrives as the current rotation.
  virtual void ComputeRotation(glm::quat& currentRotation, float deltaTime) = 0;
  virtual void BeforeMotorUpdate(float deltaTime) = 0;
  virtual void OnGroundHit(Collider& collider, const glm::vec3& hitNormal,
                           const glm::vec3& hitPoint, const HitStabilityReport& report) = 0;
  virtual void OnMovementHit(Collider& collider, const glm::vec3& hitNormal,
                             const glm::vec3& hitPoint, const HitStabilityReport& report) = 0;
  // The velocity for this step; arrives as the current base velocity.
  virtual void ComputeVelocity(glm::vec3& currentVelocity, float deltaTime) = 0;
  virtual void AfterGrounding(float deltaTime) = 0;
  virtual void OnDiscreteCollision(Collider& collider) = 0;
  virtual void AfterMotorUpdate(float deltaTime) = 0;
};

}  // namespace engine
