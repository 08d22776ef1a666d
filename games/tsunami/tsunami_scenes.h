#pragma once
// Registers the tsunami brainrot round (mini-game 3, build index 13), built
// in code from data/tsunami/tsunami_brainrot.json: the track along +z with
// its nine rarity zones (the last the celestial zone), the player's base and
// seven bot bases at its low end with their name labels, the player, the
// music swap line, the round controller with its countdowns, the zone label,
// the rebirth popup and its HUD button.

#include <string_view>

namespace tsunami {

inline constexpr std::string_view kTsunamiBrainrotSceneName = "TsunamiBrainrot";
inline constexpr int kTsunamiBrainrotBuildIndex = 13;

void RegisterScenes();

}  // namespace tsunami
