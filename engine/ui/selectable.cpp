/*
 * Turns pointer and selection events into three state flags that derived widgets can read. A press
 * while interactable asks the event system for the selection; selected_ is not set there but
 * follows OnSelect and OnDeselect.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  // Asked afresh on each call, so a change in a canvas group needs no notification here.
  return settings_.interactable && CanvasGroup::AllowsInteraction(gameObject());
}

RectTransform& Selectable::rectTransform() {
  return RectTransform::Require(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
  if (IsInteractable()) {
    gameObject().runtime().Service<EventSystem>().SetSelectedGameObject(&gameObject());
  }
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
  pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  pointerInside_ = false;
}
void Selectable::OnSelect() {
  selected_ = true;
}
void Selectable::OnDeselect() {
  selected_ = false;
}

void Selectable::Awake() {
  RectTransform::Require(gameObject());
}

void Selectable::OnDisable() {
  // Cleared together so that a widget enabled again does not start out hovered, pressed or
  // selected.
  pointerInside_ = false;
  pointerDown_ = false;
  selected_ = false;
}

}  // namespace engine
