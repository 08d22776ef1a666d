/*
 * Plays the shared bursts and hangs the confetti on ConfettiSlot::Play. The hook captures nothing
 * and looks up the current manager on each call, so it does nothing without one.
 */
#include "frame/effects/particle_manager.h"

#include "frame/audio/audio_manager.h"
#include "frame/settings/confetti_slot.h"

namespace frame {

void ParticleManager::OnSingletonAwake() {
  ConfettiSlot::Play = [] {
    if (ParticleManager* particles = Instance()) particles->PlayConfetti();
  };
}

void ParticleManager::PlayConfetti() {
  PlayParticle(m_confetti.Get());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCongratsSound();
}

void ParticleManager::PlayParticle(engine::ParticleSystem* effect) {
  if (effect) effect->Play();
}

}  // namespace frame
