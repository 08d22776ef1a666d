#pragma once
// A vertex of the renderer's unlit batches (lines, trails, particles, text
// and 2D shapes): a position, a point in the shared texture atlas whose red
// channel is coverage, and a colour.

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

struct BatchVertex {
  Vec3 position{0.0f};
  Vec2 uv{0.0f};
  Vec4 color{1.0f};
};

inline Vec4 ToVec4(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// A rectangle of the atlas in texture coordinates.
struct UvRect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
};

}  // namespace engine
