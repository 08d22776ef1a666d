/*
 * Stores a corner and a size and derives the far corner, the centre and the edges on each call, so
 * writing a field leaves no stale value.
 */
#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.

#include "engine/math/math.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // Does not sort its arguments: a min above max gives a negative size, and Contains then accepts
  // no point.
  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 position() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included.
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
