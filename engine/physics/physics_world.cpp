#include "engine/physics/physics_world.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics_ids.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Solid contacts up to this far apart still count as touching, so a body
// resting on the ground does not flicker between enter and exit.
constexpr float kContactTolerance = 0.01f;

// Decides which pairs of objects the broadphase hands to the narrowphase:
// the layer matrix (group and mask bits), never two objects of one owner,
// triggers only when one side can move, solid pairs only when one side is
// dynamic. Static scenery never pairs with itself.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    int ownerA = a->getUserIndex2();
    if (ownerA != 0 && ownerA == b->getUserIndex2()) return false;
    if (!a->hasContactResponse() || !b->hasContactResponse()) {
      return !a->isStaticObject() || !b->isStaticObject();
    }
    return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  }
};

// Bullet refreshes the bounds of every awake object before each step. Ours
// are refreshed where they are placed (colliders as their transforms move,
// capsules by their motors, kinematic bodies as they follow), so a static or
// kinematic object already placed since the last pair search (its proxy is
// in the broadphase's current stage) has nothing to refresh: a crowd's
// capsules and look-ahead boxes are not measured twice a step. Everything
// else, dynamic bodies above all, is refreshed as Bullet does.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override {
    const auto* broadphase = static_cast<const btDbvtBroadphase*>(getBroadphase());
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      if (!object->isActive()) continue;
      if (object->isStaticOrKinematicObject()) {
        const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
        if (proxy && proxy->stage == broadphase->m_stageCurrent) continue;
      }
      updateSingleAabb(object);
    }
  }
};

// pairMask narrows the layer matrix's mask (a trigger's mask).
void AddToBullet(btDiscreteDynamicsWorld& world, btCollisionObject* object, int layer,
                 const PhysicsLayers& layers, LayerMask pairMask = kAllLayers) {
  int group = static_cast<int>(LayerBit(layer));
  int mask = static_cast<int>(layers.CollisionMask(layer) & pairMask);
  if (auto* rb = btRigidBody::upcast(object)) {
    world.addRigidBody(rb, group, mask);
  } else {
    world.addCollisionObject(object, group, mask);
  }
}

glm::vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody* rb = btRigidBody::upcast(object);
  if (!rb) return glm::vec3(0.0f);
  return ToGlm(rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition()));
}

bool StaysInWorld(const Collider& c) {
  return c.isActiveAndEnabled() && c.gameObject().activeInHierarchy() &&
         !c.gameObject().IsDestroyPending() && !c.IsDestroyPending();
}

int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(&runtime) {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // New pairs are found once per step, for all moved objects together,
  // rather than by a walk of both trees for every object each time it moves
  // (a crowd of characters moves hundreds of objects a step).
  broadphase->m_deferedcollide = true;
  broadphase_ = std::move(broadphase);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                              solver_.get(), configuration_.get());
  dynamics_->setGravity(ToBt(gravity_));
  // Sleeping scenery keeps its boxes; moved objects refresh theirs.
  dynamics_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<PairFilter>();
  dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
  syncedMatrix_ = layers_.matrixVersion();
  hook_ = runtime.AddHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
  runtime_->RemoveHook(hook_);
  extensions_.clear();
  extensionIndex_.clear();
  // Normally every collider, body and joint has left with its object.
  for (Joint* j : joints_) {
    if (j->constraint_) dynamics_->removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->world_ = nullptr;
    j->registered_ = false;
  }
  for (Collider* c : ownObjects_) {
    dynamics_->removeCollisionObject(c->object_.get());
    c->object_.reset();
    c->mode_ = Collider::Mode::None;
    c->world_ = nullptr;
  }
  for (Rigidbody* b : bodies_) {
    LeaveBullet(*b);
    b->inWorld_ = false;
    b->world_ = nullptr;
    for (Collider* c : b->children_) {
      c->mode_ = Collider::Mode::None;
      c->world_ = nullptr;
    }
  }
  contacts_.Clear();
  dynamics_.reset();
  filter_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  configuration_.reset();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  for (Rigidbody* b : bodies_) b->ApplySettings();
}

