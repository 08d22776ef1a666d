/*
 * Turns functions supplied by the scene into an interactable. Entering runs the enter action and
 * then shows the shared button; leaving hides it before the exit action runs.
 */
#include "gameplay/interact/event_interact.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gameplay/interact/indicator_controller.h"

namespace gameplay {

engine::Transform& EventInteract::IndicatorPoint() const {
  if (engine::GameObject* point = posIndicator.Get()) return point->transform();
  return transform();
}

void EventInteract::OnInteract() {
  if (interactAction_) {
    // A copy keeps the function alive if it calls SetInteractAction while running.
    const std::function<void()> action = interactAction_;
    action();
  }
}

void EventInteract::OnEnter() {
  BaseInteract::OnEnter();
  // Reset before the enter action, so clearing it counts for this entry only.
  UpdateText = true;
  if (OnEnterAction) OnEnterAction();
  IndicatorController* controller = IndicatorController::Instance();
  if (!controller) return;
  controller->SetOffsetX(m_xOffset);
  if (UpdateText) {
    controller->SetSubButtonCount(0);
    controller->ResetNameSet();
    controller->ShowAt(IndicatorPoint(), nameIndicator, BaseInteractAction, false, m_hasAds);
  } else {
    controller->ShowActionAt(IndicatorPoint(), BaseInteractAction, false, m_hasAds);
  }
}

void EventInteract::OnExit() {
  // Once a stay has ended, a repeated call must not run the exit action again.
  if (!m_isInside) return;
  m_isInside = false;
  IndicatorController* controller = IndicatorController::Instance();
  if (controller && OwnsButton(*controller)) controller->Hide(true);
  if (OnExitAction) OnExitAction();
}

}  // namespace gameplay
