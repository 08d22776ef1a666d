#pragma once
// The round's rival bots built from its layout: the waiting line in front of
// the zones and, for each bot base, a receive zone (its home, a mat in front
// of the base), a wander box beside it and a bot (BuildTsunamiBot) in its own
// colour that fetches from the round's spawn zones. Outside a Runtime::Build
// (the bots build their own). The scene lists the carriers with the users
// registry and the respawn component after the player's.

#include <vector>

#include "engine/core/runtime.h"
#include "games/tsunami/tb_bot_builder.h"
#include "games/tsunami/tsunami_layout.h"
#include "games/tsunami/tsunami_world.h"

namespace tsunami {

std::vector<TsunamiBot> BuildRivalBots(engine::Runtime& runtime, const TsunamiLayout& layout,
                                       const World& world);

}  // namespace tsunami
