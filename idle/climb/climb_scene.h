#pragma once
// The playable climb game (scene "Climb", mini-game 0), built in code from
// data/climb/level.json: the towers (one map root each, only the current one
// shown: the truss tower with its climb trigger and height marks, its
// ground, its teleport and shop pads, the cup point on top and the layout
// of the stands), the player on the climb states, six climb bots, the egg,
// pet, wing and skin stands under their managers, the cup, and the HUD
// (coin, gem and cup counters, the potential money, the height race bar,
// the auto-climb button, the popup buttons, the settings button, the
// on-screen controls) with the popups under the scene initializer
// (teleport, shops, inventory, hatching, unlock popups, free popup,
// playtime board, lucky spin).
//
// Trace: "game climb start", "game climb end height=<m>", "game landing
// banked=<coins>", and the cup, map and bot lines of the parts.

#include <string_view>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
class CharacterMotor;
}

namespace idle {

class CAJ_BotAI;
class CAJ_StateMachineInitializer;
class ClimbCup;
class ClimbMapController;
class HatchEggPopup;
class HeightMoneyController;
class InventoryListDisplayPopup;
class StaminaClimbState;
class TeleportPopup;
class AutoClimbButton;
struct MapData_SO;

inline constexpr std::string_view kClimbSceneName = "Climb";
inline constexpr int kClimbBuildIndex = 10;
inline constexpr int kClimbTrussLayer = 8;
inline constexpr int kClimbBotLayer = 20;
inline constexpr int kClimbTriggerLayer = 21;

// What a test or a benchmark reaches of a built climb scene.
struct ClimbScene {
  engine::CharacterMotor* player = nullptr;
  StaminaClimbState* climb = nullptr;
  CAJ_StateMachineInitializer* initer = nullptr;
  ClimbMapController* maps = nullptr;
  MapData_SO* mapData = nullptr;
  ClimbCup* cup = nullptr;
  TeleportPopup* teleport = nullptr;
  AutoClimbButton* autoClimb = nullptr;
  HeightMoneyController* coins = nullptr;
  InventoryListDisplayPopup* inventory = nullptr;
  HatchEggPopup* hatch = nullptr;
  std::vector<CAJ_BotAI*> bots;
};

// Builds the scene into the runtime's active scene.
ClimbScene BuildClimbScene(engine::Runtime& runtime);
// The scene of the last build (empty before any).
const ClimbScene& LastClimbScene();

void RegisterClimbScene();

}  // namespace idle
