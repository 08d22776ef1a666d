#pragma once
// The round's waves built in code from its layout: one inactive template per
// listed kind (the wave tag and a trigger on its object, a kinematic body, a
// child trigger with the kill tag, a looping sound, a cube in the kind's
// colour), the pool over them, the launcher from the start point to the end
// point, and the end zone there. With the layout's escapeLogs the templates
// are rolling logs (brown, spinning with RotateWood) under the log launcher.
// Inside a Runtime::Build.

#include "engine/core/runtime.h"
#include "games/tsunami/gts_wave_launcher.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_layout.h"

namespace tsunami {

struct TsunamiWaves {
  GTS_TsunamiPool* pool = nullptr;
  GTS_WaveLauncher* launcher = nullptr;
};

TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiLayout& layout);

}  // namespace tsunami
