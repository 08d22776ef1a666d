#pragma once
// The kinematic character motor: moves a capsule by sweeping it through the
// world (collide and slide, step up small ledges, snap to the ground),
// reports grounding, and calls one controller object back in each physics
// step, in this order:
//
//   1. BeforeMotorUpdate(dt)
//   2. ground probing; OnGroundHit(...) when ground is found
//   3. AfterGrounding(dt)
//   4. ComputeRotation(rotation, dt)
//   5. ComputeVelocity(velocity, dt)   (arrives as the base velocity)
//   6. the sweep along velocity x dt; OnMovementHit(...) for every hit
//   7. discrete overlap resolution; OnDiscreteCollision(collider) for every
//      collider still overlapping the capsule, which is pushed out
//   8. AfterMotorUpdate(dt)
//
// CanCollideWith is asked for every collider the motor meets (steps 2, 6, 7
// and the push-out below); ProcessHitStability for every ground and
// movement hit (steps 2 and 6). Every component's FixedUpdate of the same
// physics step has run before step 1. Before step 1 the motor is carried by
// the mover it stood on; between steps 1 and 2 it is pushed, without
// callbacks, out of anything that moved into it.
//
// The motor uses (or adds) a CapsuleCollider on its object as its capsule;
// that collider raises trigger events like any other and resolves back to
// the motor (Collider::characterMotor()). The capsule stays upright in the
// character's frame; the object's scale does not apply to it.

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/motor/capsule_caster.h"
#include "engine/motor/character_controller.h"
#include "engine/motor/controller_slot.h"

namespace engine {

class CapsuleCollider;
class KinematicMover;
class MotorSystem;
class PhysicsWorld;

class CharacterMotor : public Component, private CastFilter {
 public:
  // Gap kept between the capsule and what it touches.
  static constexpr float kSkinWidth = 0.01f;

  struct Settings {
    // Capsule: radius, full height, centre height above the position.
    float capsuleRadius = 0.5f;         // m
    float capsuleHeight = 2.0f;         // m, at least twice the radius
    float capsuleYOffset = 1.0f;        // m
    float maxStableSlopeAngle = 60.0f;  // degrees, 0..89
    bool stepHandling = true;
    float maxStepHeight = 0.5f;  // m
    bool groundSnapping = true;
    bool solveGrounding = true;
    bool interpolate = true;
    int maxMovementIterations = 5;  // sweeps per step, at least 1
    bool operator==(const Settings&) const = default;
  };

  CharacterMotor();
  // Copies the settings; the copy has no controller, no capsule yet and no
  // motion, and joins the motor system on its own.
  CharacterMotor(const CharacterMotor& other);
  ~CharacterMotor() override;

  // No mutable access: the setters keep each value in its range and the
  // capsule up to date.
  const Settings& settings() const { return settings_; }

  // --- Controller slot. Not owned; a component controller that is
  // destroyed reads as none. Without a controller the motor keeps its base
  // velocity and rotation.
  void SetController(ICharacterController* controller);
  ICharacterController* controller() const;

  // --- Capsule (radius, full height, centre height above the position).
  CapsuleCollider* capsule() const { return capsule_.Get(); }
  float capsuleRadius() const { return settings_.capsuleRadius; }
  float capsuleHeight() const { return settings_.capsuleHeight; }
  float capsuleYOffset() const { return settings_.capsuleYOffset; }
  void SetCapsuleDimensions(float radius, float height, float yOffset);

  // --- Settings.
  float maxStableSlopeAngle() const { return settings_.maxStableSlopeAngle; }
  void SetMaxStableSlopeAngle(float degrees);
  bool stepHandling() const { return settings_.stepHandling; }
  void SetStepHandling(bool on) { settings_.stepHandling = on; }
  float maxStepHeight() const { return settings_.maxStepHeight; }
  void SetMaxStepHeight(float height);
  bool groundSnapping() const { return settings_.groundSnapping; }
  void SetGroundSnapping(bool on) { settings_.groundSnapping = on; }
  // Off: no ground probing at all (the character counts as airborne).
  bool solveGrounding() const { return settings_.solveGrounding; }
  void SetSolveGrounding(bool on) { settings_.solveGrounding = on; }
  // Render interpolation of the transform between physics steps.
  bool interpolate() const { return settings_.interpolate; }
  void SetInterpolate(bool on);
  int maxMovementIterations() const { return settings_.maxMovementIterations; }
  void SetMaxMovementIterations(int n) { settings_.maxMovementIterations = n < 1 ? 1 : n; }

