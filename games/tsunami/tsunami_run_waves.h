#pragma once
// The run's waves on the two 67 maps, built from the run's layout inside a
// Runtime::Build: the pool of the listed kinds, each wave as wide as the
// lane; the launcher on map 1's track, naming the map in its trace lines;
// an end zone at the far end of every map's track; and the track follower
// that moves the launcher with the world switch.
//
// The waves carry no kill tag (the 67 run's characters die through their
// own health, not the racer's deadly contacts). Each wave has a hit box
// tagged "Enemy" with a still G67_Enemy of kWaveHitDamage, so the 67
// player's touch handling (death sound, shake, knock-back, the revive
// offer) and the 67 bots' health (knock-back, death, back 2 s later) take a
// wave as an enemy touch that kills, and the bots' enemy detector sees it.

#include "engine/core/runtime.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_run_layout.h"
#include "games/tsunami/tsunami_run_track.h"

namespace tsunami {

inline constexpr int kWaveHitDamage = 10000;

struct RunWaves {
  GTS_TsunamiPool* pool = nullptr;
  GTS_WaveLauncher* launcher = nullptr;
  TsunamiRunTrack* track = nullptr;
};

RunWaves BuildRunWaves(engine::Runtime& runtime, const TsunamiRunLayout& layout);

}  // namespace tsunami
