/*
 * Turns pointer positions into handler calls. Each pointer has a lasting record that carries the
 * hovered chain, the pressed object and the drag target from one call to the next. A press or move
 * first hit-tests the point, then updates the hover, and only then sends down or drag events; a
 * release ends in Release, which sends up, click and end drag in that order and clears the press.
 * Handlers may change this state while they run, so objects are held as Ref and several are read
 * again after a call.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

using ExecuteEvents::Execute;
using ExecuteEvents::ExecuteHierarchy;
using ExecuteEvents::GetEventHandler;

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
  return std::any_of(list.begin(), list.end(),
                     [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : ui_(&runtime.Service<UiSystem>()) {}

EventSystem::~EventSystem() = default;

// Clearing the click flag first makes Release send the up and any end drag but no click. A pointer
// that is not pressed is left alone.
void EventSystem::PointerCancel(int pointerId) {
  Pointer& pointer = PointerFor(pointerId);
  if (!pointer.pressed) return;
  pointer.data.eligibleForClick = false;
  pointer.data.delta = Vec2(0.0f);
  Release(pointer);
}

EventSystem* EventSystem::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Service<EventSystem>() : nullptr;
}

// Creates the record at first use and keeps it. Records are held by unique_ptr so that a reference
// stays valid when a handler brings in another pointer and the vector grows.
EventSystem::Pointer& EventSystem::PointerFor(int pointerId) {
  for (auto& p : pointers_) {
    if (p->data.pointerId == pointerId) return *p;
  }
  pointers_.push_back(std::make_unique<Pointer>());
  pointers_.back()->data.pointerId = pointerId;
  return *pointers_.back();
}

const EventSystem::Pointer* EventSystem::FindPointer(int pointerId) const {
  for (const auto& p : pointers_) {
    if (p->data.pointerId == pointerId) return p.get();
  }
  return nullptr;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
  ui_->Raycast(screen, out);
}

bool EventSystem::IsPointOverUi(Vec2 screen) {
  return ui_->RaycastTop(screen).isValid();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p && p->data.pointerEnter;
}

bool EventSystem::IsPointerOverGameObject() const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [](const auto& p) { return static_cast<bool>(p->data.pointerEnter); });
}

bool EventSystem::IsPointerDown(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p && p->pressed;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  const Pointer* p = FindPointer(pointerId);
  return p ? &p->data : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // A handler that changes the selection from OnSelect or OnDeselect lands here and is refused,
  // which prevents endless recursion.
  if (selecting_) {
    Log::Warning("EventSystem",
                 "selection changed while a selection change was being sent; ignored");
    return;
  }
  if (go == selected_.Get()) return;
  selecting_ = true;
  GameObject* previous = selected_.Get();
  // Stored before the handlers run, so OnDeselect already sees the new object as the current
  // selection.
  selected_ = go;
  if (previous) Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

void EventSystem::Raycast(Pointer& pointer) {
  ui_->Raycast(pointer.data.position, results_);
  pointer.data.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  results_.clear();
}

void EventSystem::Hover(Pointer& pointer, GameObject* target) {
  PointerEventData& d = pointer.data;
  // With a null target, equality is not enough: pointerEnter may read null while hovered still
  // lists parents that are owed an exit.
  if (target == d.pointerEnter.Get() && (target || d.hovered.empty())) return;
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
    chain.emplace_back(&t->gameObject());
  }
  // Exits first, deepest first; then enters, deepest first.
  const std::vector<Ref<GameObject>> previous = std::move(d.hovered);
  d.hovered.clear();
  d.pointerEnter = target;
  // Only the differences between the two chains are told. Moving from one button to its sibling in
  // a panel sends an exit to the first and an enter to the second; the panel, in both chains, gets
  // neither.
  for (const Ref<GameObject>& old : previous) {
    GameObject* go = old.Get();
    if (go && !Contains(chain, go)) {
      Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
  }
  for (const Ref<GameObject>& next : chain) {
    GameObject* go = next.Get();
    if (go && !Contains(previous, go)) {
      Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
  }
  d.hovered = std::move(chain);
}

void EventSystem::PointerDown(Vec2 screen, int pointerId) {
  Pointer& pointer = PointerFor(pointerId);
  if (pointer.pressed) Release(pointer);  // a second press without a release
  PointerEventData& d = pointer.data;
  d.position = screen;
  d.delta = Vec2(0.0f);
  Raycast(pointer);
  GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
  Hover(pointer, over);

  d.eligibleForClick = true;
  d.dragging = false;
  d.useDragThreshold = true;
  d.used = false;
  d.pressPosition = screen;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Pressing outside the selected object deselects it.
  if (GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);

  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // An object that handles only clicks still becomes pointerPress, which Release needs to send its
  // click.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);

  const double now = Time::unscaledTimeAsDouble();
  // The time runs from press to press, while lastPress is set at the release. Presses on one
  // object at 1.0, 1.2 and 1.4 s count 1, 2 and 3; a gap of 0.3 s or more starts again at 1.
  if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kMultiClickSeconds) {
    ++d.clickCount;
  } else {
    d.clickCount = 1;
  }
  d.clickTime = now;

  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.pointerDrag = GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = d.pointerDrag.Get()) {
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  }
  pointer.pressed = true;
}

void EventSystem::PointerMove(Vec2 screen, int pointerId) {
  Pointer& pointer = PointerFor(pointerId);
  PointerEventData& d = pointer.data;
  // Must be taken before position is overwritten. Both are updated even for a pointer that is not
  // pressed.
  d.delta = screen - d.position;
  d.position = screen;
  if (!pointer.pressed && pointerId != kMousePointerId) return;  // a finger off the screen
  Raycast(pointer);
  Hover(pointer, d.pointerCurrentRaycast.gameObject.Get());
  if (pointer.pressed) ProcessDrag(pointer);
}

void EventSystem::ProcessDrag(Pointer& pointer) {
  PointerEventData& d = pointer.data;
  GameObject* drag = d.pointerDrag.Get();
  if (!drag) return;
  // Measured from the press point, not the last move: at the default threshold of 10, a press at
  // (100, 100) starts dragging at (106, 108), exactly 10 away.
  if (!d.dragging &&
      (!d.useDragThreshold || glm::length(d.position - d.pressPosition) >= dragThreshold_)) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  if (!d.dragging) return;
  // A drag taken by another object than the press cancels the press.
  GameObject* pressed = d.pointerPress.Get();
  // Runs once per press at most, because pointerPress is cleared below; that also keeps Release
  // from sending a second up.
  if (pressed && pressed != d.pointerDrag.Get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  if (d.IsPointerMoving()) {
    // Read again, as the begin-drag or up handler may have changed or destroyed the target.
    if (GameObject* target = d.pointerDrag.Get()) {
      Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }
}

void EventSystem::PointerUp(Vec2 screen, int pointerId) {
  Pointer& pointer = PointerFor(pointerId);
  if (!pointer.pressed) {
    pointer.data.delta = screen - pointer.data.position;
    pointer.data.position = screen;
    return;
  }
  if (screen != pointer.data.position) {
    // Going through the move sends the last stretch of a drag before its end. An unchanged
    // position needs only a fresh hit test, since the UI may have moved under the pointer.
    PointerMove(screen, pointerId);
  } else {
    pointer.data.delta = Vec2(0.0f);
    Raycast(pointer);
  }
  Release(pointer);
}

void EventSystem::Release(Pointer& pointer) {
  PointerEventData& d = pointer.data;
  GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
  GameObject* pressed = d.pointerPress.Get();
  if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // The up handler may have destroyed the object or cleared the press, so the earlier pointer must
  // not be reused.
  pressed = d.pointerPress.Get();
  // Compares the click handler found from the point, not the object hit, so a press on a button's
  // label and a release on its background still click.
  if (pressed && d.eligibleForClick && pressed == GetEventHandler<IPointerClickHandler>(over)) {
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (pressed) d.lastPress = pressed;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  if (d.dragging) {
    if (GameObject* drag = d.pointerDrag.Get()) {
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
  }
  d.dragging = false;
  d.pointerDrag = nullptr;
  pointer.pressed = false;
  // A lifted finger is over nothing, so its whole hovered chain gets exits; the mouse keeps its
  // hover.
  if (d.pointerId != kMousePointerId) Hover(pointer, nullptr);
}

}  // namespace engine