// ---------------------------------------------------------------------------
// Membership

Rigidbody* PhysicsWorld::BodyFor(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) {
      return rb->IsInWorld() ? rb : nullptr;
    }
  }
  return nullptr;
}

int PhysicsWorld::OwnerFor(const Collider& c) const {
  if (c.body_) return physics_ids::OwnerId(*c.body_);
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject().components()) {
      auto* col = dynamic_cast<const Collider*>(comp.get());
      if (col && col->MovesKinematically() && col->isActiveAndEnabled()) {
        return physics_ids::OwnerId(*col);
      }
    }
  }
  return 0;
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.mode_ != Collider::Mode::None) return;
  c.world_ = this;
  glm::vec3 scale = c.ShapeScale();
  c.shape_ = c.CreateShape(scale);
  if (!c.shape_) return;  // nothing to collide with (an empty mesh)
  c.shape_->setUserPointer(&c);
  c.syncedScale_ = scale;
  c.syncedVersion_ = c.transform().version();
  c.syncedLayer_ = c.gameObject().layer();
  bool kinematic = c.MovesKinematically();
  Rigidbody* body = kinematic ? nullptr : BodyFor(c);
  if (body && !c.isTrigger() && c.IsConvex()) {
    AttachToBody(c, *body);
  } else {
    c.body_ = body;
    c.mode_ = kinematic ? Collider::Mode::Kinematic
                        : (body ? Collider::Mode::Follower : Collider::Mode::Static);
    AddOwnObject(c);
  }
  if (kinematic) RefreshOwnersBelow(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.mode_ == Collider::Mode::None) {
    c.shape_.reset();
    return;
  }
  if (c.mode_ == Collider::Mode::Child) {
    DetachFromBody(c);
  } else {
    RemoveOwnObject(c);
  }
  c.mode_ = Collider::Mode::None;
  c.shape_.reset();
  c.body_ = nullptr;
  contacts_.RemoveCollider(c);
}

void PhysicsWorld::RebuildCollider(Collider& c) {
  // Leaves and rejoins without exit events: the next scan keeps pairs that
  // still touch and ends those that do not.
  if (c.mode_ == Collider::Mode::Child) {
    DetachFromBody(c);
  } else if (c.mode_ != Collider::Mode::None) {
    RemoveOwnObject(c);
  }
  c.mode_ = Collider::Mode::None;
  c.shape_.reset();
  c.body_ = nullptr;
  if (c.isActiveAndEnabled()) AddCollider(c);
}

void PhysicsWorld::AddOwnObject(Collider& c) {
  NoteChange();
  btTransform pose = ToBt(c.ShapePosition(), c.ShapeRotation());
  int flags = c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  std::unique_ptr<btCollisionObject> object;
  if (c.mode_ == Collider::Mode::Kinematic) {
    // A kinematic rigid body, so dynamic bodies it pushes see its velocity.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.shape_.get());
    auto rb = std::make_unique<btRigidBody>(info);
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    rb->forceActivationState(DISABLE_DEACTIVATION);
    object = std::move(rb);
  } else {
    object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(c.shape_.get());
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    bool isStatic = c.mode_ == Collider::Mode::Static;
    object->setCollisionFlags(flags | (isStatic ? btCollisionObject::CF_STATIC_OBJECT
                                                : btCollisionObject::CF_KINEMATIC_OBJECT));
    // Solid scenery sleeps (no narrowphase against sleeping bodies); triggers
    // stay awake so that they notice bodies already asleep inside them.
    object->forceActivationState(isStatic && !c.isTrigger() ? ISLAND_SLEEPING
                                                            : DISABLE_DEACTIVATION);
  }
  object->setUserPointer(&c);
  object->setUserIndex(physics_ids::kOwnObject);
  c.ownerId_ = OwnerFor(c);
  object->setUserIndex2(c.ownerId_);
  AddToBullet(*dynamics_, object.get(), c.syncedLayer_, layers_, c.PairMask());
  c.object_ = std::move(object);
  c.worldIndex_ = static_cast<int>(ownObjects_.size());
  ownObjects_.push_back(&c);
  if (c.body_) c.body_->followers_.push_back(&c);
}

