#pragma once
// The pet popups laid out in code with placeholder art, each left inactive:
// the egg hatching popup (five chance rows, the revealed pet's name and
// rarity, the price, Hatch and Done) and the pet inventory (a grid of the
// 60 pet buttons, each the pet's coloured mark with its level, the selected
// pet's name and multiplier, Equip, Unequip and Equip best, the close
// button). Put the inventory under a SceneInitializer (its list is built at
// the scene's set-up).

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "frame/economy/money_controller.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/pets/inventory_list_display_popup.h"

namespace idle {

// quickHatch: no egg-break animation.
HatchEggPopup& BuildHatchEggPopup(engine::Transform& canvas, InventoryListDisplayPopup& inventory,
                                  frame::MoneyController& coins, bool quickHatch = true);
InventoryListDisplayPopup& BuildInventoryPopup(engine::Transform& canvas);
// One inventory pet button on go.
void BuildInventoryPetButton(engine::GameObject& go);

}  // namespace idle
