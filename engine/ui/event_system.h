#pragma once
// Routes pointers to the UI. The input system reports the fingers that land
// on the UI (those no screen widget takes); tests and UiDriver may report a
// pointer's down, move and up in screen pixels directly. The event system
// hit-tests the point through the canvases
// (UiSystem::Raycast) and sends, to the topmost object hit or the nearest parent handling it:
//   enter / exit      as the pointer comes over an object and leaves it
//                     (a finger enters at its press and exits at its release;
//                     the mouse, pointer id -1, hovers without a press)
//   down              at the press; the object that took it is pointerPress
//   up, click         at the release; click only when the release is over
//                     the same object that took the press
//   begin drag, drag, end drag
//                     to the nearest drag handler above the pressed point,
//                     once the pointer has moved the drag threshold (10 px)
//                     from the press (at once for handlers that turn the
//                     threshold off). When the drag goes to another object
//                     than the press (a list scrolled from one of its
//                     buttons), the pressed object gets its up at the drag's
//                     start and no click follows.
// One object at a time is selected (the last pressed selectable).

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/event_data.h"

namespace engine {

class UiSystem;

class EventSystem final : public RuntimeService {
 public:
  static constexpr int kMousePointerId = -1;

  explicit EventSystem(Runtime& runtime);
  ~EventSystem() override;

  // The event system of the current runtime (created on demand); nullptr
  // without a runtime.
  static EventSystem* Current();

  void PointerDown(Vec2 screen, int pointerId = 0);
  void PointerMove(Vec2 screen, int pointerId = 0);
  void PointerUp(Vec2 screen, int pointerId = 0);
  // A pointer taken away by the system: released without a click.
  void PointerCancel(int pointerId);

  // Every UI graphic under the point, topmost first.
  void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out);
  // Whether a raycast-target graphic is under the point.
  bool IsPointOverUi(Vec2 screen);
  // Whether the pointer is over a UI object now (a finger only while down).
  bool IsPointerOverGameObject(int pointerId) const;
  // The same for any pointer.
  bool IsPointerOverGameObject() const;
  bool IsPointerDown(int pointerId) const;
  // The state of a pointer that has been seen, or nullptr.
  const PointerEventData* pointerData(int pointerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the previous object, then selects go (nullptr clears).
  void SetSelectedGameObject(GameObject* go);

  UiSystem& ui() const { return *ui_; }

  float pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }
  // Two presses on the same object within this many seconds (unscaled)
  // count as a double click (clickCount 2).
  static constexpr double kMultiClickSeconds = 0.3;

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
  };
  Pointer& PointerFor(int pointerId);
  const Pointer* FindPointer(int pointerId) const;
  void Raycast(Pointer& pointer);
  void Hover(Pointer& pointer, GameObject* target);
  void ProcessDrag(Pointer& pointer);
  void Release(Pointer& pointer);

  UiSystem* ui_;
  std::vector<std::unique_ptr<Pointer>> pointers_;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  float dragThreshold_ = 10.0f;
  std::vector<RaycastResult> results_;
};

}  // namespace engine
