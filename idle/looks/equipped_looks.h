#pragma once
// The skin and wing a controller has equipped, as list entries.

#include "frame/settings/skin_controller.h"

namespace idle {

// nullptr without a controller, a list or an equipped index inside it.
const frame::SkinShopData* EquippedSkinOf(const frame::SkinController* controller);
const frame::WingDisplayData* EquippedWingOf(const frame::SkinController* controller);
// The equipped skin carries its own wings.
bool EquippedSkinCarriesWings(const frame::SkinController* controller);

}  // namespace idle
