#pragma once
// The run's waves on the two 67 maps, built from the run's layout inside a
// Runtime::Build: the pool of the listed kinds, each wave as wide as the
// lane; the launcher on map 1's track, naming the map in its trace lines;
// an end zone at the far end of every map's track; and the track follower
// that moves the launcher with the world switch.
//
// The waves carry no kill tag: the run's characters die through the 67
// health (the player's TB_ChracterController, the bots' TB_BotHeal react to
// the wave tag on a wave's own object), not through the racer's deadly
// contacts, which would kill them a second time.

#include "engine/core/runtime.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_run_layout.h"
#include "games/tsunami/tsunami_run_track.h"

namespace tsunami {

struct RunWaves {
  GTS_TsunamiPool* pool = nullptr;
  GTS_WaveLauncher* launcher = nullptr;
  TsunamiRunTrack* track = nullptr;
};

RunWaves BuildRunWaves(engine::Runtime& runtime, const TsunamiRunLayout& layout);

}  // namespace tsunami
