#include "games/tsunami/tsunami_run_layout.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_fields.h"

namespace tsunami {

TsunamiRunLayout::TsunamiRunLayout() {
  tracks = {TsunamiRunTrackLayout{}, TsunamiRunTrackLayout{{40.0f, 1.75f, 1.0f}, {40.0f, 1.75f, 69.0f}}};
  // Every kind is faster than the 67 player at its start (6 per second), so
  // a wave passes a runner from behind; the slow ones let a runner who sets
  // off right behind a wave reach the goal before the next one.
  waves = {TsunamiWaveLayout{"_verySlow", 7.0f}, TsunamiWaveLayout{"_normal", 9.0f},
           TsunamiWaveLayout{"_normal2", 10.0f}, TsunamiWaveLayout{"_fast", 13.0f},
           TsunamiWaveLayout{"_veryFast", 18.0f}};
}

void from_json(const nlohmann::json& j, TsunamiRunTrackLayout& track) {
  const TsunamiRunTrackLayout defaults;
  engine::ReadOptional(j, "waveStart", track.waveStart, defaults.waveStart);
  engine::ReadOptional(j, "waveEnd", track.waveEnd, defaults.waveEnd);
}

void from_json(const nlohmann::json& j, TsunamiRunLayout& layout) {
  const TsunamiRunLayout defaults;
  engine::ReadOptional(j, "waveWidth", layout.waveWidth, defaults.waveWidth);
  engine::ReadOptional(j, "waveHeight", layout.waveHeight, defaults.waveHeight);
  engine::ReadOptional(j, "waveDepth", layout.waveDepth, defaults.waveDepth);
  engine::ReadOptional(j, "tracks", layout.tracks, defaults.tracks);
  engine::ReadOptional(j, "waves", layout.waves, defaults.waves);
  engine::ReadOptional(j, "waveLoopSound", layout.waveLoopSound, defaults.waveLoopSound);
}

}  // namespace tsunami
