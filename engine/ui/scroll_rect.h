#pragma once
// A scroll view: dragging moves the content rect inside the viewport (its
// own rect when no viewport is set), horizontally and/or vertically. Clamped
// movement keeps the content covering the viewport (content smaller than the
// viewport stays where its pivot puts it); unrestricted movement does not.
// The normalised position is 0 at the left and bottom, 1 at the right and
// top. There is no inertia or elastic overshoot: the content stops where the
// drag leaves it. The content is clipped to the viewport: its parts outside
// the viewport take no taps (and a renderer does not draw them).

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  struct Settings {
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool operator==(const Settings&) const = default;
  };

  ScrollRect() = default;
  // Copies the settings and the (unremapped) content and viewport
  // references; listeners are not copied.
  ScrollRect(const ScrollRect& other);

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  bool horizontal() const { return settings_.horizontal; }
  void SetHorizontal(bool value) { settings_.horizontal = value; }
  bool vertical() const { return settings_.vertical; }
  void SetVertical(bool value) { settings_.vertical = value; }
  MovementType movementType() const { return settings_.movementType; }
  void SetMovementType(MovementType type) { settings_.movementType = type; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 value);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  // Raised with the normalised position whenever the content moves.
  Event<Vec2>& onValueChanged() { return onValueChanged_; }
  bool isDragging() const { return dragging_; }

  // False when go is part of the content of an enabled scroll view above
  // it and the screen point lies outside that view's viewport.
  static bool InsideViewports(const GameObject& go, Vec2 screen);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void Awake() override;
  void OnDisable() override { dragging_ = false; }

 private:
  RectTransform& ViewRect() const;
  // The content's bounds in the viewport's space, widened to the viewport
  // where the content is smaller (as placed by its pivot).
  Rect ContentBounds() const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);
  // Moves the content by an offset in viewport space.
  void MoveContent(Vec2 offset);
  Vec2 ClampOffset() const;

  Settings settings_;
  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool dragging_ = false;
  Vec2 pointerStart_{0.0f};
  Vec3 contentStart_{0.0f};
  Event<Vec2> onValueChanged_;
};

}  // namespace engine
