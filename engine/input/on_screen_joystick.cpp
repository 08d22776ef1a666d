#include "engine/input/on_screen_joystick.h"

#include <cmath>

namespace engine {
namespace {

// sin(22.5 degrees): the half-width of each of the eight pad sectors.
constexpr float kSnapSector = 0.38268343f;

}  // namespace

OnScreenJoystick::OnScreenJoystick(const OnScreenJoystick& other)
    : PointerWidget(other),
      center_(other.center_),
      radius_(other.radius_),
      touchArea_(other.touchArea_),
      deadZone_(other.deadZone_),
      snapX_(other.snapX_),
      snapY_(other.snapY_) {}

void OnScreenJoystick::SetRadius(float pixels) {
  radius_ = pixels > 1.0f ? pixels : 1.0f;
}

void OnScreenJoystick::SetDeadZone(float fraction) {
  deadZone_ = Clamp01(fraction);
}

bool OnScreenJoystick::InDeadZone() const {
  const float length = glm::length(input_);
  return length == 0.0f || length < deadZone_;
}

float OnScreenJoystick::SnapAxis(float component) const {
  const float length = glm::length(input_);
  if (std::fabs(component) <= length * kSnapSector) return 0.0f;
  return Sign(component);
}

float OnScreenJoystick::Horizontal() const {
  if (InDeadZone()) return 0.0f;
  return snapX_ ? SnapAxis(input_.x) : input_.x;
}

float OnScreenJoystick::Vertical() const {
  if (InDeadZone()) return 0.0f;
  return snapY_ ? SnapAxis(input_.y) : input_.y;
}

void OnScreenJoystick::Reset() {
  input_ = Vec2(0.0f);
  held_ = false;
  pointerId_ = -1;
}

void OnScreenJoystick::BeginDrag(Vec2 screenPoint) {
  held_ = true;
  Drag(screenPoint);
}

void OnScreenJoystick::Drag(Vec2 screenPoint) {
  if (!held_) return;
  input_ = ClampMagnitude((screenPoint - center_) / radius_, 1.0f);
}

void OnScreenJoystick::EndDrag() {
  Reset();
}

bool OnScreenJoystick::HitTest(Vec2 screenPoint) const {
  if (touchArea_.size.x > 0.0f && touchArea_.size.y > 0.0f) {
    return touchArea_.Contains(screenPoint);
  }
  return SqrMagnitude(screenPoint - center_) <= radius_ * radius_;
}

void OnScreenJoystick::OnPointerDown(int pointerId, Vec2 position) {
  if (held_) return;  // one finger at a time
  pointerId_ = pointerId;
  BeginDrag(position);
}

void OnScreenJoystick::OnPointerMove(int pointerId, Vec2 position, Vec2 /*delta*/) {
  if (pointerId == pointerId_) Drag(position);
}

void OnScreenJoystick::OnPointerUp(int pointerId, Vec2 /*position*/, bool /*canceled*/) {
  if (pointerId == pointerId_) EndDrag();
}

void OnScreenJoystick::OnDisable() {
  Reset();
  PointerWidget::OnDisable();
}

}  // namespace engine
