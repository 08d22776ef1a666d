/*
 * Moves a particle system to a position before starting it; the member form does nothing unless
 * enabled and holding a live reference.
 */
#include "frame/effects/particle_player.h"

#include "engine/core/transform.h"

namespace frame {

void ParticlePlayer::PlayAt(const engine::Vec3& position, engine::ParticleSystem& particle) {
  particle.transform().SetPosition(position);
  particle.Play();
}

void ParticlePlayer::PlayParticle() {
  engine::ParticleSystem* particle = m_particle.Get();
  if (!PlayEffect || !particle) return;
  PlayAt(transform().position(), *particle);
}

}  // namespace frame