void PhysicsWorld::RemoveOwnObject(Collider& c) {
  NoteChange();
  if (c.object_) dynamics_->removeCollisionObject(c.object_.get());
  c.object_.reset();
  if (c.worldIndex_ >= 0) {
    auto i = static_cast<std::size_t>(c.worldIndex_);
    ownObjects_[i] = ownObjects_.back();
    ownObjects_[i]->worldIndex_ = c.worldIndex_;
    ownObjects_.pop_back();
    c.worldIndex_ = -1;
  }
  if (c.body_) std::erase(c.body_->followers_, &c);
}

void PhysicsWorld::AttachToBody(Collider& c, Rigidbody& body) {
  c.mode_ = Collider::Mode::Child;
  c.body_ = &body;
  c.ownerId_ = physics_ids::OwnerId(body);
  body.children_.push_back(&c);
  body.RebuildShape();
}

void PhysicsWorld::DetachFromBody(Collider& c) {
  Rigidbody* body = c.body_;
  c.childIndex_ = -1;
  if (!body) return;
  std::erase(body->children_, &c);
  c.body_ = nullptr;
  // A body that is leaving as a whole need not rebuild for each collider.
  if (body->IsInWorld()) body->RebuildShape();
}

void PhysicsWorld::RefreshOwnersBelow(Collider& capsule) {
  std::vector<Collider*> below = capsule.gameObject().GetComponentsInChildren<Collider>(true);
  for (Collider* col : below) {
    if (col == &capsule || !col->IsInWorld() || col->mode_ == Collider::Mode::Child) continue;
    if (OwnerFor(*col) != col->ownerId_) RebuildCollider(*col);
  }
}

void PhysicsWorld::JoinBullet(Rigidbody& body) {
  if (body.inBullet_) return;
  // A kinematic body without solid colliders of its own (one that only
  // carries triggers) has nothing to meet: it stays out of the broadphase,
  // which then neither moves it every step nor walks past it. Its velocity
  // still follows its motion (see Step).
  if (body.isKinematic() && body.children_.empty()) return;
  NoteChange();
  AddToBullet(*dynamics_, body.body_.get(), body.syncedLayer_, layers_);
  body.inBullet_ = true;
}

void PhysicsWorld::LeaveBullet(Rigidbody& body) {
  if (!body.inBullet_) return;
  NoteChange();
  dynamics_->removeRigidBody(body.body_.get());
  body.inBullet_ = false;
}

void PhysicsWorld::InsertBody(Rigidbody& body) {
  NoteChange();
  JoinBullet(body);
  body.inWorld_ = true;
  body.worldIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
}

