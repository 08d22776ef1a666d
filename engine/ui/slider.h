#pragma once
// A value between minValue and maxValue, set by pressing or dragging along
// the slider (at once, no drag threshold) while it is interactable. The
// fill rect stretches to the value (or, when it carries a filled Image, its
// fill amount follows the value); the handle rect moves along the handle's
// parent. Whole-number sliders round the value.

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;
class UiCamera;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  struct Settings {
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    bool operator==(const Settings&) const = default;
  };

  Slider() = default;
  // Copies the settings and the (unremapped) fill and handle references;
  // listeners are not copied.
  Slider(const Slider& other);

  // No mutable access: the setters keep the value in range and the visuals
  // up to date.
  const Settings& settings() const { return settings_; }
  float minValue() const { return settings_.minValue; }
  float maxValue() const { return settings_.maxValue; }
  // The value is clamped into a changed range (notifying when it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool wholeNumbers() const { return settings_.wholeNumbers; }
  void SetWholeNumbers(bool value);
  Direction direction() const { return settings_.direction; }
  void SetDirection(Direction direction);

  float value() const { return settings_.value; }
  // Clamped (and rounded for whole numbers); raises onValueChanged when the
  // value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  void SetNormalizedValue(float value);
  Event<float>& onValueChanged() { return onValueChanged_; }

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(Vec2 screen, const UiCamera* camera);
  int axis() const;
  bool reversed() const;

  Settings settings_;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Vec2 offset_{0.0f};
  Event<float> onValueChanged_;
};

}  // namespace engine
