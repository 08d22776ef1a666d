#pragma once
// A screen area that turns finger drags into a movement per frame (camera
// look). A drag begins with the first movement of a finger that went down
// inside the area; each frame it moved, OnDrag gets that frame's movement
// in pixels; lifting the finger (or switching the area off) ends it.
// The hooks run during the input sample, before any Update of the frame.

#include "engine/input/pointer_widget.h"
#include "engine/input/touch.h"

namespace engine {

class DragArea : public PointerWidget {
 public:
  struct Settings {
    ScreenRect area;  // screen pixels
    bool operator==(const Settings&) const = default;
  };

  DragArea() = default;
  // Copies the settings; the copy is not dragging.
  DragArea(const DragArea& other) : PointerWidget(other), settings_(other.settings_) {}

  // The widget's own settings are PointerWidget::settings().
  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  const ScreenRect& area() const { return settings_.area; }
  void SetArea(const ScreenRect& area) { settings_.area = area; }
  bool isDragging() const { return dragging_; }
  // Movement of the dragging finger this frame (zero when still).
  Vec2 frameDelta() const { return frameDelta_; }

  // Subclass hooks.
  virtual void OnBeginDrag() {}
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnEndDrag() {}

  // Feeding by hand (a UI canvas or a test): one call per frame's movement.
  void FeedDrag(Vec2 delta);
  void FeedEndDrag();

  bool HitTest(Vec2 screenPoint) const override { return settings_.area.Contains(screenPoint); }
  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnPointerMove(int pointerId, Vec2 position, Vec2 delta) override;
  void OnPointerUp(int pointerId, Vec2 position, bool canceled) override;
  void OnSampleBegin() override;
  void OnSampleEnd() override;
  void OnDisable() override;

 private:
  Settings settings_;
  bool dragging_ = false;
  bool lifted_ = false;
  int pointerId_ = -1;
  Vec2 frameDelta_{0.0f};
};

}  // namespace engine
