/*
 * Moves a character's capsule through the physics world once per step and writes the resulting
 * pose to its transform and collider. Simulate drives it: it carries the character with the mover
 * it stood on, pushes it out of overlaps, probes the ground, asks the controller for rotation and
 * velocity, then slides the capsule along what it hits, climbing steps. These phases hand on the
 * transient pose, baseVelocity_ and grounding_, so their order matters. Awake must come first, as
 * it makes the caster they use. The transform version stored after the motor's writes tells moves
 * by other code from its own.
 */
#include "engine/motor/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/motor/kinematic_mover.h"
#include "engine/motor/motor_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Ground closer than this (beyond the skin) counts as found.
constexpr float kGroundFoundDistance = 0.02f;
// Snapping distance when step handling is off.
constexpr float kMinSnapDistance = 0.1f;
// Moving away from the ground faster than this stops snapping.
constexpr float kSnapPreventSpeed = 0.1f;
// Each round pushes the capsule out of one collider, so one wedged among many may still overlap
// after the last round.
constexpr int kMaxOverlapIterations = 4;
// Surfaces one Move remembers for its crease test; a ninth hit is still slid along but not
// remembered.
constexpr int kMaxPlanes = 8;

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(const glm::quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The part of rotation q that turns about the unit axis.
glm::quat TwistAbout(const glm::quat& q, const glm::vec3& axis) {
  // Keeps w and the part of the vector along the axis, then rescales to unit length. A half turn
  // about a perpendicular axis leaves both at zero, and the answer is then no turn.
  glm::vec3 v(q.x, q.y, q.z);
  glm::vec3 p = axis * glm::dot(v, axis);
  glm::quat twist(q.w, p.x, p.y, p.z);
  float len = glm::length(twist);
  return len > 1e-6f ? twist / len : glm::quat(1, 0, 0, 0);
}

}  // namespace

CharacterMotor::CharacterMotor() = default;

// Only the settings are copied; the copy finds its own capsule, caster and system in its Awake.
CharacterMotor::CharacterMotor(const CharacterMotor& other)
    : Component(other), CastFilter(other), settings_(other.settings_) {}

CharacterMotor::~CharacterMotor() {
  if (system_ && systemIndex_ >= 0) system_->Remove(*this);
}

// ---------------------------------------------------------------------------
// Settings

void CharacterMotor::SetController(ICharacterController* controller) {
  controller_.Set(controller);
}

ICharacterController* CharacterMotor::controller() const {
  return controller_.Get();
}

void CharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
  // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes.
  if (!(radius > 0.0f) || !(height > 0.0f) || !std::isfinite(radius) || !std::isfinite(height) ||
      !std::isfinite(yOffset)) {
    Log::Error("Motor", "capsule radius {} height {} refused", radius, height);
    return;
  }
  settings_.capsuleRadius = radius;
  // A capsule is at least as tall as its two caps: radius 0.5 with height 0.6 gives height 1.
  settings_.capsuleHeight = std::max(height, 2.0f * radius);
  settings_.capsuleYOffset = yOffset;
  ApplyCapsule();
}

// The caster's shape and the collider must keep the same size, or the motor would sweep a
// different capsule from the one in the world. Either may be absent when a setter runs before
// Awake, which calls this again.
void CharacterMotor::ApplyCapsule() {
  const glm::vec3 center(0, settings_.capsuleYOffset, 0);
  if (caster_) caster_->SetDimensions(settings_.capsuleRadius, settings_.capsuleHeight, center);
  if (CapsuleCollider* c = capsule_.Get()) {
    c->SetDimensions(settings_.capsuleRadius, settings_.capsuleHeight, center);
  }
}

void CharacterMotor::SetMaxStableSlopeAngle(float degrees) {
  // Kept below 90 degrees, where the cosine reaches 0 and a vertical wall would count as stable.
  settings_.maxStableSlopeAngle = std::clamp(degrees, 0.0f, 89.0f);
}

void CharacterMotor::SetMaxStepHeight(float height) {
  settings_.maxStepHeight = std::max(0.0f, height);
}

