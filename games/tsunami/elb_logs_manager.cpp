/*
 * Launches logs through the shared wave launcher, changing only the travel and the reset after a
 * triple.
 */
#include "games/tsunami/elb_logs_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/tween/transform_tweens.h"

namespace tsunami {

ELB_LogsManager* ELB_LogsManager::Instance() { return engine::InstanceSlot<ELB_LogsManager>::Get(); }

void ELB_LogsManager::Awake() {
  if (!engine::InstanceSlot<ELB_LogsManager>::Claim(this)) {
    engine::Log::Info(gameObject().name(), "a second log launcher was removed");
    gameObject().runtime().Destroy(*this);
    return;
  }
  GTS_WaveLauncher::Awake();
}

void ELB_LogsManager::OnDestroy() { engine::InstanceSlot<ELB_LogsManager>::Release(this); }

engine::Tween ELB_LogsManager::Travel(GTS_Tsunami& wave) {
  // The full 3D length is used because Move covers every axis: an offset of (30, 0, 40) at speed
  // 10 takes 5 seconds.
  const float distance = glm::length(m_endPos - m_startPos);
  const float seconds = wave._speed > 0.0f ? distance / wave._speed : 0.0f;
  return engine::tween::Move(wave.transform(), m_endPos, seconds);
}

void ELB_LogsManager::AfterTriple() {
  // Starting below 0 adds one more single launch before the count reaches kSpecialCount again.
  _waveCount = -1;
  _timeSpawn = static_cast<float>(DrawInterval());
}

}  // namespace tsunami
