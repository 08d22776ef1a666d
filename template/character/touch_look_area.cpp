/*
 * Turns finger drags into camera axis values through two buffers. OnDrag overwrites the pending
 * one, and Update moves it into the one GetAxis reads and clears it, so a finger held still reads
 * zero.
 */
#include "template/character/touch_look_area.h"

#include "engine/input/input.h"

namespace tmpl {

void TouchLookArea::Awake() {
  providerHandle_ = engine::CameraAxisInput::Install(*this);
}

void TouchLookArea::Update() {
  if (!dragging_) return;
  current_ = pending_;
  pending_ = engine::Vec2(0.0f);
}

float TouchLookArea::GetAxis(std::string_view axisName) const {
  if (axisName == kLookAxisX) return current_.x;
  if (axisName == kLookAxisY) return current_.y;
  return engine::Input::GetAxisRaw(axisName);
}

void TouchLookArea::OnDrag(engine::Vec2 delta) {
  pending_ = {delta.x * m_sensitivity, LockedY ? 0.0f : delta.y * m_sensitivity};
}

void TouchLookArea::OnEndDrag() {
  dragging_ = false;
  current_ = engine::Vec2(0.0f);
}

}  // namespace tmpl