void PhysicsWorld::ExtractBody(Rigidbody& body) {
  NoteChange();
  LeaveBullet(body);
  body.inWorld_ = false;
  if (body.worldIndex_ >= 0) {
    auto i = static_cast<std::size_t>(body.worldIndex_);
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = body.worldIndex_;
    bodies_.pop_back();
    body.worldIndex_ = -1;
  }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
  if (body.inWorld_) return;
  body.world_ = this;
  body.syncedLayer_ = body.gameObject().layer();
  body.depth_ = Depth(body.transform());
  glm::vec3 p;
  glm::quat q;
  body.TransformPose(p, q);
  btTransform pose = ToBt(p, q);
  body.body_->setWorldTransform(pose);
  body.body_->setInterpolationWorldTransform(pose);
  body.body_->setUserPointer(&body);
  body.body_->setUserIndex(physics_ids::kBodyObject);
  body.body_->setUserIndex2(physics_ids::OwnerId(body));
  body.ApplySettings();
  InsertBody(body);
  body.syncedVersion_ = body.transform().version();
  // Colliders below it that joined before it now become part of it.
  std::vector<Collider*> below = body.gameObject().GetComponentsInChildren<Collider>(false);
  for (Collider* c : below) {
    if (c->IsInWorld() && c->mode_ != Collider::Mode::Kinematic && BodyFor(*c) == &body) {
      RebuildCollider(*c);
    }
  }
  jointsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
  if (!body.inWorld_) return;
  UnlinkJointsOf(body);
  ExtractBody(body);
  // Colliders that stay (only the body was switched off) become static;
  // those leaving with their object end their contacts now.
  std::vector<Collider*> children;
  children.swap(body.children_);
  std::vector<Collider*> followers = body.followers_;
  for (Collider* c : children) {
    c->mode_ = Collider::Mode::None;
    c->body_ = nullptr;
    c->childIndex_ = -1;
  }
  body.RebuildShape();
  for (Collider* c : children) {
    if (StaysInWorld(*c)) {
      AddCollider(*c);
    } else {
      c->shape_.reset();
      contacts_.RemoveCollider(*c);
    }
  }
  for (Collider* c : followers) {
    if (StaysInWorld(*c)) RebuildCollider(*c);
  }
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
  NoteChange();
  if (!body.inWorld_) return;
  UnlinkJointsOf(body);
  LeaveBullet(body);
  body.ApplySettings();
  JoinBullet(body);
  jointsDirty_ = true;
}

// ---------------------------------------------------------------------------
// Joints

void PhysicsWorld::AddJoint(Joint& joint) {
  if (joint.registered_) return;
  joint.world_ = this;
  joint.registered_ = true;
  joints_.push_back(&joint);
  jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  if (joint.constraint_) dynamics_->removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  joint.linkedA_ = joint.linkedB_ = nullptr;
  if (joint.registered_) std::erase(joints_, &joint);
  joint.registered_ = false;
}

void PhysicsWorld::RelinkJoint(Joint& joint) {
  if (joint.constraint_) dynamics_->removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  joint.linkedA_ = joint.linkedB_ = nullptr;
  jointsDirty_ = true;
}

void PhysicsWorld::UnlinkJointsOf(Rigidbody& body) {
  for (Joint* j : joints_) {
    if (!j->constraint_ || (j->linkedA_ != &body && j->linkedB_ != &body)) continue;
    dynamics_->removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->linkedA_ = j->linkedB_ = nullptr;
  }
  jointsDirty_ = true;
}

void PhysicsWorld::LinkJoints() {
  if (!jointsDirty_) return;
  jointsDirty_ = false;
  for (Joint* j : joints_) {
    if (j->constraint_ || !j->isActiveAndEnabled()) continue;
    Rigidbody* a = j->gameObject().GetComponent<Rigidbody>();
    Rigidbody* b = j->connectedBody();
    if (!a || !a->IsInWorld() || a == b) continue;
    if (b && !b->IsInWorld()) continue;
    // The joint frame in world space: x along the axis, at the anchor.
    const Transform& t = j->transform();
    glm::vec3 anchor = t.TransformPoint(j->anchor());
    glm::vec3 axis = t.TransformDirection(j->axis());
    if (glm::length(axis) < 1e-6f) axis = t.right();
    axis = glm::normalize(axis);
    glm::vec3 second = t.up();
    if (auto* cone = dynamic_cast<ConeTwistJoint*>(j))
      second = t.TransformDirection(cone->swingAxis());
    second -= axis * glm::dot(second, axis);
    if (glm::length(second) < 1e-4f) {
      second = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
      second = glm::normalize(second - axis * glm::dot(second, axis));
    } else {
      second = glm::normalize(second);
    }
    glm::vec3 third = glm::cross(axis, second);
    btMatrix3x3 basis(axis.x, second.x, third.x, axis.y, second.y, third.y, axis.z, second.z,
                      third.z);
    btTransform frame(basis, ToBt(anchor));
    btTransform frameA = a->body_->getWorldTransform().inverse() * frame;
    btTransform frameB = b ? b->body_->getWorldTransform().inverse() * frame : frame;
    j->constraint_ = j->CreateConstraint(*a->body_, b ? b->body_.get() : nullptr, frameA, frameB);
    if (!j->constraint_) continue;
    dynamics_->addConstraint(j->constraint_.get(), !j->enableCollision());
    j->linkedA_ = a;
    j->linkedB_ = b;
  }
}

