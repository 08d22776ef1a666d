/*
 * Turns a batch of window events into calls on the input system, the screen and the application,
 * in the order the events came. Keys pass through KeyFromSdl first, and those it cannot map go no
 * further. The only state kept between batches is the count of pointers that are down, which
 * decides whether a hovering mouse may move pointer 0.
 */
#include "engine/window/window_input.h"

#include <SDL2/SDL_keycode.h>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input_system.h"

namespace engine {

KeyCode KeyFromSdl(std::int32_t key) {
  // The offset into the range is carried over, so SDLK_c, two after SDLK_a, becomes KeyCode::A +
  // 2. This needs the engine's letters to be consecutive and in the same order; the digits and
  // function keys below need the same.
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    default:
      return KeyCode::None;
  }
}

void WindowInput::Apply(const std::vector<WindowEvent>& events, InputSystem& input) {
  for (const WindowEvent& e : events) {
    switch (e.kind) {
      case WindowEventKind::PointerDown:
        ++pointersDown_;
        input.PostPointerDown(e.pointerId, e.position);
        break;
      case WindowEventKind::PointerMove:
        // A held move belongs to its own pointer. A finger can own id 0, so a hover passed on
        // while a pointer is down could drag that finger's position to the mouse.
        if (e.held) {
          input.PostPointerMove(e.pointerId, e.position);
        } else if (pointersDown_ == 0) {
          input.PostPointerMove(0, e.position);
        }
        break;
      case WindowEventKind::PointerUp:
        // An up without a counted down must not take the count below zero, because the hover test
        // above compares with exactly 0.
        if (pointersDown_ > 0) --pointersDown_;
        input.PostPointerUp(e.pointerId, e.position);
        break;
      case WindowEventKind::PointerCancel:
        if (pointersDown_ > 0) --pointersDown_;
        input.PostPointerCancel(e.pointerId);
        break;
      case WindowEventKind::KeyDown:
      case WindowEventKind::KeyUp: {
        KeyCode key = KeyFromSdl(e.key);
        // This break leaves the switch, not the loop, so later events in the batch are still
        // handled.
        if (e.repeat || key == KeyCode::None) break;
        if (e.kind == WindowEventKind::KeyDown) {
          input.PostKeyDown(key);
        } else {
          input.PostKeyUp(key);
        }
        break;
      }
      case WindowEventKind::Resized:
        // Pointer events later in the batch are posted after the new size is set.
        Screen::SetSize(e.width, e.height);
        break;
      case WindowEventKind::Quit:
        // The loop goes on after a quit, so the rest of the batch is still delivered.
        Application::Quit();
        break;
    }
  }
}

}  // namespace engine
