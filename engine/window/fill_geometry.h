#pragma once
// The part of a rectangle an image with a fill amount shows, as triangles in
// the unit square ((0, 0) lower left, (1, 1) upper right). Horizontal and
// vertical fills grow from one edge; a radial fill sweeps round the centre
// from its origin, clockwise or not as seen on screen.

#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class FillKind { Whole, Horizontal, Vertical, Radial360 };

struct FillSpec {
  FillKind kind = FillKind::Whole;
  float amount = 1.0f;  // clamped to [0, 1]; NaN draws nothing
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  int origin = 0;
  bool clockwise = true;
};

// Appends three points per triangle; nothing for an empty fill.
void AppendFillTriangles(const FillSpec& fill, std::vector<Vec2>& out);

}  // namespace engine
