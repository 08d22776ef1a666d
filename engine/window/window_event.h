#pragma once
// What the window reports: pointers (the mouse and fingers), keys, size
// changes and the request to close. Positions are in drawable pixels with
// the origin at the lower-left corner, y up, as the engine's screen points.

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

enum class WindowEventKind {
  PointerDown,
  PointerMove,
  PointerUp,
  PointerCancel,
  KeyDown,
  KeyUp,
  Resized,
  Quit,
};

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::Quit;
  // Pointers: the lowest id free when it went down (0 for the mouse or the
  // first finger). Moves of the mouse with no button down come with held
  // false.
  int pointerId = 0;
  Vec2 position{0.0f};
  bool held = false;
  // Keys: SDL's key code (SDLK_...), and whether it is an auto-repeat.
  std::int32_t key = 0;
  bool repeat = false;
  // Resized: the new drawable size.
  int width = 0;
  int height = 0;
};

}  // namespace engine
