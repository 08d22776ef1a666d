#pragma once
// A finger (or the mouse, pointer 0) on the screen, as seen in one frame.

#include "engine/math/math.h"

namespace engine {

enum class TouchPhase {
  Began,       // went down this frame
  Moved,       // moved this frame
  Stationary,  // down, did not move this frame
  Ended,       // lifted this frame
  Canceled,    // taken away by the system this frame
};

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};       // screen pixels, origin bottom-left
  Vec2 deltaPosition{0.0f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// A rectangle of screen pixels (origin bottom-left).
struct ScreenRect {
  Vec2 min{0.0f};
  Vec2 size{0.0f};

  bool Contains(const Vec2& p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
  Vec2 center() const { return min + size * 0.5f; }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
