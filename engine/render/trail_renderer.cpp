/*
 * Ages and extends the trail in LateUpdate, and boxes the remaining points in bounds.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  std::erase_if(points_, [&](const Point& p) { return now - p.timeAdded >= time_; });
  // Expiry has already run above, so a stopped trail still drains.
  if (!emitting_) return;
  const Vec3 here = transform().position();
  // The floor keeps a still object from adding a point every frame when minVertexDistance_ is 0.
  if (points_.empty() ||
      Distance(points_.back().position, here) >= std::max(minVertexDistance_, 1e-6f)) {
    points_.push_back({here, now});
  }
}

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return {transform().position(), Vec3(0.0f)};
  Bounds b{points_.front().position, Vec3(0.0f)};
  for (const Point& p : points_) b.Encapsulate(p.position);
  b.extents += Vec3(width_ * 0.5f);
  return b;
}

}  // namespace engine
