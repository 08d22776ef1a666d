#pragma once
// Registers the tsunami brainrot round (mini-game 3, build index 13), built
// in code from data/tsunami/tsunami_brainrot.json: the track along +z with
// its nine rarity zones (the last the celestial zone), the player's base and
// seven bot bases at its low end with their name labels, the player, the
// music swap line, the round controller with its countdowns, the zone label,
// the rebirth popup and its HUD button, the waves, the rival bots and the
// respawn, the base upgrade button and popup, and the VIP area. Escape the logs (mini-game 4, build index 14) is the same round
// from data/tsunami/escape_the_logs.json: rolling logs instead of waves and
// brainrots on the zones' raised blocks.

#include <string_view>

namespace tsunami {

inline constexpr std::string_view kTsunamiBrainrotSceneName = "TsunamiBrainrot";
inline constexpr int kTsunamiBrainrotBuildIndex = 13;
inline constexpr std::string_view kEscapeTheLogsSceneName = "EscapeTheLogs";
inline constexpr int kEscapeTheLogsBuildIndex = 14;

void RegisterScenes();

}  // namespace tsunami
