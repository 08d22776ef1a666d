#pragma once
// An on-screen button that reports being pressed and released (crouch,
// jetpack): onDown when a finger goes down on it, onUp when that finger is
// lifted or the button is switched off while held.

#include "engine/core/event.h"
#include "engine/input/pointer_widget.h"
#include "engine/input/touch.h"

namespace engine {

class HoldButton : public PointerWidget {
 public:
  HoldButton() = default;
  // Copies the settings; the copy has no subscribers and is not held.
  HoldButton(const HoldButton& other);

  const ScreenRect& area() const { return area_; }
  void SetArea(const ScreenRect& area) { area_ = area; }
  bool isHeld() const { return held_; }

  // Feeding by hand (a UI canvas or a test).
  void Press();
  void Release();

  Event<> onDown;
  Event<> onUp;

  bool HitTest(Vec2 screenPoint) const override { return area_.Contains(screenPoint); }
  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnPointerUp(int pointerId, Vec2 position, bool canceled) override;
  void OnDisable() override;

 private:
  ScreenRect area_;
  bool held_ = false;
  int pointerId_ = -1;
};

}  // namespace engine
