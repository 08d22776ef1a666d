#pragma once
// The round's speed screens built in code: the speed shop popup (under the
// popups' canvas) with its walk-in zone beside the player's base that opens
// it, the HUD's rewarded double-speed button (the speed component's cooldown
// view and the boost controller's button) and slow-mode switch, and the
// leaderboard board of speed levels on the HUD, refreshed at start and
// whenever the shop changes the level. Inside a Runtime::Build;
// the scene lists the shop with its UI controller and gives it to the
// rebirth's speed condition.

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "frame/economy/money_controller.h"
#include "games/g67/g67_character_speed.h"
#include "games/tsunami/tb_ui_shop_speed.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_leader_board.h"

namespace tsunami {

struct TsunamiScreens {
  TB_UIShopSpeed* shop = nullptr;
  engine::GameObject* shopZone = nullptr;  // the walk-in zone that opens the shop
  Tsunami_LeaderBoard* board = nullptr;
};

TsunamiScreens BuildTsunamiSpeedScreens(engine::Runtime& runtime, const TsunamiLayout& layout,
                                        engine::Transform& hud, engine::Transform& popups,
                                        g67::G67_CharacterSpeed& speed, frame::MoneyController& wallet);

}  // namespace tsunami