void CharacterMotor::SetInterpolate(bool on) {
  settings_.interpolate = on;
  // Interpolate stops writing once this is off, so the transform would stay on a blended pose
  // until the next step; it goes to the physics pose now. During the update Simulate publishes at
  // its end anyway.
  if (!on && !inUpdate_ && capsule_) Publish();
}

void CharacterMotor::SetBaseVelocity(const glm::vec3& velocity) {
  if (Finite(velocity)) baseVelocity_ = velocity;
}

void CharacterMotor::ForceUnground(float time) {
  // The longer request wins: asking for 0.1 while 0.3 is left keeps 0.3.
  ungroundTime_ = std::max(ungroundTime_, time);
}

bool CharacterMotor::IsStableOnNormal(const glm::vec3& normal) const {
  // Compares cosines, so flatter ground gives the larger number: with a limit of 60 degrees the
  // normal needs at least 0.5 along up. The small allowance keeps a slope of exactly the limit
  // stable despite rounding.
  float cosine = glm::dot(normal, characterUp());
  return cosine >= std::cos(glm::radians(settings_.maxStableSlopeAngle)) - 1e-5f;
}

glm::vec3 CharacterMotor::GetDirectionTangentToSurface(const glm::vec3& direction,
                                                       const glm::vec3& surfaceNormal) const {
  // Tilts the direction onto the surface without turning its heading, as a plain projection could
  // on a slope crossed sideways. With up (0,1,0), direction (1,0,0) and normal (-0.6,0.8,0), right
  // is (0,0,1) and the result (0.8,0.6,0). A direction along up has no heading, so it falls back
  // to the projection, and to zero if that vanishes too.
  glm::vec3 right = glm::cross(direction, characterUp());
  glm::vec3 tangent = glm::cross(surfaceNormal, right);
  float len = glm::length(tangent);
  if (len > 1e-6f) return tangent / len;
  tangent = ProjectOnPlane(direction, surfaceNormal);
  len = glm::length(tangent);
  return len > 1e-6f ? tangent / len : glm::vec3(0.0f);
}

bool CharacterMotor::CanCollideWith(Collider& collider) {
  ICharacterController* ctl = LiveController();
  // The caster asks this as its filter; without a controller the capsule is blocked by whatever
  // the caster otherwise accepts.
  return !ctl || ctl->CanCollideWith(collider);
}

// ---------------------------------------------------------------------------
// Lifecycle

void CharacterMotor::Awake() {
  world_ = &PhysicsWorld::Of(gameObject().runtime());
  system_ = &MotorSystem::Of(gameObject().runtime());
  CapsuleCollider* c = gameObject().GetComponent<CapsuleCollider>();
  if (!c) c = &gameObject().AddComponent<CapsuleCollider>();
  capsule_ = Ref<CapsuleCollider>(c);
  c->motor_ = this;
  caster_ = std::make_unique<CapsuleCaster>(*world_);
  caster_->SetSelf(c);
  caster_->SetFilter(this);
  // Sets the capsule's size and makes it rejoin the world as a character.
  ApplyCapsule();
}

void CharacterMotor::OnEnable() {
  // The pose must be read before Publish below, which writes the motor's pose over the transform.
  TakeTransformPose();
  if (CapsuleCollider* c = capsule_.Get()) c->drivenByOwner_ = true;
  system_->Add(*this);
  Publish();
}

void CharacterMotor::OnDisable() {
  system_->Remove(*this);
  attachedMover_.Reset();
  attachedVelocity_ = glm::vec3(0.0f);
  // Leave the transform on the physics pose, not between two of them.
  transform().SetPositionAndRotation(transientPosition_, transientRotation_);
  writtenVersion_ = transform().version();
  if (CapsuleCollider* c = capsule_.Get()) {
    c->drivenByOwner_ = false;
    c->syncedVersion_ = 0;  // follows its transform from the next step
  }
}

void CharacterMotor::OnDestroy() {
  CapsuleCollider* c = capsule_.Get();
  // Released only while it still names this motor; the Awake of another motor on the object would
  // have taken it over.
  if (c && c->motor_ == this) {
    c->motor_ = nullptr;
    c->drivenByOwner_ = false;
    // A capsule that outlives its motor becomes an ordinary collider.
    if (!c->IsDestroyPending() && !gameObject().IsDestroyPending() && c->isActiveAndEnabled() &&
        world_) {
      world_->RebuildCollider(*c);
    }
  }
}

