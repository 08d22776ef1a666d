/*
 * Keeps an interactable registered with the distance service while enabled and tracks whether the
 * actor is inside. A press arrives through BaseInteractAction, passes the checks in Interact and
 * ends in the subclass's OnInteract.
 */
#include "gameplay/interact/base_interact.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/outline.h"
#include "frame/toast/ui_notify.h"
#include "gameplay/interact/indicator_controller.h"
#include "gameplay/interact/interact_distance_service.h"

namespace gameplay {

engine::Vec3 BaseInteract::Position() const { return transform().position(); }

void BaseInteract::AddDistance() { InteractDistanceService::Add(this); }

void BaseInteract::RemoveDistance() { InteractDistanceService::Remove(this); }

void BaseInteract::Awake() {
  // The action captures this object, so the copy constructor leaves it out and each copy binds its
  // own here.
  BaseInteractAction = [this] { Interact(); };
}

void BaseInteract::OnEnable() { AddDistance(); }

void BaseInteract::OnDisable() {
  RemoveDistance();
  if (!m_isInside) return;
  m_isInside = false;
  IndicatorController* controller = IndicatorController::Instance();
  // OwnsButton also accepts a button attached to nothing, so attachedTo() is tested first to leave
  // that case alone.
  if (controller && controller->attachedTo() && OwnsButton(*controller)) controller->Hide(true);
}

bool BaseInteract::OwnsButton(const IndicatorController& controller) const {
  return !controller.attachedTo() || controller.IsAttachedTo(transform()) ||
         controller.IsAttachedTo(IndicatorPoint());
}

engine::Transform& BaseInteract::IndicatorPoint() const { return transform(); }

void BaseInteract::OnEnter() { m_isInside = true; }

void BaseInteract::OnExit() {
  m_isInside = false;
  IndicatorController* controller = IndicatorController::Instance();
  if (controller && OwnsButton(*controller)) controller->Hide(false);
}

void BaseInteract::OutlineOn() {
  if (engine::Outline* outline = outlineObj.Get()) outline->On();
}

void BaseInteract::OutlineOff() {
  if (engine::Outline* outline = outlineObj.Get()) outline->Off();
}

void BaseInteract::Interact() {
  if (!canInteract) {
    if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotify(kCannotInteractText);
    return;
  }
  OutlineOff();
  // Hidden before OnInteract, so a button the interaction shows is not faded out again. m_isInside
  // stays true, so the scan does not call OnEnter again while the actor remains within the radius.
  if (IndicatorController* controller = IndicatorController::Instance()) controller->Hide(true);
  OnInteract();
}

void BaseInteract::SetPosition(const engine::Vec3& p) { transform().SetPosition(p); }

}  // namespace gameplay
