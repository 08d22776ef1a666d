#include "games/tsunami/tsunami_run_waves.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"
#include "games/g67/g67_enemy.h"
#include "games/tsunami/tsunami_waves.h"

namespace tsunami {

namespace {

void AddHitBox(engine::Runtime& runtime, GTS_Tsunami& wave, const engine::Vec3& size) {
  engine::GameObject& hit = runtime.CreateGameObject("HitBox", &wave.transform());
  hit.SetTag(std::string(g67::kEnemyTag));
  hit.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  hit.AddComponentWith<g67::G67_Enemy>([&](g67::G67_Enemy& e) {
    e._name = "Tsunami";
    e._damage = static_cast<float>(kWaveHitDamage);
    e._speed = 0.0f;  // the wave's tween carries it; the enemies' moving switch must not
  });
}

}  // namespace

RunWaves BuildRunWaves(engine::Runtime& runtime, const TsunamiRunLayout& layout) {
  RunWaves out;
  if (layout.tracks.empty()) {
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
  const engine::Vec3 size{layout.waveWidth, layout.waveHeight, layout.waveDepth};
  if (out.pool) {
    for (const engine::Ref<GTS_Tsunami>& wave : out.pool->_listTsunami) {
      if (GTS_Tsunami* w = wave.Get()) AddHitBox(runtime, *w, size);
    }
  }
  // BuildTsunamiWaves put the first map's end zone; the others get theirs.
  for (std::size_t i = 1; i < layout.tracks.size(); ++i) {
    BuildWaveEndZone(runtime, layout.tracks[i].waveEnd, layout.waveWidth, layout.waveHeight);
  }
  out.track = &runtime.CreateGameObject("WaveTrack").AddComponentWith<TsunamiRunTrack>([&](TsunamiRunTrack& t) {
    t.m_launcher = engine::Ref<GTS_WaveLauncher>(out.launcher);
    for (const TsunamiRunTrackLayout& track : layout.tracks) t.m_tracks.push_back({track.waveStart, track.waveEnd});
  });
  return out;
}

}  // namespace tsunami
