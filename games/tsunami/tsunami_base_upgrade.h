#pragma once
// The round's base upgrade: the popup that sells the next slot of the
// player's base (under the popups' canvas, over the brainrot wallet and the
// player's base) and the HUD's "Upgrade Base" button on the screen's left
// that opens it. The scene gives the popup its brainrot manager
// (m_dataController) and lists it with its UI controller. Inside a
// Runtime::Build.

#include "brainrot/base/brainrot_base_manager.h"
#include "engine/core/transform.h"
#include "frame/economy/money_controller.h"
#include "games/tsunami/upgrade_slot_ui.h"

namespace tsunami {

UpgradeSlotUI& BuildBaseUpgrade(engine::Transform& hud, engine::Transform& popups,
                                frame::MoneyController& wallet,
                                brainrot::Brainrot_BaseManager& base);

}  // namespace tsunami
