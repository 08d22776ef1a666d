#pragma once
// The steps of the climb scene's build, shared by its two sources: the
// world (towers, player, bots, stands, map controller) and the screens
// (HUD and popups).

#include "engine/core/runtime.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_fly_effect.h"
#include "idle/climb/climb_level.h"
#include "idle/climb/climb_scene.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/pets/inventory_list_display_popup.h"
#include "idle/unlock/unlock_pet_popup.h"
#include "idle/unlock/unlock_skin_popup.h"
#include "idle/unlock/unlock_wing_popup.h"
#include "template/course/template_character.h"

namespace idle::climb_build {

// The wallets and what the world's zones open, made with the screens
// before the world.
struct Screens {
  HeightMoneyController* coins = nullptr;
  frame::MoneyController* gems = nullptr;
  frame::MoneyController* cups = nullptr;
  frame::MoneyFlyEffect* coinFly = nullptr;
  frame::MoneyFlyEffect* cupFly = nullptr;
  engine::Transform* hud = nullptr;
  engine::Transform* popups = nullptr;
  InventoryListDisplayPopup* inventory = nullptr;
  HatchEggPopup* hatch = nullptr;
  UnlockPetPopup* petPopup = nullptr;
  UnlockSkinPopup* skinPopup = nullptr;
  UnlockWingPopup* wingPopup = nullptr;
  frame::BasePopup* skinShop = nullptr;
  TeleportPopup* teleport = nullptr;
  AutoClimbButton* autoClimb = nullptr;
};

// Wallets, HUD and popups (inside a Runtime::Build); the popups' canvas
// carries the scene initializer.
Screens BuildScreens(engine::Runtime& runtime, const ClimbLevelData& level, MapData_SO& maps,
                     const tmpl::TemplateCharacter& player);
// The race bar over the bots and the player (build it after them).
void BuildRaceBar(engine::Runtime& runtime, engine::Transform& hud, float towerHeight);

}  // namespace idle::climb_build
