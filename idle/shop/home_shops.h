#pragma once
// The skin and wing shops of the home screen. Registering fills the hub's
// shop slot, so that the hub, when it builds its root, gets both shops on
// its popup canvas (under the home skin-controller binder, which hands them
// the settings profile's controller, and a scene initializer) in its UI
// controller's skinPopup and wingPopup, and a Skins and a Wings button at
// the foot of the home panel that open them.
//
// The boot's settings profile carries no skin or wing list of its own: a
// global controller without lists is given the climb game's lists (its
// saved ownership read again), so the home shops sell the climb looks.

#include "engine/core/transform.h"
#include "frame/hub/home_ui_controller.h"

namespace idle {

// Fills frame::HubShopsSlot (hub_add_game registration).
void RegisterHomeShops();

// What the slot runs: builds the shops and the buttons into the hub.
void BuildHomeShops(engine::Transform& popupCanvas, engine::Transform& homePanel,
                    frame::HomeUIController& hub);

}  // namespace idle
