/*
 * Forwards pointer calls to the event system of the runtime that owns the UI system, and answers
 * hit tests from the UI system's raycast.
 */
#include "engine/ui/ui_pointer_receiver.h"

#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

GameObject* UiPointerReceiver::ObjectAt(Vec2 screen) {
  return ui_->RaycastTop(screen).gameObject.Get();
}

void UiPointerReceiver::PointerDown(Vec2 screen, int pointerId) {
  ui_->runtime().Service<EventSystem>().PointerDown(screen, pointerId);
}

void UiPointerReceiver::PointerMove(Vec2 screen, int pointerId) {
  // Looked up without creating one: with no event system there was no press to continue, so the
  // call is dropped.
  if (EventSystem* events = ui_->runtime().FindService<EventSystem>()) {
    events->PointerMove(screen, pointerId);
  }
}

void UiPointerReceiver::PointerUp(Vec2 screen, int pointerId) {
  if (EventSystem* events = ui_->runtime().FindService<EventSystem>()) {
    events->PointerUp(screen, pointerId);
  }
}

void UiPointerReceiver::PointerCancel(int pointerId) {
  if (EventSystem* events = ui_->runtime().FindService<EventSystem>()) {
    events->PointerCancel(pointerId);
  }
}

}  // namespace engine
