/*
 * Animates the scale of one target between two values in answer to pointer events. Every change of
 * goal goes through ScaleTo, which kills the running tween first, so at most one of its tweens
 * drives the target at a time.
 */
#include "frame/rate/button_scale.h"

#include <cmath>

#include "engine/tween/transform_tweens.h"

namespace frame {

void ButtonScale::Awake() {
  target_ = _tfTarget ? _tfTarget : engine::Ref<engine::GameObject>(&gameObject());
  if (engine::GameObject* t = target_.Get())
    t->transform().SetLocalScale(engine::Vec3(_scaleValue.x));
}

void ButtonScale::OnDestroy() {
  tween_.Kill();
}

void ButtonScale::ScaleTo(float goal) {
  engine::GameObject* go = target_.Get();
  if (!go) return;
  engine::Transform& t = go->transform();
  tween_.Kill();
  // The time follows the distance left: from 1.0 to 1.1 at speed 1 takes 0.1 s, from 1.05 half
  // that. A speed of zero or less gives a duration of zero.
  const float seconds = _scaleSpeed > 0.0f ? std::abs(goal - t.localScale().x) / _scaleSpeed : 0.0f;
  tween_ = engine::tween::Scale(t, goal, seconds).SetUpdate(true);
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
  pressed_ = true;
  ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp(engine::PointerEventData&) {
  pressed_ = false;
  ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerEnter(engine::PointerEventData&) {
  // A pointer that comes back while the press still holds grows the target again; plain hovering
  // does nothing.
  if (pressed_) ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerExit(engine::PointerEventData&) {
  if (pressed_) ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerClick(engine::PointerEventData&) {}

}  // namespace frame
