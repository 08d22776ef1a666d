#pragma once
// Passes the window's events to the engine: pointers and keys go to the
// runtime's input system (which hands pointers on to the on-screen widgets,
// such as the joystick, or to the UI's event system), a new drawable size
// becomes the screen size, and closing the window asks the game to quit.
// Key repeats are dropped; a mouse that moves with no button down moves
// pointer 0 only while no finger is down.

#include <cstdint>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/window/window_event.h"

namespace engine {

class InputSystem;

// The engine's key for an SDL key code; KeyCode::None for keys it lacks.
KeyCode KeyFromSdl(std::int32_t sdlKey);

class WindowInput {
 public:
  void Apply(const std::vector<WindowEvent>& events, InputSystem& input);

 private:
  int pointersDown_ = 0;
};

}  // namespace engine
