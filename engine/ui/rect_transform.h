#pragma once
// The rectangle of a UI object, placed in the rectangle of its parent.
//
// A RectTransform sits beside the object's Transform and drives its local
// position: the pivot of the rectangle is placed at
//   parent.rect.min + parent.rect.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   + anchoredPosition
// and the rectangle's size is parent.size * (anchorMax - anchorMin) + sizeDelta.
// Rotation, scale and sibling order are the Transform's. When other code moves
// the Transform (a position tween, SetParent keeping the world pose), the
// anchored position follows on the next read. When the parent's rectangle
// changes size, children keep their anchored positions and sizes relative
// to their anchors, as in any UI layout. A change of the rectangle's size or
// pivot also moves the Transform's version, so that caches keyed on it (the
// hit test's) see it.
//
// Objects without a parent RectTransform (a root canvas, a world-space
// canvas under a plain object) lay out in an empty rectangle at the origin.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class UiSystem;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  // The layout values (fractions of the parent's rectangle for the anchors,
  // of its own for the pivot; canvas units for the size delta). The anchored
  // position is kept apart: other code moving the Transform changes it.
  struct Settings {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    bool operator==(const Settings&) const = default;
  };

  RectTransform() = default;
  // Copies the settings and the anchored position; the copy lays out in its
  // own parent.
  RectTransform(const RectTransform& other);

  // No mutable access: the setters move the Transform and the children.
  const Settings& settings() const { return settings_; }

  // The RectTransform of an object, or nullptr.
  static RectTransform* Of(const GameObject& go);
  // The RectTransform of an object, added when missing.
  static RectTransform& Require(GameObject& go);

  Vec2 anchorMin() const { return settings_.anchorMin; }
  Vec2 anchorMax() const { return settings_.anchorMax; }
  Vec2 pivot() const { return settings_.pivot; }
  Vec2 sizeDelta() const { return settings_.sizeDelta; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  // The anchored position with the Transform's local z.
  Vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vec3& v);

  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // Makes the rectangle `size` wide (or high) whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the rectangle to one edge of the parent, inset from it, with a size
  // along that axis (the anchors move to that edge).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Corners in local and world space: lower left, upper left, upper right,
  // lower right.
  void GetLocalCorners(std::array<Vec3, 4>& out) const;
  void GetWorldCorners(std::array<Vec3, 4>& out) const;

  // The Transform's rotation and scale, for UI code that thinks in rects.
  Quat localRotation() const;
  void SetLocalRotation(const Quat& q);
  Vec3 localScale() const;
  void SetLocalScale(const Vec3& s);

  // Sibling order is the Transform's: later siblings draw (and are hit) on top.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Reparents; by default the anchored position and size are kept (the
  // rectangle moves with its new parent).
  void SetParent(Transform* parent, bool worldPositionStays = false);
  // The parent's RectTransform, or nullptr.
  RectTransform* parentRect() const;

  // Brings the Transform up to date with the layout values (after the
  // parent's rectangle changed without this rect being told, e.g. after a
  // reparent). Cheap when nothing changed.
  void Sync();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;

  Rect ParentRect() const;
  Vec2 SizeIn(const Rect& parent) const {
    return parent.size() * (settings_.anchorMax - settings_.anchorMin) + settings_.sizeDelta;
  }
  Vec2 AnchorReference(const Rect& parent) const;
  // Takes over a move of the Transform made by other code.
  void Adopt() const;
  // Writes the local position from the layout values; tells the children
  // when this rectangle changed.
  void Refresh();

  Settings settings_;
  mutable Vec2 anchoredPosition_{0.0f, 0.0f};
  mutable Vec2 written_{0.0f, 0.0f};  // the local xy last written or adopted
  mutable bool adopted_ = false;

  mutable const Transform* cachedParent_ = nullptr;
  mutable Ref<RectTransform> cachedParentRect_;
  std::uint64_t syncedVersion_ = 0;
  Vec2 lastSize_{-1.0f, -1.0f};
  Vec2 lastPivot_{-1.0f, -1.0f};
  bool measured_ = false;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

// Creates an object with a RectTransform: under parent (in the parent's
// scene), or at the root of the current runtime's active scene.
RectTransform& CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
