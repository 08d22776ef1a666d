#pragma once
// The on-screen stick: a circle of `radius` pixels around `center`. A finger
// that goes down inside it (or inside the touch area, when one is set) drags
// the handle; the input is the handle's offset divided by the radius, at most
// 1 long. Lifting the finger returns it to zero.
//
// Values: inside the dead zone (input length below deadZone) both axes read
// 0. An axis with snapping reads -1, 0 or 1: 0 while the push is within
// 22.5 degrees of the other axis, else the sign of its component; with both
// axes snapping this gives the eight directions of a pad.
//
// The finger normally comes from the input system; a UI canvas or a test
// feeds it with BeginDrag, Drag and EndDrag instead.

#include "engine/input/pointer_widget.h"
#include "engine/input/touch.h"

namespace engine {

class OnScreenJoystick : public PointerWidget {
 public:
  struct Settings {
    Vec2 center{200.0f, 200.0f};  // screen pixels
    float radius = 100.0f;        // pixels, at least 1
    // Where a finger may land to take the stick; empty: the circle itself.
    ScreenRect touchArea;
    float deadZone = 0.0f;  // fraction of the radius, 0..1
    bool snapX = false;
    bool snapY = false;
    bool operator==(const Settings&) const = default;
  };

  OnScreenJoystick() = default;
  // Copies the settings; the copy is centred and not held.
  OnScreenJoystick(const OnScreenJoystick& other);

  // No mutable access: the setters keep each value in its range. The
  // widget's own settings are PointerWidget::settings().
  const Settings& settings() const { return settings_; }
  Vec2 center() const { return settings_.center; }
  void SetCenter(Vec2 screenPoint) { settings_.center = screenPoint; }
  float radius() const { return settings_.radius; }
  void SetRadius(float pixels);
  const ScreenRect& touchArea() const { return settings_.touchArea; }
  void SetTouchArea(const ScreenRect& area) { settings_.touchArea = area; }
  float deadZone() const { return settings_.deadZone; }
  void SetDeadZone(float fraction);
  bool snapX() const { return settings_.snapX; }
  bool snapY() const { return settings_.snapY; }
  void SetSnap(bool x, bool y) {
    settings_.snapX = x;
    settings_.snapY = y;
  }

  // Values (snapped and dead-zoned as configured).
  float Horizontal() const;
  float Vertical() const;
  Vec2 Direction() const { return {Horizontal(), Vertical()}; }
  // The handle's offset as a fraction of the radius, before snapping.
  Vec2 rawInput() const { return input_; }
  // The handle's offset from the centre in pixels, for drawing.
  Vec2 handleOffset() const { return input_ * settings_.radius; }
  bool isHeld() const { return held_; }

  // Zero input, handle centred, finger let go.
  void Reset();

  // Feeding a drag by hand (screen points).
  void BeginDrag(Vec2 screenPoint);
  void Drag(Vec2 screenPoint);
  void EndDrag();

  bool HitTest(Vec2 screenPoint) const override;
  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnPointerMove(int pointerId, Vec2 position, Vec2 delta) override;
  void OnPointerUp(int pointerId, Vec2 position, bool canceled) override;
  void OnDisable() override;

 private:
  float SnapAxis(float component) const;
  bool InDeadZone() const;

  Settings settings_;

  Vec2 input_{0.0f};
  bool held_ = false;
  int pointerId_ = -1;
};

}  // namespace engine
