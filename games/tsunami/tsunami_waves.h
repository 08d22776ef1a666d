#pragma once
// The round's waves built in code from its layout: one inactive template per
// listed kind (the wave tag and a trigger on its object, a kinematic body, a
// child trigger with the kill tag, a looping sound, a cube in the kind's
// colour), the pool over them, the launcher from the start point to the end
// point, and the end zone there. Inside a Runtime::Build.

#include "engine/core/runtime.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_layout.h"

namespace tsunami {

struct TsunamiWaves {
  GTS_TsunamiPool* pool = nullptr;
  GTS_TsunamiManager* launcher = nullptr;
};

TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiLayout& layout);

}  // namespace tsunami
