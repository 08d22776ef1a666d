/*
 * Forwards each static query to the InputSystem service of the current runtime, looked up anew on
 * every call, and answers false, zero or a default touch when there is no runtime.
 */
#include "engine/input/input.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

InputSystem* System() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Service<InputSystem>() : nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  InputSystem* s = System();
  return s && s->GetKey(key);
}

bool Input::GetKeyDown(KeyCode key) {
  InputSystem* s = System();
  return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
  InputSystem* s = System();
  return s && s->GetKeyUp(key);
}

bool Input::anyKey() {
  InputSystem* s = System();
  return s && s->anyKey();
}

bool Input::anyKeyDown() {
  InputSystem* s = System();
  return s && s->anyKeyDown();
}

float Input::GetAxisRaw(std::string_view name) {
  InputSystem* s = System();
  return s ? s->GetAxisRaw(name) : 0.0f;
}

Vec2 Input::mousePosition() {
  InputSystem* s = System();
  return s ? s->pointerPosition() : Vec2(0.0f);
}

bool Input::GetMouseButton(int button) {
  InputSystem* s = System();
  return button == 0 && s && s->pointerHeld();
}

bool Input::GetMouseButtonDown(int button) {
  InputSystem* s = System();
  return button == 0 && s && s->pointerDownThisFrame();
}

bool Input::GetMouseButtonUp(int button) {
  InputSystem* s = System();
  return button == 0 && s && s->pointerUpThisFrame();
}

int Input::touchCount() {
  InputSystem* s = System();
  return s ? s->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
  InputSystem* s = System();
  // index is a place in the touch list, not a finger id, and a finger's place can shift when an
  // earlier touch leaves the list. The test also keeps -1 from becoming a huge unsigned number in
  // the cast below.
  if (!s || index < 0 || index >= s->touchCount()) return {};
  return s->touches()[static_cast<std::size_t>(index)];
}

}  // namespace engine