void CharacterMotor::TakeTransformPose() {
  // Start and end pose are set alike, so Interpolate does not glide from the old place to the new
  // one.
  transientPosition_ = initialPosition_ = transform().position();
  transientRotation_ = initialRotation_ = transform().rotation();
  writtenVersion_ = transform().version();
}

void CharacterMotor::Publish() {
  Transform& t = transform();
  t.SetPositionAndRotation(transientPosition_, transientRotation_);
  writtenVersion_ = t.version();
  CapsuleCollider* c = capsule_.Get();
  if (c && world_ && c->IsInWorld()) {
    world_->PlaceCollider(*c, c->ShapePosition(), c->ShapeRotation(), teleported_);
    c->syncedVersion_ = t.version();
  }
  // A teleport is passed on once; the next publish is an ordinary move again.
  teleported_ = false;
}

// Shows the transform between the step's two poses: from x 0 to x 1, alpha 0.25 gives 0.25. The
// transient pose and the collider are left alone, so the next step starts from the true end pose.
void CharacterMotor::Interpolate(float alpha) {
  if (!settings_.interpolate) return;
  Transform& t = transform();
  if (t.version() != writtenVersion_) return;  // moved by other code: the next step takes it
  t.SetPositionAndRotation(glm::mix(initialPosition_, transientPosition_, alpha),
                           glm::slerp(initialRotation_, transientRotation_, alpha));
  // Without this the next Simulate would take the blended pose for a move by other code and start
  // from it.
  writtenVersion_ = t.version();
}

void CharacterMotor::SetPosition(const glm::vec3& position, bool bypassInterpolation) {
  SetPositionAndRotation(position, transientRotation_, bypassInterpolation);
}

void CharacterMotor::SetRotation(const glm::quat& rotation, bool bypassInterpolation) {
  SetPositionAndRotation(transientPosition_, rotation, bypassInterpolation);
}

void CharacterMotor::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation,
                                            bool bypassInterpolation) {
  if (!Finite(position) || !Finite(rotation)) {
    Log::Error(gameObject().name(), "motor pose with non-finite values refused");
    return;
  }
  transientPosition_ = position;
  transientRotation_ = glm::normalize(rotation);
  // Equal poses leave nothing to blend, so the character appears at the new place at once.
  // Otherwise the start pose stays and the transform is blended towards the new one.
  if (bypassInterpolation) {
    initialPosition_ = transientPosition_;
    initialRotation_ = transientRotation_;
    teleported_ = true;
  }
  // Inside the update the step publishes at its end.
  if (!inUpdate_) Publish();
}

// ---------------------------------------------------------------------------
// The update

void CharacterMotor::Simulate(float dt) {
  if (transform().version() != writtenVersion_) TakeTransformPose();  // moved by its transform
  // Saved before the mover carries the character, so that interpolation covers that motion too.
  initialPosition_ = transientPosition_;
  initialRotation_ = transientRotation_;
  caster_->SetLayerMask(world_->layers().CollisionMask(gameObject().layer()));
  // The step's casts share one broadphase walk over the region they reach.
  caster_->BeginStep();
  inUpdate_ = true;
  walled_ = false;

  // Uses the mover found in the previous step, since the ground is probed only further down.
  CarryWithMover();
  if (ICharacterController* ctl = LiveController()) ctl->BeforeMotorUpdate(dt);
  // This first pass is silent; OnDiscreteCollision is called only from the pass after the move.
  ResolveOverlaps(nullptr);

  // Kept before the reset because ProbeGround snaps only if the previous step stood on stable
  // ground.
  lastGrounding_ = grounding_;
  grounding_ = CharacterGroundingReport{};
  ProbeGround(LiveController());
  UpdateAttachment();
  if (ICharacterController* ctl = LiveController()) ctl->AfterGrounding(dt);

  if (ICharacterController* ctl = LiveController()) {
    // The controller works on a copy, so a non-finite or zero result is dropped and the old
    // rotation stays.
    glm::quat rotation = transientRotation_;
    ctl->ComputeRotation(rotation, dt);
    if (Finite(rotation) && glm::length(rotation) > 1e-6f) {
      transientRotation_ = glm::normalize(rotation);
    }
  }
  if (ICharacterController* ctl = LiveController()) {
    glm::vec3 velocity = baseVelocity_;
    ctl->ComputeVelocity(velocity, dt);
    if (Finite(velocity)) baseVelocity_ = velocity;
  }

  Move(LiveController(), dt);
  ResolveOverlaps(LiveController());
  if (ICharacterController* ctl = LiveController()) ctl->AfterMotorUpdate(dt);

  // Counted down after the move, so a request made in a callback before it still holds for this
  // step. With 0.1 requested and steps of 0.02 five steps use it up, and the tiny rounding
  // remainder is cleared instead of costing a sixth.
  if (ungroundTime_ > 0.0f) {
    ungroundTime_ -= dt;
    if (ungroundTime_ < 1e-5f) ungroundTime_ = 0.0f;
  }
  inUpdate_ = false;
  caster_->EndStep();
  Publish();
}

