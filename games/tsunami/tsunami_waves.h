#pragma once
// The waves built in code: one inactive template per listed kind (the wave
// tag and a trigger on its object, a kinematic body, a child trigger with the
// kill tag unless none is asked for, a looping sound, a cube in the kind's
// colour), the pool over them, the launcher from the start point to the end
// point, and the end zone there. With `logs` the templates are rolling logs
// (brown, spinning with RotateWood) under the log launcher. The round builds
// them from its layout, the run from its own file. Inside a Runtime::Build.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "games/tsunami/gts_wave_launcher.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_layout.h"

namespace tsunami {

struct TsunamiWaves {
  GTS_TsunamiPool* pool = nullptr;
  GTS_WaveLauncher* launcher = nullptr;
};

struct TsunamiWaveSettings {
  std::string source;  // the data file, named in error lines
  float width = 40.0f;  // across the track
  float height = 4.0f;
  float depth = 2.0f;   // along the track
  engine::Vec3 start{0.0f};
  engine::Vec3 end{0.0f};
  std::vector<TsunamiWaveLayout> waves;
  std::string loopSound = "wave_loop";
  bool logs = false;
  std::string killTag;  // the kill box's tag; empty: no kill box
};

// The round's waves from its layout (the template's kill tag).
TsunamiWaveSettings WaveSettingsOf(const TsunamiLayout& layout, std::string_view source);

TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiWaveSettings& settings);
TsunamiWaves BuildTsunamiWaves(engine::Runtime& runtime, const TsunamiLayout& layout, std::string_view source);

// A trigger at a track's end that sends the waves reaching it back to the pool.
engine::GameObject& BuildWaveEndZone(engine::Runtime& runtime, const engine::Vec3& at, float width, float height);

}  // namespace tsunami
