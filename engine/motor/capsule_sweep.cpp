#include "engine/motor/capsule_sweep.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// Segments shorter than this (squared) are points.
constexpr float kPointLength2 = 1e-12f;
// Segments this close to parallel (squared sine of their angle) are taken
// as parallel.
constexpr float kParallel = 1e-10f;
// SweepClearFraction: steps before it gives up, and how near the clearance a
// gap may come before it counts as reaching it.
constexpr int kMaxClearSteps = 16;
constexpr float kClearSlack = 1.05f;

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void ClosestPointsOfSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0,
                             const glm::vec3& q1, glm::vec3& onP, glm::vec3& onQ) {
  const glm::vec3 d1 = p1 - p0;
  const glm::vec3 d2 = q1 - q0;
  const glm::vec3 r = p0 - q0;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kPointLength2 && e <= kPointLength2) {
    // Two points.
  } else if (a <= kPointLength2) {
    t = Clamp01(f / e);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kPointLength2) {
      s = Clamp01(-c / a);
    } else {
      const float b = glm::dot(d1, d2);
      const glm::vec3 across = glm::cross(d1, d2);
      // a e - b b, without the cancellation.
      const float denom = glm::dot(across, across);
      // Parallel: any point of P will do, its partner is found below.
      s = denom > kParallel * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Clamp01((b - c) / a);
      }
    }
  }
  onP = p0 + d1 * s;
  onQ = q0 + d2 * t;
}

float SweepClearFraction(const RoundedSegment& moving, const glm::vec3& motion,
                         const RoundedSegment& resting, float clearance) {
  float lambda = 0.0f;
  for (int step = 0; step < kMaxClearSteps; ++step) {
    glm::vec3 onMoving;
    glm::vec3 onResting;
    ClosestPointsOfSegments(moving.a + motion * lambda, moving.b + motion * lambda, resting.a,
                            resting.b, onMoving, onResting);
    const glm::vec3 d = onMoving - onResting;
    const float core = std::sqrt(glm::dot(d, d));
    const float gap = core - moving.radius - resting.radius;
    if (!(gap > clearance * kClearSlack) || !(core > 0.0f)) return lambda;
    // The gap is convex along the motion, so it never falls below its
    // tangent, which falls at the speed the motion closes it.
    const float closing = -glm::dot(motion, d / core);
    if (closing <= 0.0f) return 1.0f;
    lambda += (gap - clearance) / closing;
    if (lambda >= 1.0f) return 1.0f;
  }
  return lambda;
}

float BoxSeparationBound(const glm::vec3& center, const glm::mat3& axes,
                         const glm::vec3& halfExtents, const RoundedSegment& shape,
                         const glm::vec3& motion) {
  float best = -FLT_MAX;
  for (int k = 0; k < 3; ++k) {
    const glm::vec3& u = axes[k];
    const float a = glm::dot(shape.a - center, u);
    const float b = glm::dot(shape.b - center, u);
    const float m = glm::dot(motion, u);
    const float lo = std::min({a, b, a + m, b + m}) - shape.radius;
    const float hi = std::max({a, b, a + m, b + m}) + shape.radius;
    best = std::max({best, lo - halfExtents[k], -halfExtents[k] - hi});
  }
  return best;
}

}  // namespace engine