bool CharacterMotor::Sweep(const glm::vec3& from, const glm::vec3& direction, float distance,
                           CastHit& hit) const {
  return caster_->Sweep(from, transientRotation_, direction, distance, hit);
}

void CharacterMotor::CarryWithMover() {
  KinematicMover* mover = attachedMover_.Get();
  if (!mover || !mover->isActiveAndEnabled()) return;
  transientPosition_ = mover->MovePoint(transientPosition_);
  // Only the turn about the character's up axis is taken over, so a tilting mover does not tip the
  // character.
  glm::quat turn = TwistAbout(mover->RotationDelta(), characterUp());
  transientRotation_ = glm::normalize(turn * transientRotation_);
}

void CharacterMotor::ResolveOverlaps(ICharacterController* report) {
  // Gathers each collider once over all rounds and reports after the pushing is done. Held as Ref
  // because a callback may destroy a collider still waiting in the list.
  std::vector<Ref<Collider>> touched;
  for (int i = 0; i < kMaxOverlapIterations; ++i) {
    caster_->Penetrations(transientPosition_, transientRotation_, penetrations_);
    if (penetrations_.empty()) break;
    const CapsulePenetration* deepest = &penetrations_[0];
    for (const CapsulePenetration& p : penetrations_) {
      if (p.depth > deepest->depth) deepest = &p;
      if (report && std::find(touched.begin(), touched.end(), p.collider) == touched.end()) {
        touched.emplace_back(p.collider);
      }
    }
    // Only the deepest overlap is resolved before asking again, since one push often frees the
    // others or causes new ones. The extra millimetre leaves the capsule clear instead of just
    // touching.
    transientPosition_ += deepest->direction * (deepest->depth + 1e-3f);
  }
  if (!report) return;
  for (const Ref<Collider>& c : touched) {
    ICharacterController* ctl = LiveController();
    if (ctl && c) ctl->OnDiscreteCollision(*c.Get());
  }
}

