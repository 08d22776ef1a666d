#pragma once
// Registers the tsunami run (mini-game 2, scene "TsunamiRun", build index
// 12): the 67 lane run on its two maps (player, bots, HUD, popups, wallet,
// goal, rebirth, world switch) built by the 67 scene's parts, with pooled
// tsunami waves sweeping the lanes in place of the enemy waves
// (data/tsunami/tsunami_run.json).

#include <string_view>

namespace tsunami {

inline constexpr std::string_view kTsunamiRunSceneName = "TsunamiRun";
inline constexpr int kTsunamiRunBuildIndex = 12;  // 10 + the mini-game index

void RegisterRunScene();

}  // namespace tsunami
