/*
 * Turns the run's layout into general wave settings, has BuildTsunamiWaves make the pool and
 * launcher from them, then adds what further maps need: their end zones and the component that
 * moves the launcher between tracks.
 */
#include "games/tsunami/tsunami_run_waves.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/tsunami/tsunami_waves.h"

namespace tsunami {

RunWaves BuildRunWaves(engine::Runtime& runtime, const TsunamiRunLayout& layout) {
  RunWaves out;
  if (layout.tracks.empty()) {
    // An empty track list does not stop the build; start and end keep the defaults of
    // TsunamiWaveSettings.
    engine::Log::Error("TsunamiRun", "{}: no wave track; the waves stay at the origin", kTsunamiRunLayoutFile);
  }
  TsunamiWaveSettings settings;
  settings.source = std::string(kTsunamiRunLayoutFile);
  settings.width = layout.waveWidth;
  settings.height = layout.waveHeight;
  settings.depth = layout.waveDepth;
  if (!layout.tracks.empty()) {
    settings.start = layout.tracks.front().waveStart;
    settings.end = layout.tracks.front().waveEnd;
  }
  settings.waves = layout.waves;
  settings.loopSound = layout.waveLoopSound;
  const TsunamiWaves waves = BuildTsunamiWaves(runtime, settings);
  out.pool = waves.pool;
  out.launcher = waves.launcher;
  if (out.launcher) out.launcher->traceMap = true;
  // BuildTsunamiWaves put the first map's end zone; the others get theirs.
  for (std::size_t i = 1; i < layout.tracks.size(); ++i) {
    BuildWaveEndZone(runtime, layout.tracks[i].waveEnd, layout.waveWidth, layout.waveHeight);
  }
  // The points are copied in layout order, because Follow reads map n at index n - 1; reordering
  // the tracks would send waves down another map's lane.
  out.track = &runtime.CreateGameObject("WaveTrack").AddComponentWith<TsunamiRunTrack>([&](TsunamiRunTrack& t) {
    t.m_launcher = engine::Ref<GTS_WaveLauncher>(out.launcher);
    for (const TsunamiRunTrackLayout& track : layout.tracks) t.m_tracks.push_back({track.waveStart, track.waveEnd});
  });
  return out;
}

}  // namespace tsunami
