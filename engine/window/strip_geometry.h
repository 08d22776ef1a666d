#pragma once
// Geometry of lines, trails and particles as triangles for the unlit batch.
// Ribbons are flat strips through their points, turned to face the viewer,
// with a width and colour per point; billboards are squares facing the
// camera.

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/window/batch_vertex.h"

namespace engine {

struct StripPoint {
  Vec3 position{0.0f};
  float width = 0.1f;
  Color color = Color::White();
};

// Two triangles per segment. Points closer than a micro-unit to the previous
// one are skipped; fewer than two distinct points draw nothing. uv is where
// every vertex samples the atlas (a solid texel).
void AppendRibbon(std::span<const StripPoint> points, const Vec3& viewer, Vec2 uv,
                  std::vector<BatchVertex>& out);

struct Billboard {
  Vec3 position{0.0f};
  float size = 0.1f;  // edge length in world units
  Color color = Color::White();
  float rotationDegrees = 0.0f;  // about the view axis
};

// Two triangles; right and up are the camera's unit axes in world space.
void AppendBillboard(const Billboard& billboard, const Vec3& right, const Vec3& up,
                     const UvRect& uv, std::vector<BatchVertex>& out);

}  // namespace engine
