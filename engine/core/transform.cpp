/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix and
 * rotation on demand. Setters write local values and call MarkDirty, which flags the whole
 * subtree; the next world read runs UpdateWorld, which brings the parent up to date first.
 * World-space setters convert through the parent and then take the same path. Reparenting also
 * keeps child lists, scene roots and object ownership in step with the parent link.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

Transform::~Transform() = default;

void Transform::MarkDirty() {
  // Children of a dirty transform are dirty too; stop where already dirty
  // only if the subtree was marked before (versions must still move).
  dirty_ = true;
  ++version_;
  // Visits the full subtree even if it is already dirty, so the cost of a setter grows with the
  // number of descendants.
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  // The early return depends on MarkDirty flagging all descendants: a clean transform can reuse
  // its cache without asking its ancestors.
  if (!dirty_) return;
  // Scale applies first, then rotation, then translation: with scale 2 and position (5, 0, 0), the
  // local point (1, 0, 0) lands at (7, 0, 0) in the parent's space.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    localToWorld_ = parent_->localToWorldMatrix() * local;
    // Rotation is combined from quaternions, not read back from the matrix, where scale would be
    // mixed in. Normalizing keeps rounding errors from building up along the chain.
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
  if (parent_) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
    // 0). The inverse exists only if no scale in the parent chain is zero.
    localPosition_ = glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1.0f));
  } else {
    localPosition_ = p;
  }
  MarkDirty();
}

glm::quat Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
  if (parent_) {
    localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
  } else {
    localRotation_ = glm::normalize(q);
  }
  MarkDirty();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetRotation(q);
  SetPosition(p);
}

glm::vec3 Transform::lossyScale() const {
  glm::vec3 s = localScale_;
  // Multiplies the scales axis by axis and ignores rotation, so the result is exact only while no
  // rotated transform sits below a non-uniform scale.
  for (Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

const glm::mat4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  // With w = 0 the translation drops out but rotation and scale still apply, whereas
  // TransformDirection only rotates and keeps the length.
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::quat& q, bool worldSpace) {
  if (worldSpace) {
    // Multiplying on the left turns about the world axes; on the right, as below, about the
    // transform's own axes.
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  glm::vec3 dir = worldTarget - position();
  // A target at this position gives no direction, so the rotation is left unchanged.
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // An up vector parallel to dir gives a zero cross product, which cannot be normalized. World y
  // takes over, or z when dir is itself nearly vertical, as when looking straight up.
  if (glm::length(glm::cross(up, dir)) < 1e-6f) up = std::abs(dir.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  // Rotation whose +z is dir: basis right = up x forward, up' = forward x right.
  glm::vec3 right = glm::normalize(glm::cross(up, dir));
  // For dir (0, 0, 1) and up (0, 1, 0), right is (1, 0, 0) and the basis is the identity.
  glm::vec3 realUp = glm::cross(dir, right);
  glm::mat3 basis(right, realUp, dir);
  SetRotation(glm::quat_cast(basis));
}

void Transform::DetachFromParentList() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    gameObject_->scene().RemoveRoot(*gameObject_);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose must be read before parent_ changes, since these getters go through the old
  // parent chain.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();

  // Needs the old parent_ and the old scene, which decide the list this transform is removed from.
  DetachFromParentList();
  parent_ = newParent;
  Scene& targetScene = newParent ? newParent->gameObject().scene() : gameObject_->scene();
  if (&targetScene != &gameObject_->scene()) {
    // Ownership follows the parent's scene.
    Scene& from = gameObject_->scene();
    // The whole subtree changes owner, while its parent and child links stay as they are. The
    // source scene is looked up before the loop because the first Adopt already changes this
    // object's scene().
    ForEachInHierarchy([&](Transform& t) { targetScene.Adopt(from.Take(t.gameObject())); });
  }
  if (newParent) {
    newParent->children_.push_back(this);
  } else {
    targetScene.AddRoot(*gameObject_);
  }

  // If false, the local values are kept and the object takes its place relative to the new parent.
  if (worldPositionStays) {
    MarkDirty();
    SetRotation(worldRot);
    SetPosition(worldPos);
    glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
    // Divides out the parent's scale per axis: world scale 6 under a parent scale of 2 gives 3. A
    // zero parent axis gives 0 in place of a division by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
  }
  // Needed on both routes: localScale_ was just written directly, and with worldPositionStays
  // false nothing has been marked yet although the parent is new.
  MarkDirty();
  // The runtime is told last, when links, owner and local values are final.
  gameObject_->runtime().OnActiveChanged(*gameObject_);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
  }
  const auto& roots = gameObject_->scene().rootObjects();
  return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal, so the limit counts only the other siblings: with 3 children,
    // index 9 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    Scene& scene = gameObject_->scene();
    scene.RemoveRoot(*gameObject_);
    scene.AddRoot(*gameObject_, index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse a
  // transform as its own parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with the name is taken and there is no backtracking: if only the second of
    // two children named A holds B, "A/B" gives nullptr. An empty path returns this transform.
    for (Transform* child : current->children_) {
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine
