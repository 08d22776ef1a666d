/*
 * Measures and places the children of stacking and grid layouts. Both kinds take their children
 * from LayoutChildren, work out positions inside the padded rectangle and write them through
 * SetChildAlongAxis, one axis at a time. Axis 0 runs from the left edge and axis 1 from the top
 * edge, so larger vertical positions lie further down. While enabled, a group is registered with
 * the UiSystem's layouts; PreferredSize only measures and moves nothing.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The share of the free space that goes before the content on the given axis.
float Align(TextAnchor anchor, int axis) {
  return axis == 0 ? HorizontalFraction(anchor) : VerticalFraction(anchor);
}

}  // namespace

void LayoutGroup::Awake() {
  RectTransform::Require(gameObject());
}

void LayoutGroup::OnEnable() {
  system_ = &gameObject().runtime().Service<UiSystem>();
  system_->layouts().Add(this, registrySlot_);
}

void LayoutGroup::OnDisable() {
  if (system_) system_->layouts().Remove(registrySlot_);
}

RectTransform& LayoutGroup::rectTransform() const {
  return RectTransform::Require(gameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    // Tests the child's own switch, not its parents', so a group under an inactive parent can
    // still be measured and laid out.
    if (!child->gameObject().activeSelf()) continue;
    if (RectTransform* rt = RectTransform::Of(child->gameObject())) children.push_back(rt);
  }
  return children;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const std::vector<RectTransform*> children = LayoutChildren();
  float along = 0.0f;
  float across = 0.0f;
  for (const RectTransform* child : children) {
    const Vec2 size = child->rect().size();
    along += size[main];
    across = std::max(across, size[cross]);
  }
  // Gaps lie only between children: heights 20, 30 and 10 with spacing 5 and 8 of vertical padding
  // give 60 + 10 + 8 = 78.
  if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
  const Vec2 pad(padding().horizontal(), padding().vertical());
  Vec2 result;
  result[main] = along + pad[main];
  result[cross] = across + pad[cross];
  return result;
}

// Reads all the sizes along the stack first, turns the leftover space into either wider slots or
// one offset, then walks the children placing each on both axes.
void HorizontalOrVerticalLayoutGroup::SetLayoutPositions() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Rect r = rectTransform().rect();
  const Vec2 inner(r.width - padding().horizontal(), r.height - padding().vertical());
  const Vec2 start(padding().left, padding().top);
  const TextAnchor anchor = childAlignment();
  const float n = static_cast<float>(children.size());

  std::vector<float> sizes;
  sizes.reserve(children.size());
  float total = spacing_ * (n - 1.0f);
  for (const RectTransform* child : children) {
    sizes.push_back(child->rect().size()[main]);
    total += sizes.back();
  }
  float extra = 0.0f;
  float offset = 0.0f;
  // With 100 inside, children of 20 and 30 and spacing 10, total is 60 and extra is 20: the slots
  // are 40 and 50, and the second starts at 50. Controlled children then fill the 100 exactly, so
  // laying out again leaves them unchanged.
  if (forceExpand_[main] && total < inner[main]) {
    extra = (inner[main] - total) / n;
  } else {
    // Also taken when the children don't fit; the difference is then negative, and any alignment
    // fraction above 0 moves the stack out past the starting edge.
    offset = (inner[main] - total) * Align(anchor, main);
  }
  float pos = start[main] + offset;
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const float slot = sizes[i] + extra;
    const float size = controlSize_[main] ? slot : sizes[i];
    // The alignment term matters only when the slot is wider than the child, that is, expanded
    // without size control.
    SetChildAlongAxis(child, main, pos + (slot - size) * Align(anchor, main), size);
    float crossSize = child.rect().size()[cross];
    // Control alone keeps the child's own cross size; filling the width or height takes both
    // flags.
    if (controlSize_[cross] && forceExpand_[cross]) crossSize = inner[cross];
    SetChildAlongAxis(child, cross,
                      start[cross] + (inner[cross] - crossSize) * Align(anchor, cross), crossSize);
    pos += slot + spacing_;
  }
}

void GridLayoutGroup::CellCounts(int childCount, int& columns, int& rows) const {
  // An empty group counts as one child, which keeps both results at least 1.
  const int n = std::max(childCount, 1);
  const Rect r = rectTransform().rect();
  auto fit = [](float space, float cell, float gap) {
    if (!(cell + gap > 0.0f)) return 1;
    // Solves count * cell + (count - 1) * gap <= space: 320 wide with cells of 100 and gaps of 10
    // gives 330 / 110 = 3. The small addition keeps an exact fit from rounding down to one cell
    // fewer.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  // Rounds up, so a part-filled last line counts: 7 children in 3 columns take 9 / 3 = 3 rows.
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraintCount_;
      rows = ceilDiv(n, columns);
      return;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      columns = ceilDiv(n, rows);
      return;
    case Constraint::Flexible:
      if (startAxis_ == Axis::Horizontal) {
        columns = fit(r.width - padding().horizontal(), cellSize_.x, spacing_.x);
        rows = ceilDiv(n, columns);
      } else {
        rows = fit(r.height - padding().vertical(), cellSize_.y, spacing_.y);
        columns = ceilDiv(n, rows);
      }
      return;
  }
}

Vec2 GridLayoutGroup::PreferredSize() const {
  const int n = static_cast<int>(LayoutChildren().size());
  int columns = 1;
  int rows = 1;
  CellCounts(n, columns, rows);
  // CellCounts never returns 0, so the empty grid is handled here and comes out as padding alone.
  if (n == 0) columns = rows = 0;
  auto extent = [](int count, float cell, float gap) {
    return count <= 0 ? 0.0f
                      : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
  };
  return {padding().horizontal() + extent(columns, cellSize_.x, spacing_.x),
          padding().vertical() + extent(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::SetLayoutPositions() {
  const std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  const int n = static_cast<int>(children.size());
  int columns = 1;
  int rows = 1;
  CellCounts(n, columns, rows);
  const bool horizontal = startAxis_ == Axis::Horizontal;
  const int perLine = std::max(1, horizontal ? columns : rows);
  const int lines = (n + perLine - 1) / perLine;
  // Only the lines and cells in use are aligned. Two children in a row with room for five are
  // centred as two columns; four children filling a fixed three-column grid by columns take two
  // rows and so use just two columns.
  const int usedColumns = horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
  const int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);

  const Rect r = rectTransform().rect();
  const Vec2 required(
      static_cast<float>(usedColumns) * cellSize_.x +
          static_cast<float>(usedColumns - 1) * spacing_.x,
      static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y);
  const Vec2 inner(r.width - padding().horizontal(), r.height - padding().vertical());
  const Vec2 start(padding().left + (inner.x - required.x) * HorizontalFraction(childAlignment()),
                   padding().top + (inner.y - required.y) * VerticalFraction(childAlignment()));
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int x = horizontal ? i % perLine : i / perLine;
    int y = horizontal ? i / perLine : i % perLine;
    // Mirrors within the columns in use: with three of them, the first child moves from column 0
    // to 2. The fill order stays the same, only its direction turns.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    RectTransform& child = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                      cellSize_.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                      cellSize_.y);
  }
}

}  // namespace engine