void CharacterMotor::EvaluateHitStability(Collider& collider, const glm::vec3& normal,
                                          const glm::vec3& point, bool groundHit,
                                          ICharacterController* ctl, HitStabilityReport& report) {
  report = HitStabilityReport{};
  report.isStable = IsStableOnNormal(normal);
  // Defaults for hits that are not probed below: both sides count as the surface that was hit.
  report.foundInnerNormal = report.foundOuterNormal = true;
  report.innerNormal = report.outerNormal = normal;
  glm::vec3 up = characterUp();
  if (groundHit && glm::dot(normal, up) < 0.999f) {
    // A contact off the capsule's axis: look at the surfaces on both sides
    // of it to tell an edge (a ledge) from a slope.
    glm::vec3 axisPoint = caster_->BottomSphereCenter(transientPosition_, transientRotation_);
    glm::vec3 off = ProjectOnPlane(point - axisPoint, up);
    float d = glm::length(off);
    if (d > 1e-3f) {
      glm::vec3 outward = off / d;
      CastHit inner;
      CastHit outer;
      // Both rays start 0.05 above the contact and end 0.05 below it, one 0.02 nearer the axis and
      // one 0.02 farther out. For a contact 0.3 from the axis they go down at 0.28 and 0.32; a
      // floor more than 0.05 lower counts as nothing there.
      report.foundInnerNormal =
          caster_->Raycast(point - outward * 0.02f + up * 0.05f, -up, 0.1f, inner);
      report.foundOuterNormal =
          caster_->Raycast(point + outward * 0.02f + up * 0.05f, -up, 0.1f, outer);
      if (report.foundInnerNormal) report.innerNormal = inner.normal;
      if (report.foundOuterNormal) report.outerNormal = outer.normal;
      report.ledgeDetected = report.foundInnerNormal != report.foundOuterNormal;
      // Set for every contact off the axis that is probed, so it is the distance to a ledge only
      // when ledgeDetected is true.
      report.distanceFromLedge = d;
    }
  }
  if (ctl) {
    // Comes last so that the controller can overrule everything judged above; callers act on the
    // changed report.
    ctl->ProcessHitStability(collider, normal, point, transientPosition_, transientRotation_,
                             report);
  }
}

void CharacterMotor::ProbeGround(ICharacterController* ctl) {
  if (!settings_.solveGrounding) return;
  // Leaves the fresh report without ground, so Move treats the character as airborne and
  // UpdateAttachment lets go of its mover.
  if (MustUnground()) {
    grounding_.snappingPrevented = true;
    return;
  }
  glm::vec3 up = characterUp();
  float probe = kSkinWidth + kGroundFoundDistance;
  bool snap = settings_.groundSnapping && lastGrounding_.isStableOnGround;
  if (snap && glm::dot(baseVelocity_, lastGrounding_.groundNormal) > kSnapPreventSpeed) {
    snap = false;
    grounding_.snappingPrevented = true;
  }
  if (snap) {
    // Reaching down by the step height keeps the character on the ground when it walks off a step
    // it could also climb.
    const float reach = settings_.stepHandling ? settings_.maxStepHeight : kMinSnapDistance;
    probe = std::max(probe, kSkinWidth + reach);
  }

  CastHit hit;
  if (!caster_->SweepAlongAxis(transientPosition_, transientRotation_, true, probe, hit)) return;
  HitStabilityReport report;
  EvaluateHitStability(*hit.collider, hit.normal, hit.point, true, ctl, report);
  if (!report.isStable) {
    // The side of a step beside the feet can hide the floor right under them.
    glm::vec3 foot = caster_->BottomSphereCenter(transientPosition_, transientRotation_);
    CastHit under;
    // The ray starts at the centre of the lower cap, so the radius is taken off to get the gap
    // below the capsule: with radius 0.5, a ray distance of 0.52 is a gap of 0.02.
    if (caster_->Raycast(foot, -up, settings_.capsuleRadius + probe, under) &&
        IsStableOnNormal(under.normal) && under.distance - settings_.capsuleRadius <= probe) {
      hit = under;
      hit.distance = std::max(0.0f, under.distance - settings_.capsuleRadius);
      EvaluateHitStability(*hit.collider, hit.normal, hit.point, true, ctl, report);
    }
  }
  bool close = hit.distance <= kSkinWidth + kGroundFoundDistance;
  // Ground farther than the short probe counts only when snapping onto a stable surface; a steep
  // slope that far below is ignored.
  if (!close && !(snap && report.isStable)) return;

  grounding_.foundAnyGround = true;
  grounding_.isStableOnGround = report.isStable;
  grounding_.groundNormal = hit.normal;
  grounding_.innerGroundNormal = report.innerNormal;
  grounding_.outerGroundNormal = report.outerNormal;
  grounding_.groundCollider = hit.collider;
  grounding_.groundPoint = hit.point;
  grounding_.ledgeDetected = report.ledgeDetected;
  grounding_.distanceFromLedge = report.distanceFromLedge;
  // Onto stable ground, one skin width above it (also up, when closer).
  if (report.isStable) transientPosition_ -= up * (hit.distance - kSkinWidth);
  if (ctl) ctl->OnGroundHit(*hit.collider, hit.normal, hit.point, report);
}

