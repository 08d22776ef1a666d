/*
 * Stores no scroll value: the position is worked out on demand from where the content's corners
 * lie in the viewport's space, and scrolling moves the content's transform in world space. A drag
 * records the pointer and the content position when it begins; each step places the content from
 * those two and then adds the clamp offset. Setting a normalised position goes through MoveContent
 * instead, which applies no clamp.
 */
#include "engine/ui/scroll_rect.h"

#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

// The drag fields keep their defaults, so a copy made during a drag is not dragging.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      settings_(other.settings_),
      content_(other.content_),
      viewport_(other.viewport_) {}

void ScrollRect::Awake() {
  RectTransform::Require(gameObject());
}

bool ScrollRect::InsideViewports(const GameObject& go, Vec2 screen) {
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
    const ScrollRect* scroll = t->gameObject().GetComponent<ScrollRect>();
    if (!scroll || !scroll->isActiveAndEnabled()) continue;
    const RectTransform* content = scroll->content_.Get();
    // An object under the scroll view but outside its content is not clipped by it. The walk goes
    // on to the outer scroll views, so nested content must pass the test of each one.
    if (!content || !go.transform().IsChildOf(content->transform())) continue;
    const RectTransform& view = scroll->ViewRect();
    if (!RectTransformUtility::RectangleContainsScreenPoint(
            view, screen, RectTransformUtility::CameraFor(view))) {
      return false;
    }
  }
  return true;
}

RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport_.Get()) return *view;
  return RectTransform::Require(gameObject());
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  if (!content) return {};
  const RectTransform& view = ViewRect();
  std::array<Vec3, 4> corners;
  content->GetWorldCorners(corners);
  // The bounds start inverted so that the first corner sets both. All four corners are compared
  // because a rotated content can have its extremes at different ones.
  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  for (const Vec3& corner : corners) {
    const Vec3 p = view.transform().InverseTransformPoint(corner);
    min = glm::min(min, Vec2(p.x, p.y));
    max = glm::max(max, Vec2(p.x, p.y));
  }
  const Vec2 viewSize = view.rect().size();
  Vec2 size = max - min;
  Vec2 centre = (min + max) * 0.5f;
  // Widens smaller content so that the edge its pivot favours stays put. With a view 100 wide and
  // content at 0..40 with pivot 0, the excess is 60, the centre moves from 20 to 50 and the bounds
  // become 0..100; with pivot 1 they become -60..40.
  for (int i = 0; i < 2; ++i) {
    const float excess = viewSize[i] - size[i];
    if (excess > 0.0f) {
      centre[i] -= excess * (content->pivot()[i] - 0.5f);
      size[i] = viewSize[i];
    }
  }
  return Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!content_) return 0.0f;
  const Rect content = ContentBounds();
  const Rect view = ViewRect().rect();
  const float hidden = content.size()[axis] - view.size()[axis];
  // Nothing is hidden, so there is no length to divide by; the answer is just which side of the
  // view's minimum the content starts on.
  if (hidden <= 0.0f) return view.min()[axis] > content.min()[axis] ? 1.0f : 0.0f;
  return (view.min()[axis] - content.min()[axis]) / hidden;
}

Vec2 ScrollRect::normalizedPosition() const {
  return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
  // Each axis measures and moves separately, so one call can raise onValueChanged twice, the first
  // time with the y axis still at its old position.
  SetNormalizedPosition(0, value.x);
  SetNormalizedPosition(1, value.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content_ || std::isnan(value)) return;
  const Rect content = ContentBounds();
  const Rect view = ViewRect().rect();
  const float hidden = content.size()[axis] - view.size()[axis];
  // The inverse of NormalizedPosition: for a view at 0..100 and content 300 long, 0.25 gives a
  // minimum of 0 - 0.25 * 200 = -50.
  const float wantedMin = view.min()[axis] - value * hidden;
  Vec2 offset(0.0f);
  offset[axis] = wantedMin - content.min()[axis];
  if (std::abs(offset[axis]) > 0.001f) MoveContent(offset);
}

void ScrollRect::MoveContent(Vec2 offset) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Transform& t = content->transform();
  t.SetPosition(t.position() + ViewRect().transform().TransformVector({offset, 0.0f}));
  onValueChanged_.Raise(normalizedPosition());
}

Vec2 ScrollRect::ClampOffset() const {
  Vec2 offset(0.0f);
  if (settings_.movementType == MovementType::Unrestricted || !content_) return offset;
  const Rect content = ContentBounds();
  const Rect view = ViewRect().rect();
  // At most one side can show a gap, since ContentBounds is never smaller than the view beyond
  // rounding. With a view at 0..100 and content at 20..320, minOffset is -20, which brings the
  // content back to 0..300.
  for (int i = 0; i < 2; ++i) {
    if ((i == 0 && !settings_.horizontal) || (i == 1 && !settings_.vertical)) continue;
    const float minOffset = view.min()[i] - content.min()[i];
    const float maxOffset = view.max()[i] - content.max()[i];
    if (minOffset < -0.001f) {
      offset[i] = minOffset;
    } else if (maxOffset > 0.001f) {
      offset[i] = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* content = content_.Get();
  if (!isActiveAndEnabled() || !content) return;
  RectTransform& view = ViewRect();
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          view, eventData.position, RectTransformUtility::CameraFor(view), pointerStart_)) {
    return;
  }
  contentStart_ = content->transform().position();
  // Set only after the pointer was mapped into the viewport; OnDrag does nothing without it.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  RectTransform& view = ViewRect();
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
          view, eventData.position, RectTransformUtility::CameraFor(view), local)) {
    return;
  }
  Vec2 offset = local - pointerStart_;
  if (!settings_.horizontal) offset.x = 0.0f;
  if (!settings_.vertical) offset.y = 0.0f;
  Transform& t = content->transform();
  const Vec3 before = t.position();
  // Placed from the start of the drag, not from the last step, so clamping does not add up: a
  // pointer pulled 30 units past the edge must come back those 30 before the content moves again.
  t.SetPosition(contentStart_ + view.transform().TransformVector({offset, 0.0f}));
  const Vec2 clamp = ClampOffset();
  if (clamp != Vec2(0.0f)) {
    t.SetPosition(t.position() + view.transform().TransformVector({clamp, 0.0f}));
  }
  // Tested after clamping, so a step that ends where it began raises no event.
  if (t.position() != before) onValueChanged_.Raise(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
  dragging_ = false;
}

}  // namespace engine
