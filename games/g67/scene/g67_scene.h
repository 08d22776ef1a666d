#pragma once
// The playable 67 run (scene "G67", mini-game 1), built in code from
// data/g67/level.json: two lane maps with their lobbies, the enemy waves,
// the 67 player with its speed, health, slap and gear bar, six bots, the
// shop tutorial, the wallet, goal, rebirth and map switch, the rewarded
// shield, speed gear and VIP gate, the HUD, popups and on-screen controls.

#include <string_view>

namespace g67 {

inline constexpr std::string_view kG67SceneName = "G67";
inline constexpr int kG67BuildIndex = 11;  // 10 + the mini-game index

void RegisterScenes();

}  // namespace g67
