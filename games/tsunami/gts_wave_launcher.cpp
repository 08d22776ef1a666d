/*
 * Runs an endless loop that launches a wave, then waits. Spawn picks a random kind, or the special
 * set once the count reaches kSpecialCount; Launch takes a wave from the pool, starts the tween
 * supplied by the derived class and traces it. Spawn and AfterTriple set _timeSpawn and
 * _waveCount, which the loop and the next Spawn read.
 */
#include "games/tsunami/gts_wave_launcher.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/trace/game_trace.h"
#include "games/g67/g67_map_switch.h"

namespace tsunami {

void GTS_WaveLauncher::Awake() { trackLength_ = std::abs(m_endPos.z - m_startPos.z); }

void GTS_WaveLauncher::SetTrack(const engine::Vec3& start, const engine::Vec3& end) {
  m_startPos = start;
  m_endPos = end;
  trackLength_ = std::abs(m_endPos.z - m_startPos.z);
}

void GTS_WaveLauncher::Start() {
  if (!pool) pool = GTS_TsunamiPool::Instance();
  if (!pool) engine::Log::Error(gameObject().name(), "no wave pool in the scene; no wave comes");
  StartRoutine(LaunchRoutine());
}

engine::Routine GTS_WaveLauncher::LaunchRoutine() {
  for (;;) {
    // Spawning comes first, so the first launch needs no wait and a newly drawn interval applies
    // to the wait right after it.
    Spawn();
    co_await engine::WaitForSeconds{_timeSpawn};
  }
}

int GTS_WaveLauncher::DrawInterval() {
  WaveRandom& draws = random ? *random : defaultRandom_;
  // Range excludes its upper bound, so the + 1 lets kMaxInterval itself be drawn.
  return draws.Range(kMinInterval, kMaxInterval + 1);
}

void GTS_WaveLauncher::Spawn() {
  if (_waveCount == kSpecialCount) {
    for (GTS_TsunamiType kind : tsunamiSpecialTypes) Launch(kind);
    AfterTriple();
    return;
  }
  if (_listType.empty()) return;
  WaveRandom& draws = random ? *random : defaultRandom_;
  const GTS_TsunamiType kind = _listType[static_cast<std::size_t>(draws.Range(0, static_cast<int>(_listType.size())))];
  // A failed launch keeps the count and the interval, so the next try comes after the same wait.
  if (!Launch(kind)) return;
  _timeSpawn = static_cast<float>(DrawInterval());
  ++_waveCount;
}

bool GTS_WaveLauncher::Launch(GTS_TsunamiType kind) {
  GTS_TsunamiPool* waves = pool.Get();
  GTS_Tsunami* wave = waves ? waves->Take(kind) : nullptr;
  if (!wave) {
    engine::Log::Debug(gameObject().name(), "no wave of kind {}; the launch is skipped", ToString(kind));
    return false;
  }
  // Listed before the tween exists, because Return ignores a wave that is not on the active list.
  waves->AddActive(*wave);
  // Placed before it is activated, so a reused wave does not show at its last position and the
  // tween starts from here.
  wave->transform().SetPosition(m_startPos);
  wave->gameObject().SetActive(true);
  engine::Tween travel = Travel(*wave);
  travel.SetEase(engine::Ease::Linear)
      .SetTarget(wave->transform())
      .SetLink(wave->gameObject())
      .OnComplete([ref = engine::Ref<GTS_Tsunami>(wave)] {
        if (GTS_Tsunami* w = ref.Get()) w->ReturnToPool();
      });
  wave->m_travel = travel;
  if (traceMap) {
    const g67::G67_MapSwitch* world = g67::G67_MapSwitch::Current();
    frame::GameTrace::WriteFormat("wave", "kind={} map={}", ToString(kind), world ? world->CurrentMap() : 1);
  } else {
    frame::GameTrace::Write("wave", ToString(kind));
  }
  return true;
}

}  // namespace tsunami
