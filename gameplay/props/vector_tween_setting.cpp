/*
 * Turns a VectorTweenSetting into a tween of a transform's local position or local Euler angles.
 * Both functions pass a getter for the start value and a setter for each step, then send the tween
 * through Configure for target, easing, cycles and delay.
 */
#include "gameplay/props/vector_tween_setting.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace gameplay {

using engine::Tween;
using engine::Vec3;

namespace {

Tween Configure(Tween t, engine::Transform& target, const VectorTweenSetting& setting) {
  return t.SetTarget(target)
      .SetEase(setting.ease)
      .SetLoops(setting.loops, setting.loopType)
      .SetDelay(setting.delay);
}

// The angle equal to `angle` (mod 360) that lies within 180 of `toward`.
float NearestAngle(float angle, float toward) {
  // std::remainder gives a difference from -180 to 180. With angle 350 and toward 10, the
  // difference 340 becomes -20 and the result is -10, so the tween turns 20 degrees instead of
  // 340.
  return toward + std::remainder(angle - toward, 360.0f);
}

}  // namespace

Tween LocalPositionTween(engine::Transform& t, const VectorTweenSetting& setting) {
  engine::Transform* p = &t;
  // The start values are copied into the getter, which runs when the tween starts and so must not
  // depend on the caller's setting still being there.
  const bool fromCurrent = setting.startFromCurrent;
  const Vec3 from = setting.from;
  return Configure(
      engine::tween::To<Vec3>(
          [p, fromCurrent, from] { return fromCurrent ? p->localPosition() : from; },
          [p](const Vec3& v) { p->SetLocalPosition(v); }, setting.to, setting.duration),
      t, setting);
}

Tween LocalRotationTween(engine::Transform& t, const VectorTweenSetting& setting) {
  engine::Transform* p = &t;
  const bool fromCurrent = setting.startFromCurrent;
  const Vec3 from = setting.from;
  const Vec3 to = setting.to;
  return Configure(engine::tween::To<Vec3>(
                       [p, fromCurrent, from, to] {
                         // An explicit start is used unchanged, which keeps full turns such as 0
                         // to 360.
                         if (!fromCurrent) return from;
                         const Vec3 current = engine::EulerAngles(p->localRotation());
                         return Vec3(NearestAngle(current.x, to.x), NearestAngle(current.y, to.y),
                                     NearestAngle(current.z, to.z));
                       },
                       [p](const Vec3& euler) { p->SetLocalRotation(engine::Euler(euler)); }, to,
                       setting.duration),
                   t, setting);
}

}  // namespace gameplay
