/*
 * Adds a callback to the interactable's action once, in Awake.
 */
#include "gameplay/interact/popup_interact.h"

#include "engine/core/log.h"
#include "frame/popup/base_popup.h"
#include "gameplay/interact/event_interact.h"

namespace gameplay {

void PopupInteract::Awake() {
  EventInteract* interact = m_interact.Get();
  if (!interact) {
    engine::Log::Warning(gameObject().name(), "no interactable to open the popup from");
    return;
  }
  // Copies the reference instead of capturing this, so the callback does not depend on this
  // component and does nothing when the reference is empty.
  interact->AddInteractAction([popup = m_popup] {
    if (frame::BasePopup* p = popup.Get()) p->Show();
  });
}

}  // namespace gameplay