void CharacterMotor::UpdateAttachment() {
  KinematicMover* now = nullptr;
  if (grounding_.isStableOnGround && grounding_.groundCollider) {
    if (Rigidbody* rb = grounding_.groundCollider.Get()->attachedRigidbody()) now = rb->mover();
  }
  KinematicMover* before = attachedMover_.Get();
  if (now != before) {
    // Leaving a mover keeps its motion.
    if (before && before->isActiveAndEnabled()) {
      // Being carried is not part of baseVelocity_, so it is added on leaving: stepping off a
      // mover that travels at 3 adds 3 in its direction.
      baseVelocity_ += before->GetVelocityAtPoint(transientPosition_);
    }
    attachedMover_ = Ref<KinematicMover>(now);
  }
  // Kept apart from baseVelocity_, since CarryWithMover already moves the character; adding it
  // there would count the motion twice.
  attachedVelocity_ = now ? now->GetVelocityAtPoint(transientPosition_) : glm::vec3(0.0f);
}

void CharacterMotor::ProjectOnHit(glm::vec3& v, const glm::vec3& effectiveNormal, bool stableHit,
                                  bool grounded, const glm::vec3* planes, int planeCount) const {
  if (grounded && stableHit) {
    // Onto the new surface, keeping speed and heading.
    float speed = glm::length(v);
    if (speed > 0.0f) v = GetDirectionTangentToSurface(v, effectiveNormal) * speed;
  } else {
    float into = glm::dot(v, effectiveNormal);
    // Removes only the part that goes into the surface; motion away from it is left as it is.
    if (into < 0.0f) v -= effectiveNormal * into;
  }
  for (int i = 0; i < planeCount; ++i) {
    if (glm::dot(v, planes[i]) >= -1e-4f) continue;
    // Pushing into an earlier plane as well: slide along the crease.
    glm::vec3 crease = glm::cross(planes[i], effectiveNormal);
    float len = glm::length(crease);
    // The crease is the one direction that runs along both surfaces. For walls with normals
    // (-1,0,0) and (0,0,-1) it is vertical, so a horizontal v becomes zero and the character stops
    // in the corner. Nearly parallel surfaces give no usable crease, and v is zeroed too.
    v = len > 1e-5f ? crease / len * glm::dot(v, crease / len) : glm::vec3(0.0f);
  }
}

void CharacterMotor::Move(ICharacterController* ctl, float dt) {
  glm::vec3 remaining = baseVelocity_ * dt;
  bool grounded = grounding_.isStableOnGround && !MustUnground();
  glm::vec3 groundNormal = grounding_.groundNormal;
  glm::vec3 planes[kMaxPlanes];
  int planeCount = 0;
  for (int i = 0; i < settings_.maxMovementIterations; ++i) {
    float length = glm::length(remaining);
    if (!(length > 1e-6f)) break;
    glm::vec3 dir = remaining / length;
    CastHit hit;
    // Looks one skin width beyond the motion, so that a move ending just short of a wall still
    // keeps its gap.
    if (!Sweep(transientPosition_, dir, length + kSkinWidth, hit)) {
      transientPosition_ += remaining;
      break;
    }
    // Stops one skin width before the contact, and never backs off when already closer. A move of
    // 0.5 that hits at 0.2 plus the skin travels 0.2 and keeps 0.3 for the next round.
    float travel = std::max(0.0f, hit.distance - kSkinWidth);
    transientPosition_ += dir * travel;
    remaining = dir * (length - travel);

    HitStabilityReport report;
    EvaluateHitStability(*hit.collider, hit.normal, hit.point, false, ctl, report);
    // A controller that sets validStepDetected in ProcessHitStability thereby keeps the motor from
    // trying the step itself.
    if (!report.isStable && grounded && settings_.stepHandling && !report.validStepDetected &&
        TryStepUp(hit, remaining)) {
      report.validStepDetected = true;
      report.steppedCollider = hit.collider;
      if (ctl) ctl->OnMovementHit(*hit.collider, hit.normal, hit.point, report);
      // A climbed step is no obstacle: velocity keeps its value and no plane is remembered.
      continue;
    }
    if (ctl) ctl->OnMovementHit(*hit.collider, hit.normal, hit.point, report);
    if (!report.isStable) walled_ = true;

    // While grounded, walls block only along the ground: their normal is
    // flattened onto the ground plane so the character does not climb them.
    glm::vec3 normal = hit.normal;
    bool stable = report.isStable;
    if (grounded && !stable) {
      glm::vec3 flat = ProjectOnPlane(normal, groundNormal);
      float len = glm::length(flat);
      // On flat ground a normal of (-0.8,0.6,0) becomes (-1,0,0). One almost parallel to the
      // ground's has no usable flat part and stays as it is.
      if (len > 1e-4f) normal = flat / len;
    }
    ProjectOnHit(remaining, normal, stable, grounded, planes, planeCount);
    // The velocity gets the same treatment as the remaining path, so the next step does not run
    // into the surface at full speed again.
    ProjectOnHit(baseVelocity_, normal, stable, grounded, planes, planeCount);
    // Added only after both projections, so a surface is not tested against itself.
    if (planeCount < kMaxPlanes) planes[planeCount++] = normal;
    if (!grounded && stable && !MustUnground()) {
      grounded = true;  // landed: later hits count as seen from the ground
      groundNormal = hit.normal;
    }
  }
}

