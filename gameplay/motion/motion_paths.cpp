// Route geometry of MotionUtils: Catmull-Rom points, lengths, placement.

#include <algorithm>
#include <cmath>

#include "gameplay/motion/motion_utils.h"

namespace gameplay {

using engine::Vec3;

Vec3 MotionUtils::CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3,
                             float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

namespace {

// The curve point of segment i (from point i to point i + 1) at t; the
// route's ends repeat their end point as the outer control point.
Vec3 SegmentPoint(std::span<const Vec3> points, std::size_t i, float t) {
  const std::size_t n = points.size();
  const Vec3& p0 = points[i > 0 ? i - 1 : 0];
  const Vec3& p3 = points[std::min(i + 2, n - 1)];
  return MotionUtils::CatmullRom(p0, points[i], points[i + 1], p3, t);
}

}  // namespace

Vec3 MotionUtils::SmoothPoint(std::span<const Vec3> points, float u) {
  if (points.empty()) return Vec3(0.0f);
  if (points.size() == 1) return points[0];
  const int segments = static_cast<int>(points.size()) - 1;
  const float scaled = static_cast<float>(segments) * u;
  const int i = std::clamp(static_cast<int>(std::floor(scaled)), 0, segments - 1);
  return SegmentPoint(points, static_cast<std::size_t>(i), scaled - static_cast<float>(i));
}

Vec3 MotionUtils::StraightPoint(std::span<const Vec3> points, float u) {
  if (points.empty()) return Vec3(0.0f);
  const int segments = static_cast<int>(points.size()) - 1;
  const float scaled = static_cast<float>(segments) * u;
  // Clamped, so an ease that overshoots (back, elastic) stays on the route.
  const int i = std::clamp(static_cast<int>(std::floor(scaled)), 0, segments);
  const Vec3& a = points[static_cast<std::size_t>(i)];
  const Vec3& b = points[static_cast<std::size_t>(std::min(i + 1, segments))];
  return glm::mix(a, b, std::clamp(scaled - static_cast<float>(i), 0.0f, 1.0f));
}

float MotionUtils::PathLength(std::span<const Vec3> points, int samplesPerSegment) {
  // No chords would divide by zero: one chord per segment is the least.
  const int k = std::max(1, samplesPerSegment);
  float length = 0.0f;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vec3 previous = points[i];
    for (int j = 1; j <= k; ++j) {
      const Vec3 p = SegmentPoint(points, i, static_cast<float>(j) / static_cast<float>(k));
      length += glm::distance(previous, p);
      previous = p;
    }
  }
  return length;
}

RouteLengths MotionUtils::CumulativeLengths(std::span<const Vec3> points) {
  RouteLengths lengths;
  lengths.cumulative.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) lengths.total += glm::distance(points[i - 1], points[i]);
    lengths.cumulative.push_back(lengths.total);
  }
  return lengths;
}

Vec3 MotionUtils::PointAtDistance(std::span<const Vec3> points, std::span<const float> cumulative,
                                  float distance) {
  // Lengths of other points than these are read only as far as both go.
  const std::size_t n = std::min(points.size(), cumulative.size());
  if (n == 0) return points.empty() ? Vec3(0.0f) : points[0];
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (distance > cumulative[i + 1]) continue;
    const float span = cumulative[i + 1] - cumulative[i];
    const float t = span <= 0.0f ? 0.0f : std::clamp((distance - cumulative[i]) / span, 0.0f, 1.0f);
    return glm::mix(points[i], points[i + 1], t);
  }
  return points[n - 1];
}

}  // namespace gameplay
