/*
 * Pointer input runs from UpdateDrag through SetNormalizedValue to Set: a screen point becomes a
 * local point, then a fraction of the track, then a clamped value. UpdateVisuals goes the other
 * way, writing the value's fraction into anchors or a fill amount. A press fixes offset_, which
 * the drag steps after it subtract.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      settings_(other.settings_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

int Slider::axis() const {
  const Direction d = settings_.direction;
  return d == Direction::LeftToRight || d == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  const Direction d = settings_.direction;
  return d == Direction::RightToLeft || d == Direction::TopToBottom;
}

void Slider::SetMinValue(float value) {
  settings_.minValue = value;
  Set(settings_.value, true);
  // Needed even when Set returns early: a value of 5 stays 5 when the maximum goes from 10 to 20,
  // but its fraction drops from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  settings_.maxValue = value;
  Set(settings_.value, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  settings_.wholeNumbers = value;
  Set(settings_.value, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  settings_.direction = direction;
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  // The limits may be given in either order; the clamp needs them sorted.
  const float lo = std::min(settings_.minValue, settings_.maxValue);
  const float hi = std::max(settings_.minValue, settings_.maxValue);
  // NaN would pass through comparisons unnoticed and never equal the stored value, so it becomes
  // the lower limit.
  if (std::isnan(value)) value = lo;
  value = Clamp(value, lo, hi);
  if (settings_.wholeNumbers) value = std::round(value);
  return value;
}

void Slider::Set(float value, bool notify) {
  const float clamped = ClampValue(value);
  if (clamped == settings_.value) return;
  // Stored before the event is raised: a listener reads the new value, and one that writes it back
  // stops at the equality test instead of recursing.
  settings_.value = clamped;
  UpdateVisuals();
  if (notify) onValueChanged_.Raise(settings_.value);
}

float Slider::normalizedValue() const {
  if (settings_.minValue == settings_.maxValue) return 0.0f;
  return InverseLerp(settings_.minValue, settings_.maxValue, settings_.value);
}

void Slider::SetNormalizedValue(float value) {
  SetValue(LerpUnclamped(settings_.minValue, settings_.maxValue,
                         std::isnan(value) ? 0.0f : Clamp01(value)));
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int i = axis();
  if (RectTransform* fill = fillRect_.Get()) {
    // A filled image shows the value by its fill amount, so its anchors are left alone.
    Image* image = fill->gameObject().GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else {
      Vec2 min(0.0f);
      Vec2 max(1.0f);
      // For a value at 0.3 the fill spans 0..0.3, or 0.7..1 when reversed; the other axis keeps
      // its full 0..1 stretch.
      if (reversed()) {
        min[i] = 1.0f - n;
      } else {
        max[i] = n;
      }
      fill->SetAnchors(min, max);
    }
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vec2 min(0.0f);
    Vec2 max(1.0f);
    min[i] = max[i] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(Vec2 screen, const UiCamera* camera) {
  RectTransform* area = nullptr;
  // The handle's parent comes first because the handle's anchors are fractions of that same rect,
  // so pointer and handle agree on the scale.
  if (RectTransform* handle = handleRect_.Get()) area = handle->parentRect();
  if (!area) {
    if (RectTransform* fill = fillRect_.Get()) area = fill->parentRect();
  }
  if (!area) area = &rectTransform();
  const Rect r = area->rect();
  const int i = axis();
  // Written as a negation so that a NaN size is turned away along with zero and negative ones.
  if (!(r.size()[i] > 0.0f)) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, camera, local))
    return;
  local -= r.position();
  // A point 50 along a track of 200 gives 0.25, which a reversed slider turns into 0.75.
  const float v = Clamp01((local - offset_)[i] / r.size()[i]);
  SetNormalizedValue(reversed() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!AcceptsInput()) return;
  // Called after the input test, so a slider that takes no input is neither selected nor marked as
  // pressed.
  Selectable::OnPointerDown(eventData);
  offset_ = Vec2(0.0f);
  const Vec2 screen = eventData.pointerPressRaycast.screenPosition;
  const UiCamera* camera = eventData.pressEventCamera();
  RectTransform* handle = handleRect_.Get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, screen, camera)) {
    // Grabbing the handle keeps it where it was grabbed.
    Vec2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, screen, camera, local)) {
      // Without this, grabbing the handle 8 units from its origin would shift it by 8 units on the
      // first drag step.
      offset_ = local;
    }
  } else {
    UpdateDrag(eventData.position, camera);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!AcceptsInput()) return;
  UpdateDrag(eventData.position, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
  // Written directly, not through Set, so enabling raises no event.
  settings_.value = ClampValue(settings_.value);
  UpdateVisuals();
}

}  // namespace engine
