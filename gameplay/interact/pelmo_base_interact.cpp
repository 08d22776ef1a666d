/*
 * Tracks focus in a flag plus an outline, and sends Interact either to the subclass hook or to a
 * toast.
 */
#include "gameplay/interact/pelmo_base_interact.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/outline.h"
#include "frame/toast/ui_notify.h"

namespace gameplay {

void Pelmo_BaseInteract::OnEnter() {
  // A refused focus leaves focused_ false, and SetCanInteract(true) alone does not light the
  // outline later: OnEnter has to be called again.
  if (!canInteract) return;
  focused_ = true;
  SetOutline(true);
}

void Pelmo_BaseInteract::OnExit() {
  focused_ = false;
  SetOutline(false);
}

void Pelmo_BaseInteract::Interact() {
  if (!canInteract) {
    if (frame::UINotify* toast = frame::UINotify::Instance()) toast->ShowNotify(kCannotInteractText);
    return;
  }
  SetOutline(false);
  OnInteract();
}

void Pelmo_BaseInteract::SetOutline(bool on) {
  if (engine::Outline* outline = outlineObj.Get()) outline->SetEnabled(on);
}

void Pelmo_BaseInteract::SetPosition(const engine::Vec3& p) { transform().SetPosition(p); }

}  // namespace gameplay
