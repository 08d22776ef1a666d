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
  struct Settings {
    ScreenRect area;  // screen pixels
    bool operator==(const Settings&) const = default;
  };

  HoldButton() = default;
  // Copies the settings; the copy has no subscribers and is not held.
  HoldButton(const HoldButton& other);

  // The widget's own settings are PointerWidget::settings().
  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  const ScreenRect& area() const { return settings_.area; }
  void SetArea(const ScreenRect& area) { settings_.area = area; }
  bool isHeld() const { return held_; }

  // Feeding by hand (a UI canvas or a test).
  void Press();
  void Release();

  Event<> onDown;
  Event<> onUp;

  bool HitTest(Vec2 screenPoint) const override { return settings_.area.Contains(screenPoint); }
  void OnPointerDown(int pointerId, Vec2 position) override;
  void OnPointerUp(int pointerId, Vec2 position, bool canceled) override;
  void OnDisable() override;

 private:
  Settings settings_;
  bool held_ = false;
  int pointerId_ = -1;
};

}  // namespace engine
