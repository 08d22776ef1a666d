#pragma once
// Game code's view of the input of the current runtime (see InputSystem).
// Without a runtime every query reads as nothing pressed.

#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/math.h"

namespace engine {

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // "Horizontal", "Vertical", "Mouse X", "Mouse Y". Digital axes are not
  // smoothed, so GetAxis and GetAxisRaw read the same.
  static float GetAxisRaw(std::string_view name);
  static float GetAxis(std::string_view name) { return GetAxisRaw(name); }

  // Pointer 0 stands for the left mouse button; other buttons read false.
  static Vec2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static int touchCount();
  // A default touch when index is out of range.
  static Touch GetTouch(int index);
};

}  // namespace engine
