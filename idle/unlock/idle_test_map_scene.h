#pragma once
// The idle layer's test map (hub --scene IdleTestMap), built in code on the
// climb game's data: the player on a ground plate with the on-screen
// controls and follow camera, the progress manager, a coin (height) and a
// gem wallet with their counters at the top of the screen, and in rows:
//
// - five pet stands (pets 2, 7, 12, 17, 19),
//   five skin stands (skins 1-5) and five wing stands (wings 1-5), each
//   under its manager and moved to the map's points with PlaceZones;
// - an egg stand (egg 0 of map 0) opening the hatching popup;
// - an event zone that pays 500 coins, a priced zone that turns 300 coins
//   into 25 gems, and a teleport zone opening a stand-in popup;
//
// each stand a coloured pedestal with its item's name above it. The unlock
// popups, the hatching popup and the stand-in sit on the popup canvas; the
// pets go into a (hidden) inventory of 60. Trace: "game idle_map
// event_paid=<coins>", "game idle_map priced_bought gems=<gems>".

#include <string_view>

namespace idle {

inline constexpr std::string_view kIdleTestMapSceneName = "IdleTestMap";
inline constexpr int kIdleTestMapBuildIndex = 120;
inline constexpr int kIdleTestMapStands = 5;
inline constexpr double kIdleTestMapEventCoins = 500.0;
inline constexpr long long kIdleTestMapPricedCoins = 300;
inline constexpr double kIdleTestMapPricedGems = 25.0;

void RegisterIdleTestMapScene();

}  // namespace idle