// ---------------------------------------------------------------------------
// Stepping

void PhysicsWorld::PlaceCollider(Collider& c, const glm::vec3& shapePosition,
                                 const glm::quat& shapeRotation, bool teleport) {
  NoteChange();
  if (!c.object_) return;
  btTransform pose = ToBt(shapePosition, shapeRotation);
  c.object_->setWorldTransform(pose);
  if (teleport) c.object_->setInterpolationWorldTransform(pose);
  dynamics_->updateSingleAabb(c.object_.get());
}

void PhysicsWorld::PlaceBody(Rigidbody& body, const glm::vec3& position,
                             const glm::quat& rotation) {
  NoteChange();
  body.body_->setWorldTransform(ToBt(position, rotation));
  if (body.inBullet_) dynamics_->updateSingleAabb(body.body_.get());
  body.syncedVersion_ = body.transform().version();
}

void PhysicsWorld::RefreshFilters() {
  NoteChange();
  syncedMatrix_ = layers_.matrixVersion();
  for (Collider* c : ownObjects_) {
    dynamics_->removeCollisionObject(c->object_.get());
    AddToBullet(*dynamics_, c->object_.get(), c->syncedLayer_, layers_, c->PairMask());
  }
  for (Rigidbody* b : bodies_) {
    LeaveBullet(*b);
    JoinBullet(*b);
  }
}

void PhysicsWorld::SyncCollider(Collider& c) {
  NoteChange();
  const Transform& t = c.transform();
  c.syncedVersion_ = t.version();
  btTransform pose = ToBt(c.ShapePosition(), c.ShapeRotation());
  c.object_->setWorldTransform(pose);
  if (c.mode_ != Collider::Mode::Kinematic) c.object_->setInterpolationWorldTransform(pose);
  dynamics_->updateSingleAabb(c.object_.get());
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
  NoteChange();
  bool moved = body.transform().version() != body.syncedVersion_;
  if (moved && !body.mover_) {
    glm::vec3 p;
    glm::quat q;
    body.TransformPose(p, q);
    btTransform pose = ToBt(p, q);
    body.body_->setWorldTransform(pose);
    if (!body.isKinematic()) {
      // Moving a dynamic body's transform teleports it.
      body.body_->setInterpolationWorldTransform(pose);
      body.body_->activate(true);
    }
    if (body.inBullet_) dynamics_->updateSingleAabb(body.body_.get());
  }
  body.syncedVersion_ = body.transform().version();
}