  // --- Pose. The transient pose is the physics pose; the transform shows
  // it (interpolated between steps when interpolation is on). Setting the
  // pose inside the motor's own update (from a callback) moves the
  // character for the rest of the update.
  const glm::vec3& transientPosition() const { return transientPosition_; }
  const glm::quat& transientRotation() const { return transientRotation_; }
  void SetPosition(const glm::vec3& position, bool bypassInterpolation = true);
  void SetRotation(const glm::quat& rotation, bool bypassInterpolation = true);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation,
                              bool bypassInterpolation = true);
  glm::vec3 characterUp() const { return transientRotation_ * glm::vec3(0, 1, 0); }
  glm::vec3 characterForward() const { return transientRotation_ * glm::vec3(0, 0, 1); }
  glm::vec3 characterRight() const { return transientRotation_ * glm::vec3(1, 0, 0); }
  // Top of the capsule relative to the position (along the character's up).
  glm::vec3 capsuleTopOffset() const {
    return characterUp() * (settings_.capsuleYOffset + settings_.capsuleHeight * 0.5f);
  }

  // --- Velocity. The base velocity is the character's own; velocity() adds
  // that of the mover it stands on.
  const glm::vec3& baseVelocity() const { return baseVelocity_; }
  void SetBaseVelocity(const glm::vec3& velocity);
  glm::vec3 velocity() const { return baseVelocity_ + attachedVelocity_; }
  const glm::vec3& attachedVelocity() const { return attachedVelocity_; }
  KinematicMover* attachedMover() const { return attachedMover_.Get(); }

  // --- Grounding of the current (or last) step.
  const CharacterGroundingReport& groundingStatus() const { return grounding_; }
  const CharacterGroundingReport& lastGroundingStatus() const { return lastGrounding_; }
  // A movement hit of this step was against an unstable surface. Reset at
  // the start of each step.
  bool walled() const { return walled_; }
  void ClearWalled() { walled_ = false; }
  // No ground probing or snapping for this long (jumps).
  void ForceUnground(float time = 0.1f);
  bool MustUnground() const { return ungroundTime_ > 0.0f; }
  bool IsStableOnNormal(const glm::vec3& normal) const;
  // Direction along the surface with this normal that keeps the heading of
  // `direction` seen from above (unit length; zero when undefined).
  glm::vec3 GetDirectionTangentToSurface(const glm::vec3& direction,
                                         const glm::vec3& surfaceNormal) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Called by the motor system.
  void Simulate(float dt);
  void Interpolate(float alpha);

 private:
  friend class MotorSystem;

  bool CanCollideWith(Collider& collider) override;
  ICharacterController* LiveController() const { return controller_.Get(); }
  void ApplyCapsule();
  void TakeTransformPose();
  void Publish();
  void CarryWithMover();
  void ResolveOverlaps(ICharacterController* report);
  void ProbeGround(ICharacterController* ctl);
  void EvaluateHitStability(Collider& collider, const glm::vec3& normal, const glm::vec3& point,
                            bool groundHit, ICharacterController* ctl, HitStabilityReport& report);
  void UpdateAttachment();
  void Move(ICharacterController* ctl, float dt);
  bool TryStepUp(const CastHit& hit, glm::vec3& remaining);
  void ProjectOnHit(glm::vec3& v, const glm::vec3& effectiveNormal, bool stableHit, bool grounded,
                    const glm::vec3* planes, int planeCount) const;
  bool Sweep(const glm::vec3& from, const glm::vec3& direction, float distance, CastHit& hit) const;

  Settings settings_;

  // State.
  Ref<CapsuleCollider> capsule_;
  PhysicsWorld* world_ = nullptr;
  MotorSystem* system_ = nullptr;
  std::unique_ptr<CapsuleCaster> caster_;
  ControllerSlot<ICharacterController> controller_;
  glm::vec3 transientPosition_{0.0f};
  glm::quat transientRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 initialPosition_{0.0f};
  glm::quat initialRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 baseVelocity_{0.0f};
  glm::vec3 attachedVelocity_{0.0f};
  Ref<KinematicMover> attachedMover_;
  CharacterGroundingReport grounding_;
  CharacterGroundingReport lastGrounding_;
  bool walled_ = false;
  float ungroundTime_ = 0.0f;
  bool inUpdate_ = false;
  bool teleported_ = false;
  std::uint64_t writtenVersion_ = 0;
  int systemIndex_ = -1;
  std::vector<CapsulePenetration> penetrations_;
};

}  // namespace engine
