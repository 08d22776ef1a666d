/*
 * Wraps a Bullet body whose settings live in settings_ and are pushed to Bullet together by
 * ApplySettings. The body exists from construction with an empty shape, is added to the
 * PhysicsWorld on enable and removed on disable or destroy. RebuildShape joins the colliders in
 * children_ into one compound, then reapplies the settings because inertia depends on the shape.
 * Setters for settings reach Bullet only once world_ is set, while velocity and force calls act on
 * the Bullet body directly, ignoring kinematic bodies and non-finite input.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {
// Damping per second as Bullet takes it: the fraction of velocity lost in
// one second, so that velocity falls as e^(-drag x t).
float DampingFraction(float drag) {
  // Bullet multiplies velocity by (1 - damping)^t, which this turns into the exponential. Drag 1
  // gives about 0.632; from about 6.9 upwards the cap of 0.999 applies.
  return std::clamp(1.0f - std::exp(-drag), 0.0f, 0.999f);
}
}  // namespace

Rigidbody::Rigidbody() {
  empty_ = std::make_unique<btEmptyShape>();
  // There is no motion state, and the inertia of 1 is a placeholder until ApplySettings computes
  // one.
  btRigidBody::btRigidBodyConstructionInfo info(settings_.mass, nullptr, empty_.get(),
                                                btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
}

// World links, colliders and the mover are not copied; they start at their defaults, and the copy
// gets its own Bullet objects.
Rigidbody::Rigidbody(const Rigidbody& other) : Component(other), settings_(other.settings_) {
  empty_ = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(settings_.mass, nullptr, empty_.get(),
                                                btVector3(1, 1, 1));
  body_ = std::make_unique<btRigidBody>(info);
}

Rigidbody::~Rigidbody() {
  if (world_ && inWorld_) world_->RemoveBody(*this);
  // The Bullet body points to its shape without owning it, so it goes before both shapes.
  body_.reset();
  compound_.reset();
  empty_.reset();
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Of(gameObject().runtime()).AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::TransformPose(glm::vec3& position, glm::quat& rotation) const {
  position = transform().position();
  rotation = transform().rotation();
}

// Can be called repeatedly, since each call sets the full state. For a dynamic body it also wakes
// it, so changing any setting ends its sleep.
void Rigidbody::ApplySettings() {
  btVector3 inertia(0, 0, 0);
  if (settings_.isKinematic) {
    // Zero mass makes Bullet mark the body static; that flag is then cleared so it counts as
    // kinematic instead.
    body_->setMassProps(0.0f, inertia);
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT;
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Keeps Bullet from putting the body to sleep while its transform may still move it.
    body_->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    const btCollisionShape* shape = body_->getCollisionShape();
    // btEmptyShape does not support computing inertia, so it is skipped and the fallback below
    // applies.
    if (shape != empty_.get()) shape->calculateLocalInertia(settings_.mass, inertia);
    // Bullet treats zero inertia as unable to turn, so a tenth of the mass stands in: mass 5 gives
    // 0.5 per axis.
    if (inertia.isZero())
      inertia.setValue(settings_.mass * 0.1f, settings_.mass * 0.1f, settings_.mass * 0.1f);
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->setMassProps(settings_.mass, inertia);
    // Forced, because a plain state change cannot leave the DISABLE_DEACTIVATION set while
    // kinematic.
    body_->forceActivationState(ACTIVE_TAG);
    body_->activate(true);
  }
  body_->updateInertiaTensor();
  // Without this flag Bullet would set the world's gravity on the body when it is added,
  // overriding useGravity.
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  glm::vec3 g = (settings_.useGravity && world_) ? world_->gravity() : glm::vec3(0.0f);
  // Bullet converts this acceleration to a force with the current mass, so it must follow
  // setMassProps.
  body_->setGravity(ToBt(g));
  body_->setDamping(DampingFraction(settings_.drag), DampingFraction(settings_.angularDrag));
  // A set bit gives factor 0: kFreezePositionY alone makes the linear factor (1, 0, 1).
  auto free = [this](std::uint32_t bit) { return (settings_.constraints & bit) ? 0.0f : 1.0f; };
  body_->setLinearFactor(
      btVector3(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)));
  body_->setAngularFactor(
      btVector3(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)));
  // A frozen axis stops at once, not only for future pushes.
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

void Rigidbody::RebuildShape() {
  const bool inWorld = world_ && inWorld_;
  if (world_) world_->NoteChange();
  // The body stays out of Bullet while its shape is swapped and returns only once mass and inertia
  // match the new one.
  if (inWorld) world_->LeaveBullet(*this);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children_.size()));
  glm::vec3 p;
  glm::quat q;
  TransformPose(p, q);
  glm::quat inv = glm::inverse(q);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Collider* c = children_[i];
    // Undoes the body's translation, then its rotation: with an unrotated body at x = 5, a
    // collider at x = 7 gets local x = 2.
    glm::vec3 local = inv * (c->ShapePosition() - p);
    glm::quat localRot = inv * c->ShapeRotation();
    compound->addChildShape(ToBt(local, localRot), c->shape_.get());
    // Children are added in order, so this index is valid both in children_ and in the compound.
    c->childIndex_ = static_cast<int>(i);
  }
  if (children_.empty()) {
    body_->setCollisionShape(empty_.get());
  } else {
    body_->setCollisionShape(compound.get());
  }
  // Frees the old compound, which is why the body is pointed at its new shape first.
  compound_ = std::move(compound);
  ApplySettings();
  if (inWorld) world_->JoinBullet(*this);
}

void Rigidbody::SetMass(float mass) {
  // NaN fails the comparison, so the negated test refuses it along with zero and negatives.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Log::Error(gameObject().name(), "rigid body mass {} refused; kept {}", mass, settings_.mass);
    return;
  }
  settings_.mass = mass;
  if (world_) ApplySettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == settings_.isKinematic) return;
  settings_.isKinematic = kinematic;
  if (world_ && inWorld_) {
    world_->RefreshBody(*this);
  }
}

void Rigidbody::SetUseGravity(bool use) {
  settings_.useGravity = use;
  if (world_) ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
  // Negative drag becomes 0, and so does NaN: 0 < NaN is false, so max returns its first argument.
  // Swapping the arguments would let NaN through.
  settings_.drag = std::max(0.0f, drag);
  if (world_) ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
  settings_.angularDrag = std::max(0.0f, drag);
  if (world_) ApplySettings();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
  settings_.constraints = constraints;
  if (world_) ApplySettings();
}

glm::vec3 Rigidbody::velocity() const {
  return ToGlm(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (settings_.isKinematic || !bullet::Finite(v)) return;
  body_->setLinearVelocity(ToBt(v));
  body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return ToGlm(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (settings_.isKinematic || !bullet::Finite(w)) return;
  body_->setAngularVelocity(ToBt(w));
  body_->activate(true);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  // Despite its name, the Bullet call expects an offset from the centre of mass in world axes.
  // Spin (0, 0, 2) at offset (1, 0, 0) adds (0, 2, 0) to the linear velocity.
  return ToGlm(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::position() const {
  return inWorld_ ? ToGlm(body_->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
  return inWorld_ ? ToGlm(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (settings_.isKinematic || !bullet::Finite(force)) return;
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // setLinearVelocity ignores the linear factor, unlike the force and impulse calls, so it is
      // applied here to keep frozen axes still.
      body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
  if (settings_.isKinematic || !bullet::Finite(force) || !bullet::Finite(worldPoint)) return;
  btVector3 f = ToBt(force);
  btVector3 rel = ToBt(worldPoint) - body_->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body_->applyForce(f, rel);
      break;
    case ForceMode::Impulse:
      body_->applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      // The impulse is divided by mass again inside Bullet: a change of 2 at mass 4 is an impulse
      // of 8, giving 2. The spin it causes still depends on inertia.
      body_->applyImpulse(f * settings_.mass, rel);
      break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (settings_.isKinematic || !bullet::Finite(torque)) return;
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
  // A body that is merely a candidate for sleep (WANTS_DEACTIVATION) still counts as awake.
  return !settings_.isKinematic && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (settings_.isKinematic) return;
  // Cleared so that the body does not resume its old motion when woken.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (settings_.isKinematic) return;
  body_->activate(true);
}

}  // namespace engine
