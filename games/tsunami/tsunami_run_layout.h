#pragma once
// The tsunami run's own scene data (data/tsunami/tsunami_run.json): the
// waves that sweep the 67 lanes in place of the enemy waves. Each map has
// its wave track, from the lane's mouth at the lobby to the lane's far end
// (where its end zone stands); the waves are as wide as the lane, and each
// kind has its speed. Everything else of the run is the 67 level
// (data/g67/level.json). A missing or bad field logs the file and the field
// and keeps the default below.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/math.h"
#include "games/tsunami/tsunami_layout.h"

namespace tsunami {

inline constexpr std::string_view kTsunamiRunLayoutFile = "tsunami/tsunami_run.json";

struct TsunamiRunTrackLayout {
  engine::Vec3 waveStart{0.0f, 1.75f, 1.0f};
  engine::Vec3 waveEnd{0.0f, 1.75f, 69.0f};
};
void from_json(const nlohmann::json& j, TsunamiRunTrackLayout& track);

struct TsunamiRunLayout {
  float waveWidth = 10.0f;  // across the lane
  float waveHeight = 3.5f;
  float waveDepth = 2.0f;  // along the lane
  std::vector<TsunamiRunTrackLayout> tracks;  // map 1, map 2
  std::vector<TsunamiWaveLayout> waves;       // five by default
  std::string waveLoopSound = "wave_loop";

  TsunamiRunLayout();
};
void from_json(const nlohmann::json& j, TsunamiRunLayout& layout);

}  // namespace tsunami
