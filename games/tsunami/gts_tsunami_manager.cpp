/*
 * Launches waves along z through the shared launcher, supplying the travel tween and the reset
 * after a triple.
 */
#include "games/tsunami/gts_tsunami_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/tween/transform_tweens.h"

namespace tsunami {

GTS_TsunamiManager* GTS_TsunamiManager::Instance() {
  return engine::InstanceSlot<GTS_TsunamiManager>::Get();
}

void GTS_TsunamiManager::Awake() {
  if (!engine::InstanceSlot<GTS_TsunamiManager>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second wave launcher was removed");
    gameObject().runtime().Destroy(*this);
    return;
  }
  GTS_WaveLauncher::Awake();
}

void GTS_TsunamiManager::OnDestroy() { engine::InstanceSlot<GTS_TsunamiManager>::Release(this); }

engine::Tween GTS_TsunamiManager::Travel(GTS_Tsunami& wave) {
  // Only z counts: a track from z 0 to z 120 at speed 10 takes 12 seconds, whatever the end
  // point's x and y. A speed of 0 or less gives a duration of 0 instead of a division.
  const float seconds = wave._speed > 0.0f ? TrackLength() / wave._speed : 0.0f;
  return engine::tween::MoveZ(wave.transform(), m_endPos.z, seconds);
}

void GTS_TsunamiManager::AfterTriple() {
  _waveCount = 0;
  _timeSpawn = static_cast<float>(DrawInterval());
}

}  // namespace tsunami
