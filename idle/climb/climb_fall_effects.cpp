/*
 * Ties sound and trails to the climb fall by subscribing to its enter and ground hit events, with
 * no polling. If the fall state is not set, a component logs an error and stays idle.
 */
#include "idle/climb/climb_fall_effects.h"

#include "engine/core/log.h"
#include "frame/audio/audio_manager.h"

namespace idle {

void ClimbFallSounds::Awake() {
  ClimbFallState* fall = m_fallState.Get();
  if (!fall) {
    engine::Log::Error(name(), "fall sounds need the climb fall state");
    return;
  }
  connections_.Connect(fall->OnStateEnterEvent, [] {
    // The audio manager is looked up on each event, so one that appears only after Awake is still
    // used.
    if (frame::AudioManager* audio = frame::AudioManager::Instance()) {
      audio->StartLoop(audio->m_windSound, kWindVolume);
    }
  });
  connections_.Connect(fall->OnGroundHitEvent, [] {
    if (frame::AudioManager* audio = frame::AudioManager::Instance()) {
      audio->PlaySound(audio->m_fallImpactSound, kImpactVolume);
      audio->StopLoop(audio->m_windSound);
    }
  });
}

void ClimbFallTrails::Awake() {
  ClimbFallState* fall = m_climbFallScript.Get();
  if (!fall) {
    engine::Log::Error(name(), "fall trails need the climb fall state");
    return;
  }
  connections_.Connect(fall->OnStateEnterEvent, [this] { SetEmitting(true); });
  connections_.Connect(fall->OnGroundHitEvent, [this] { SetEmitting(false); });
}

void ClimbFallTrails::SetEmitting(bool on) {
  for (const engine::Ref<engine::TrailRenderer>& trail : m_trailRenderers) {
    // Empty entries in the list are skipped.
    if (trail) trail->SetEmitting(on);
  }
}

}  // namespace idle
