#pragma once
// How a 3D source fades with its distance to the listener: full volume up to
// minDistance, then inverse distance (minDistance / distance), and no quieter
// beyond maxDistance. A source's spatial blend mixes this gain with 1:
// 0 is a 2D source (the same everywhere), 1 a fully 3D one.
//
//   AudioRolloff rolloff;            // 1 m .. 50 m
//   rolloff.Gain(4.0f);              // 0.25
//   rolloff.Gain(200.0f);            // 0.02, as at 50 m

#include <algorithm>
#include <cmath>

namespace engine {

struct AudioRolloff {
  float minDistance = 1.0f;   // metres: full volume this close and closer
  float maxDistance = 50.0f;  // metres: the fade stops here

  // The distance gain in 0..1. Bad settings (not finite, min <= 0, max < min)
  // are read as the nearest sane ones.
  float Gain(float distance) const {
    const float lo = std::isfinite(minDistance) && minDistance > 0.0f ? minDistance : 1.0f;
    const float hi = std::isfinite(maxDistance) ? std::max(maxDistance, lo) : lo;
    if (!std::isfinite(distance)) return lo / hi;
    return lo / std::clamp(distance, lo, hi);
  }
  bool operator==(const AudioRolloff&) const = default;
};

}  // namespace engine
