#include "engine/input/hold_button.h"

namespace engine {

HoldButton::HoldButton(const HoldButton& other)
    : PointerWidget(other), settings_(other.settings_) {}

void HoldButton::Press() {
  if (held_) return;
  held_ = true;
  onDown.Raise();
}

void HoldButton::Release() {
  if (!held_) return;
  held_ = false;
  pointerId_ = -1;
  onUp.Raise();
}

void HoldButton::OnPointerDown(int pointerId, Vec2 /*position*/) {
  if (held_) return;
  pointerId_ = pointerId;
  Press();
}

void HoldButton::OnPointerUp(int pointerId, Vec2 /*position*/, bool /*canceled*/) {
  if (pointerId == pointerId_) Release();
}

void HoldButton::OnDisable() {
  // A button hidden under a finger would otherwise stay held for good.
  Release();
  PointerWidget::OnDisable();
}

}  // namespace engine
