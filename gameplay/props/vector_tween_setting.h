#pragma once
// A designer's vector tween (a local position, or local Euler angles in
// degrees) as the tween players and sequence players of the level props
// store it: start and end values, whether to start from the current value,
// duration, easing, cycles, cycle mode and delay.

#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}  // namespace engine

namespace gameplay {

struct VectorTweenSetting {
  engine::Vec3 from{0.0f};
  engine::Vec3 to{0.0f};
  // true: from the value the transform has when the tween starts (after its
  // delay); false: from `from`.
  bool startFromCurrent = true;
  float duration = 1.0f;  // s, one cycle
  engine::Ease ease = engine::kDefaultEase;
  int loops = 1;  // cycles; -1 endless (one cycle inside a sequence)
  engine::LoopType loopType = engine::LoopType::Restart;
  float delay = 0.0f;  // s before it starts
  bool operator==(const VectorTweenSetting&) const = default;
};

// A tween of t's local position with the setting.
engine::Tween LocalPositionTween(engine::Transform& t, const VectorTweenSetting& setting);
// A tween of t's local rotation through the Euler angles of the setting,
// interpolated as given (0 to 360 turns once). From the current rotation,
// each start angle is the one nearest its end angle, so that no axis turns
// the long way round.
engine::Tween LocalRotationTween(engine::Transform& t, const VectorTweenSetting& setting);

}  // namespace gameplay
