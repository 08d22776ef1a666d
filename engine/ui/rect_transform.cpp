/*
 * Keeps the layout values and the Transform's local position in step, in both directions. A
 * typical setter calls Adopt to take over a move made by other code while the old values still
 * hold, changes the values, then calls Refresh, which writes the position and goes down into the
 * children if the size or pivot changed. The link between the two is written_: a local x, y that
 * differs from it came from elsewhere. Sizes are resolved the other way, upward, as rect() asks
 * the parent's rect() until an object has no parent rect.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

// The anchored position goes with the local position the copy's Transform
// receives; written_ and adopted_ say that position is already taken over.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      settings_(other.settings_),
      anchoredPosition_(other.anchoredPosition_),
      written_(other.written_),
      adopted_(other.adopted_) {}

RectTransform* RectTransform::Of(const GameObject& go) {
  return go.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Require(GameObject& go) {
  if (RectTransform* rt = Of(go)) return *rt;
  return go.AddComponent<RectTransform>();
}

// The parent pointer is the cache key, so a reparent is noticed here. An empty reference is looked
// up again on each call, which is how a RectTransform added later to the same parent is found.
RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  if (parent != cachedParent_ || !cachedParentRect_) {
    cachedParent_ = parent;
    cachedParentRect_ = parent ? Of(parent->gameObject()) : nullptr;
  }
  return cachedParentRect_.Get();
}

// With the empty rectangle the anchors drop out: the size is just sizeDelta and the anchor
// reference is the origin.
Rect RectTransform::ParentRect() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

// The point in the parent's local space that anchoredPosition is measured from. For a parent
// spanning x -100 to 100, anchors 0.25 to 0.75 and pivot 0, x is -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  return parent.min() +
         parent.size() *
             (settings_.anchorMin + (settings_.anchorMax - settings_.anchorMin) * settings_.pivot);
}

Rect RectTransform::rect() const {
  const Vec2 size = SizeIn(ParentRect());
  return {-settings_.pivot.x * size.x, -settings_.pivot.y * size.y, size.x, size.y};
}

void RectTransform::Adopt() const {
  const Vec3& local = transform().localPosition();
  // Recomputing without a foreign move would turn a resize of the parent into a change of
  // anchoredPosition, while the rect has to keep that value and move instead.
  if (adopted_ && local.x == written_.x && local.y == written_.y) return;
  anchoredPosition_ = Vec2(local.x, local.y) - AnchorReference(ParentRect());
  written_ = Vec2(local.x, local.y);
  adopted_ = true;
}

void RectTransform::Refresh() {
  Adopt();
  const Rect parent = ParentRect();
  Transform& t = transform();
  const Vec2 want = anchoredPosition_ + AnchorReference(parent);
  const Vec2 size = SizeIn(parent);
  // measured_ stays false until the first Refresh, also in a copy, which forces one full pass down
  // the children.
  const bool reshaped = !measured_ || size != lastSize_ || settings_.pivot != lastPivot_;
  const Vec3 local = t.localPosition();
  // Writing the position also moves the Transform's version when only the
  // rectangle changed.
  if (local.x != want.x || local.y != want.y || reshaped)
    t.SetLocalPosition({want.x, want.y, local.z});
  written_ = want;
  // Read after the write above, so that the write does not later look like a change by other code.
  syncedVersion_ = t.version();
  // A mere move ends here: the children are laid out in this rect's local space, which depends on
  // its size and pivot but not on its position.
  if (!reshaped) return;
  measured_ = true;
  lastSize_ = size;
  lastPivot_ = settings_.pivot;
  // The children's anchors are relative to this rectangle.
  for (Transform* child : t.children()) {
    if (RectTransform* rt = Of(child->gameObject())) rt->Refresh();
  }
}

void RectTransform::Sync() {
  if (measured_ && transform().version() == syncedVersion_) return;
  Refresh();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  SetAnchors(v, settings_.anchorMax);
}
void RectTransform::SetAnchorMax(Vec2 v) {
  SetAnchors(settings_.anchorMin, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == settings_.anchorMin && max == settings_.anchorMax) return;
  // Must come before the new anchors are stored, because Adopt subtracts the anchor reference
  // computed from the current ones.
  Adopt();
  settings_.anchorMin = min;
  settings_.anchorMax = max;
  Refresh();
}

// anchoredPosition is kept, so the rectangle shifts. With both anchors at one point, position 0
// and width 100, going from pivot 0.5 to 0 moves the span from -50..50 to 0..100.
void RectTransform::SetPivot(Vec2 v) {
  if (v == settings_.pivot) return;
  Adopt();
  settings_.pivot = v;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (v == settings_.sizeDelta) return;
  Adopt();
  settings_.sizeDelta = v;
  Refresh();
}

Vec2 RectTransform::anchoredPosition() const {
  Adopt();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Adopt();
  // An equal value is not enough to skip: a changed version means the Transform was touched since
  // the last Refresh.
  if (v == anchoredPosition_ && transform().version() == syncedVersion_) return;
  anchoredPosition_ = v;
  Refresh();
}

Vec3 RectTransform::anchoredPosition3D() const {
  const Vec2 p = anchoredPosition();
  return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vec3& v) {
  const Vec3 local = transform().localPosition();
  if (local.z != v.z) transform().SetLocalPosition({local.x, local.y, v.z});
  SetAnchoredPosition({v.x, v.y});
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition() - settings_.sizeDelta * settings_.pivot;
}
Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + settings_.sizeDelta * (Vec2(1.0f) - settings_.pivot);
}

// Moves the lower-left corner and holds the upper-right one. With sizeDelta 100, pivot 0.5 and
// position 0, raising offsetMin from -50 to -30 gives sizeDelta 80 and position 10, so offsetMax
// stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 offset = v - offsetMin();
  if (offset == Vec2(0.0f)) return;
  settings_.sizeDelta -= offset;
  anchoredPosition_ += offset * (Vec2(1.0f) - settings_.pivot);
  Refresh();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 offset = v - offsetMax();
  if (offset == Vec2(0.0f)) return;
  settings_.sizeDelta += offset;
  anchoredPosition_ += offset * settings_.pivot;
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vec2 delta = settings_.sizeDelta;
  // Solves the size formula for sizeDelta: 150 wide in a parent 200 wide with anchors 0 to 1 gives
  // 150 - 200 = -50.
  delta[i] = size - ParentRect().size()[i] * (settings_.anchorMax[i] - settings_.anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool farEdge = edge == Edge::Top || edge == Edge::Right;
  Adopt();
  const float anchor = farEdge ? 1.0f : 0.0f;
  Vec2 min = settings_.anchorMin;
  Vec2 max = settings_.anchorMax;
  min[i] = anchor;
  max[i] = anchor;
  Vec2 delta = settings_.sizeDelta;
  delta[i] = size;
  Vec2 position = anchoredPosition_;
  // Converts the inset to a pivot position. With inset 10, size 50 and pivot 0.5, the right edge
  // gives -10 - 25 = -35, a span of -60 to -10 from that edge; the left edge gives 35.
  position[i] =
      farEdge ? -inset - size * (1.0f - settings_.pivot[i]) : inset + size * settings_.pivot[i];
  if (min == settings_.anchorMin && max == settings_.anchorMax && delta == settings_.sizeDelta &&
      position == anchoredPosition_ && transform().version() == syncedVersion_) {
    return;
  }
  settings_.anchorMin = min;
  settings_.anchorMax = max;
  settings_.sizeDelta = delta;
  anchoredPosition_ = position;
  Refresh();
}

void RectTransform::GetLocalCorners(std::array<Vec3, 4>& out) const {
  const Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0.0f};
  out[1] = {r.xMin(), r.yMax(), 0.0f};
  out[2] = {r.xMax(), r.yMax(), 0.0f};
  out[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vec3, 4>& out) const {
  GetLocalCorners(out);
  const Mat4& m = transform().localToWorldMatrix();
  for (Vec3& corner : out) corner = Vec3(m * Vec4(corner, 1.0f));
}

Quat RectTransform::localRotation() const {
  return transform().localRotation();
}
void RectTransform::SetLocalRotation(const Quat& q) {
  transform().SetLocalRotation(q);
}
Vec3 RectTransform::localScale() const {
  return transform().localScale();
}
void RectTransform::SetLocalScale(const Vec3& s) {
  transform().SetLocalScale(s);
}

int RectTransform::GetSiblingIndex() const {
  return transform().GetSiblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
  transform().SetSiblingIndex(index);
}
void RectTransform::SetAsFirstSibling() {
  transform().SetAsFirstSibling();
}
void RectTransform::SetAsLastSibling() {
  transform().SetAsLastSibling();
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
  // Takes over a pending move while the old parent still defines the anchor reference. If
  // reparenting itself changes the local x or y, the Adopt inside Refresh converts that under the
  // new parent.
  Adopt();
  transform().SetParent(parent, worldPositionStays);
  Refresh();
}

void RectTransform::OnEnable() {
  system_ = &gameObject().runtime().Service<UiSystem>();
  system_->rects().Add(this, registrySlot_);
  Refresh();
}

void RectTransform::OnDisable() {
  if (system_) system_->rects().Remove(registrySlot_);
}

RectTransform& CreateUiObject(std::string name, Transform* parent) {
  GameObject& go = parent ? parent->gameObject().scene().CreateGameObject(std::move(name), parent)
                          : Runtime::Current()->CreateGameObject(std::move(name));
  return RectTransform::Require(go);
}

}  // namespace engine
