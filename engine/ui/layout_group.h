#pragma once
// Layout groups place the active children of their object (those with a
// RectTransform) inside the object's rectangle less the padding. They drive
// the children's anchors (pinned to the top left), positions and, where
// they control them, sizes. Layouts run in the canvas update after
// LateUpdate; Rebuild() lays out at once.
//
// Vertical and horizontal groups stack the children with spacing between
// them, each at its own size unless the group controls the size on that
// axis. forceExpand on the stacking axis shares the free space out between
// the children's slots (grown children when the size is controlled, else
// children placed in wider slots); across the stack it makes controlled
// children fill the width (or height). childAlignment places the stack, and
// each child across it, in the free space.
//
// The grid gives every child the cell size and fills rows (or columns) from
// the start corner, as many per row as fit or as the constraint says.

#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_system.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Component, public UiLayoutController {
 public:
  struct Settings {
    RectOffset padding;  // canvas units
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool operator==(const Settings&) const = default;
  };

  LayoutGroup() = default;
  // Copies the settings; the copy registers with the UI on its own.
  LayoutGroup(const LayoutGroup& other) : Component(other), settings_(other.settings_) {}

  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  const RectOffset& padding() const { return settings_.padding; }
  void SetPadding(const RectOffset& padding) { settings_.padding = padding; }
  TextAnchor childAlignment() const { return settings_.childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { settings_.childAlignment = alignment; }

  // The size that holds the children as they are now, padding included.
  virtual Vec2 PreferredSize() const = 0;
  // Lays the children out now.
  void Rebuild() { SetLayoutPositions(); }

  Transform& LayoutTransform() override { return transform(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The active children that have a RectTransform, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  RectTransform& rectTransform() const;
  // Pins the child to the left (axis 0) or top (axis 1) edge at pos with
  // the given size along that axis.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

 private:
  Settings settings_;
  UiSystem* system_ = nullptr;
  int registrySlot_ = -1;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  bool childControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool value) { controlSize_[0] = value; }
  bool childControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool value) { controlSize_[1] = value; }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool value) { forceExpand_[0] = value; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool value) { forceExpand_[1] = value; }

  Vec2 PreferredSize() const override;
  void SetLayoutPositions() override;

 private:
  bool vertical_;
  float spacing_ = 0.0f;
  bool controlSize_[2] = {false, false};
  bool forceExpand_[2] = {false, false};
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup&) = default;

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { startCorner_ = corner; }
  // Horizontal fills rows first, Vertical columns first.
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { startAxis_ = axis; }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { constraint_ = constraint; }
  int constraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

  Vec2 PreferredSize() const override;
  void SetLayoutPositions() override;

 private:
  // Columns and rows the children take with the current size.
  void CellCounts(int childCount, int& columns, int& rows) const;

  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{0.0f, 0.0f};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
