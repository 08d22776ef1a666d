/*
 * Appends the visible part of the unit square as a triangle list. Whole and straight fills become
 * one rectangle, while a partial radial fill becomes a fan round the centre, with points added
 * where its edge passes a corner of the square.
 */
#include "engine/window/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Two counter-clockwise triangles that share the diagonal from min to max.
void AppendRect(Vec2 min, Vec2 max, std::vector<Vec2>& out) {
  out.insert(out.end(), {min, {max.x, min.y}, max, min, max, {min.x, max.y}});
}

// Where the ray from the centre at `degrees` (counter-clockwise from +x)
// leaves the unit square.
Vec2 Boundary(float degrees) {
  float a = degrees * kDeg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  // Stretches the larger component to 0.5: 45 degrees lands on (1, 1). The divisor is never near
  // zero, as sine and cosine cannot both be small.
  float scale = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vec2(0.5f) + d * scale;
}

// fmod keeps the sign, so -90 comes out as -90 and is moved to 270.
float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  return w < 0.0f ? w + 360.0f : w;
}

// Example: origin 0, clockwise, amount 0.25 starts at -90 and sweeps 90 degrees. Only the lower
// left corner, at offset 45, falls inside, giving two triangles from (0.5, 0) over (0, 0) to (0,
// 0.5). A clockwise sweep also yields clockwise triangles, unlike AppendRect.
void AppendRadial(const FillSpec& fill, float amount, std::vector<Vec2>& out) {
  static constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  float start = kOriginAngles[std::clamp(fill.origin, 0, 3)];
  float sweep = 360.0f * amount;
  float direction = fill.clockwise ? -1.0f : 1.0f;
  // Offsets along the sweep of every point where the boundary bends.
  std::vector<float> offsets{0.0f};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float offset = Wrap360((corner - start) * direction);
    // The ends are left out because they are added separately; a repeat would make a triangle
    // without area.
    if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.push_back(sweep);
  const Vec2 centre(0.5f);
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    out.insert(out.end(), {centre, Boundary(start + direction * offsets[i]),
                           Boundary(start + direction * offsets[i + 1])});
  }
}

}  // namespace

void AppendFillTriangles(const FillSpec& fill, std::vector<Vec2>& out) {
  if (fill.kind == FillKind::Whole) {
    AppendRect({0, 0}, {1, 1}, out);
    return;
  }
  if (!(fill.amount > 0.0f)) return;  // also NaN
  float amount = std::min(fill.amount, 1.0f);
  switch (fill.kind) {
    case FillKind::Whole:
      break;
    case FillKind::Horizontal:
      if (fill.origin == 1) {
        AppendRect({1.0f - amount, 0.0f}, {1.0f, 1.0f}, out);
      } else {
        AppendRect({0.0f, 0.0f}, {amount, 1.0f}, out);
      }
      break;
    case FillKind::Vertical:
      if (fill.origin == 1) {
        AppendRect({0.0f, 1.0f - amount}, {1.0f, 1.0f}, out);
      } else {
        AppendRect({0.0f, 0.0f}, {1.0f, amount}, out);
      }
      break;
    case FillKind::Radial360:
      if (amount >= 1.0f) {
        AppendRect({0, 0}, {1, 1}, out);
      } else {
        AppendRadial(fill, amount, out);
      }
      break;
  }
}

}  // namespace engine
