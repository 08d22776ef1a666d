/*
 * Turns points and squares into loose triangles appended to the caller's list, which keeps what it
 * already holds. A ribbon first drops near-duplicate points, then finds a left and right edge
 * position for each point kept, and last joins them segment by segment.
 */
#include "engine/window/strip_geometry.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kMinSegment = 1e-6f;

// A unit vector across the strip at a point with tangent t seen from viewer.
Vec3 Side(const Vec3& tangent, const Vec3& toViewer) {
  Vec3 side = glm::cross(tangent, toViewer);
  // The cross product shrinks to nothing when the tangent points at the viewer, and normalizing it
  // would divide by zero. The fallback axis switches from up to right for steep tangents, so it is
  // never parallel to them.
  if (glm::length(side) < kNormalizeEpsilon) {
    // Seen end-on: any direction across the tangent will do.
    side = glm::cross(tangent, std::abs(tangent.y) < 0.9f ? Vec3Up : Vec3Right);
  }
  return glm::normalize(side);
}

}  // namespace

void AppendRibbon(std::span<const StripPoint> points, const Vec3& viewer, Vec2 uv,
                  std::vector<BatchVertex>& out) {
  std::vector<const StripPoint*> kept;
  kept.reserve(points.size());
  for (const StripPoint& p : points) {
    // The distance is taken from the last point kept, not the last one read, so many tiny steps
    // still add up to a new point.
    if (kept.empty() || glm::length(p.position - kept.back()->position) > kMinSegment) {
      kept.push_back(&p);
    }
  }
  if (kept.size() < 2) return;

  std::vector<Vec3> left(kept.size());
  std::vector<Vec3> right(kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // Inner points take the direction between both neighbours; the two ends use their single
    // segment.
    const Vec3& before = kept[i == 0 ? 0 : i - 1]->position;
    const Vec3& after = kept[i + 1 == kept.size() ? i : i + 1]->position;
    Vec3 tangent = glm::normalize(after - before);
    Vec3 side = Side(tangent, viewer - kept[i]->position) * (kept[i]->width * 0.5f);
    left[i] = kept[i]->position - side;
    right[i] = kept[i]->position + side;
  }
  for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
    Vec4 c0 = ToVec4(kept[i]->color);
    Vec4 c1 = ToVec4(kept[i + 1]->color);
    // Neighbouring segments share the same edge positions, so the strip has no gaps at bends.
    out.push_back({left[i], uv, c0});
    out.push_back({right[i], uv, c0});
    out.push_back({right[i + 1], uv, c1});
    out.push_back({left[i], uv, c0});
    out.push_back({right[i + 1], uv, c1});
    out.push_back({left[i + 1], uv, c1});
  }
}

void AppendBillboard(const Billboard& billboard, const Vec3& right, const Vec3& up,
                     const UvRect& uv, std::vector<BatchVertex>& out) {
  float half = billboard.size * 0.5f;
  float angle = billboard.rotationDegrees * kDeg2Rad;
  // Both axes turn together: at 90 degrees r points along up and u along minus right.
  Vec3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
  Vec3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
  Vec4 c = ToVec4(billboard.color);
  const Vec3& p = billboard.position;
  BatchVertex a{p - r - u, {uv.min.x, uv.min.y}, c};
  BatchVertex b{p + r - u, {uv.max.x, uv.min.y}, c};
  BatchVertex d{p + r + u, {uv.max.x, uv.max.y}, c};
  BatchVertex e{p - r + u, {uv.min.x, uv.max.y}, c};
  out.insert(out.end(), {a, b, d, a, d, e});
}

}  // namespace engine
