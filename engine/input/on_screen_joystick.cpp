/*
 * Turns one finger's position into a stick value. BeginDrag marks the stick as held, and Drag
 * stores the offset from the centre in input_, as a fraction of the radius. The pointer callbacks
 * feed the same three drag methods after checking the finger's id. Horizontal and Vertical work
 * out dead zone and snapping from input_ on every read, so a settings change shows at once.
 */
#include "engine/input/on_screen_joystick.h"

#include <cmath>

namespace engine {
namespace {

// sin(22.5 degrees): the half-width of each of the eight pad sectors.
constexpr float kSnapSector = 0.38268343f;

}  // namespace

OnScreenJoystick::OnScreenJoystick(const OnScreenJoystick& other)
    : PointerWidget(other), settings_(other.settings_) {}

void OnScreenJoystick::SetRadius(float pixels) {
  settings_.radius = pixels > 1.0f ? pixels : 1.0f;
}

void OnScreenJoystick::SetDeadZone(float fraction) {
  settings_.deadZone = Clamp01(fraction);
}

bool OnScreenJoystick::InDeadZone() const {
  const float length = glm::length(input_);
  // The zero test is needed because a dead zone of 0 would let a centred stick through the strict
  // comparison.
  return length == 0.0f || length < settings_.deadZone;
}

float OnScreenJoystick::SnapAxis(float component) const {
  const float length = glm::length(input_);
  // For input (0.3, 0.9) the length is about 0.95 and the limit 0.36, so x reads 0 and y reads 1.
  if (std::fabs(component) <= length * kSnapSector) return 0.0f;
  return Sign(component);
}

float OnScreenJoystick::Horizontal() const {
  if (InDeadZone()) return 0.0f;
  return settings_.snapX ? SnapAxis(input_.x) : input_.x;
}

float OnScreenJoystick::Vertical() const {
  if (InDeadZone()) return 0.0f;
  return settings_.snapY ? SnapAxis(input_.y) : input_.y;
}

void OnScreenJoystick::Reset() {
  input_ = Vec2(0.0f);
  held_ = false;
  pointerId_ = -1;
}

void OnScreenJoystick::BeginDrag(Vec2 screenPoint) {
  // Must be set before Drag, which ignores points while the stick is not held.
  held_ = true;
  Drag(screenPoint);
}

void OnScreenJoystick::Drag(Vec2 screenPoint) {
  if (!held_) return;
  // SetRadius keeps the radius at 1 or more, so its values never divide by zero here.
  input_ = ClampMagnitude((screenPoint - settings_.center) / settings_.radius, 1.0f);
}

void OnScreenJoystick::EndDrag() {
  Reset();
}

bool OnScreenJoystick::HitTest(Vec2 screenPoint) const {
  if (settings_.touchArea.size.x > 0.0f && settings_.touchArea.size.y > 0.0f) {
    return settings_.touchArea.Contains(screenPoint);
  }
  return SqrMagnitude(screenPoint - settings_.center) <= settings_.radius * settings_.radius;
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