// Tries the step as three sweeps: up, forward, then down onto stable ground. The position and
// remaining are written only at the end, so a refusal leaves both untouched and Move treats the
// hit as a wall.
bool CharacterMotor::TryStepUp(const CastHit& hit, glm::vec3& remaining) {
  glm::vec3 up = characterUp();
  const glm::vec3 start = transientPosition_;
  glm::vec3 feet =
      start + transientRotation_ *
                  glm::vec3(0, settings_.capsuleYOffset - settings_.capsuleHeight * 0.5f, 0);
  float hitHeight = glm::dot(hit.point - feet, up);
  if (hitHeight > settings_.maxStepHeight + kSkinWidth) return false;

  glm::vec3 horizontal = ProjectOnPlane(remaining, up);
  float along = glm::length(horizontal);
  // With almost no horizontal motion left, it heads straight against the surface that was hit.
  glm::vec3 dir = along > 1e-5f ? horizontal / along : ProjectOnPlane(-hit.normal, up);
  float dirLen = glm::length(dir);
  if (!(dirLen > 1e-5f)) return false;
  dir /= dirLen;
  // Far enough forward that the capsule's axis is past the edge.
  float need = glm::dot(ProjectOnPlane(hit.point - start, up), dir) + 0.02f;
  need = std::clamp(need, 0.0f, settings_.capsuleRadius + 0.05f);
  float forward = std::max(along, need);

  CastHit h;
  float lift = settings_.maxStepHeight;
  if (caster_->SweepAlongAxis(start, transientRotation_, false, lift + kSkinWidth, h)) {
    // A ceiling lowers the lift; below the height of the hit the step cannot be cleared.
    lift = std::max(0.0f, h.distance - kSkinWidth);
  }
  if (lift < hitHeight) return false;
  glm::vec3 raised = start + up * lift;
  float moved = forward;
  if (Sweep(raised, dir, forward + kSkinWidth, h)) {
    moved = std::max(0.0f, h.distance - kSkinWidth);
    if (moved + 1e-3f < need) return false;  // a wall, not a step
  }
  glm::vec3 over = raised + dir * moved;
  // Searches no deeper than the lift, so ground below the starting height is not taken for the top
  // of a step.
  if (!caster_->SweepAlongAxis(over, transientRotation_, true, lift + kSkinWidth, h) ||
      !IsStableOnNormal(h.normal)) {
    return false;
  }
  glm::vec3 landing = over - up * std::max(0.0f, h.distance - kSkinWidth);
  float gain = glm::dot(landing - start, up);
  // A landing at the old height climbed nothing, and accepting it would report a step where the
  // character only moved forward.
  if (gain <= 1e-3f || gain > settings_.maxStepHeight + kSkinWidth) return false;

  transientPosition_ = landing;
  // The forward move may have used more than was left, in which case nothing remains.
  remaining = dir * std::max(0.0f, along - moved);
  return true;
}

}  // namespace engine