void PhysicsWorld::SyncTransforms() {
  if (layers_.matrixVersion() != syncedMatrix_) RefreshFilters();
  std::vector<Collider*> rebuild;
  for (Collider* c : ownObjects_) {
    int layer = c->gameObject().layer();
    // The motor places its capsule itself; a new layer still has to reach
    // the filters.
    if (c->drivenByOwner_) {
      if (layer != c->syncedLayer_) rebuild.push_back(c);
      continue;
    }
    const Transform& t = c->transform();
    if (t.version() == c->syncedVersion_ && layer == c->syncedLayer_) continue;
    if (layer != c->syncedLayer_ || c->ShapeScale() != c->syncedScale_) {
      rebuild.push_back(c);
      continue;
    }
    SyncCollider(*c);
  }
  for (Rigidbody* b : bodies_) {
    if (b->gameObject().layer() != b->syncedLayer_) {
      b->syncedLayer_ = b->gameObject().layer();
      RefreshBody(*b);
    }
    SyncBody(*b);
    // Child shapes on other objects, or rescaled ones, are placed again.
    bool reshape = false;
    for (Collider* c : b->children_) {
      if (c->transform().version() == c->syncedVersion_ &&
          c->gameObject().layer() == c->syncedLayer_)
        continue;
      if (c->ShapeScale() != c->syncedScale_ || c->gameObject().layer() != c->syncedLayer_) {
        rebuild.push_back(c);
      } else if (&c->gameObject() != &b->gameObject()) {
        reshape = true;
      }
      c->syncedVersion_ = c->transform().version();
    }
    if (reshape) b->RebuildShape();
  }
  for (Collider* c : rebuild) RebuildCollider(*c);
}

void PhysicsWorld::WriteBackBodies() {
  writeOrder_.clear();
  for (Rigidbody* b : bodies_) {
    if (b->isKinematic() || b->mover_ || !b->body_->isActive()) continue;
    writeOrder_.push_back(b);
  }
  // Parents first: writing a parent moves its children's transforms.
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const Rigidbody* x, const Rigidbody* y) { return x->depth_ < y->depth_; });
  for (Rigidbody* b : writeOrder_) {
    const btTransform& w = b->body_->getWorldTransform();
    Transform& t = b->transform();
    t.SetPositionAndRotation(ToGlm(w.getOrigin()), ToGlm(w.getRotation()));
    b->syncedVersion_ = t.version();
    for (Collider* c : b->children_) c->syncedVersion_ = c->transform().version();
  }
}

void PhysicsWorld::ScanContacts() {
  contacts_.BeginScan();
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    int count = m->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      float distance = p.getDistance();
      if (distance > (trigger ? 0.0f : kContactTolerance)) continue;
      Collider* c0 = ColliderOf(o0, p.m_index0);
      Collider* c1 = ColliderOf(o1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      if (trigger) {
        contacts_.Touch(*c0, *c1, true);
        continue;
      }
      btVector3 mid = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
      ContactPoint cp;
      cp.point = ToGlm(mid);
      cp.normal = ToGlm(p.m_normalWorldOnB);
      cp.separation = distance;
      cp.thisCollider = c0;
      cp.otherCollider = c1;
      contacts_.AddContact(*c0, *c1, cp, VelocityAt(o0, mid) - VelocityAt(o1, mid));
    }
  }
  contacts_.EndScanAndDispatch();
}

void PhysicsWorld::Step(float dt) {
  if (stepping_ || !(dt > 0.0f)) return;
  stepping_ = true;
  ++stepCount_;
  SyncTransforms();
  LinkJoints();
  for (std::size_t i = 0; i < extensions_.size(); ++i) extensions_[i]->OnPhysicsStep(dt);
  LinkJoints();
  NoteChange();
  // Bullet works out the velocity of the kinematic bodies it holds from
  // their motion over the step; the same for those kept out of it.
  for (Rigidbody* b : bodies_) {
    if (!b->inBullet_) b->body_->saveKinematicState(dt);
  }
  dynamics_->stepSimulation(dt, 0, dt);
  WriteBackBodies();
  stepping_ = false;
  ScanContacts();
}

// ---------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == physics_ids::kOwnObject) {
    return static_cast<Collider*>(object->getUserPointer());
  }
  if (object->getUserIndex() != physics_ids::kBodyObject) return nullptr;
  const btCollisionShape* shape = object->getCollisionShape();
  if (!shape || !shape->isCompound()) return nullptr;
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

bool PhysicsWorld::IsTriggerObject(const btCollisionObject* object) {
  return object && !object->hasContactResponse();
}

}  // namespace engine
