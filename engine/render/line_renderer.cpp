/*
 * Holds a line's points and derives world positions and bounds from them. Reads outside the range
 * give the origin without a log entry, unlike writes.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count empties the line.
  positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error(gameObject().name(), "line point {} is out of range (the line has {})", index,
               positionCount());
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vec3(0.0f);
  return positions_[static_cast<std::size_t>(index)];
}

Vec3 LineRenderer::WorldPosition(int index) const {
  const Vec3 p = GetPosition(index);
  return useWorldSpace_ ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  // Without points there is no first one to start from, so the box has no size and sits at the
  // object.
  if (positions_.empty()) return {transform().position(), Vec3(0.0f)};
  const Vec3 first = WorldPosition(0);
  Bounds b{first, Vec3(0.0f)};
  for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
  // Extents are half sizes, so half the wider end is added: widths 0.1 and 0.4 grow the box by 0.2
  // on each side.
  b.extents += Vec3(std::max(startWidth_, endWidth_) * 0.5f);
  return b;
}

}  // namespace engine
