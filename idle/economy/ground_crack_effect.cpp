/*
 * Plays the landing feedback in one call: the vibration first, then the crack and the particle,
 * each skipped when its reference is empty.
 */
#include "idle/economy/ground_crack_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "frame/settings/vibration.h"

namespace idle {

void GroundCrackEffect::Play() {
  frame::Vibration::Vibrate(kVibrateMilliseconds);
  const engine::Vec3 at = transform().position() + engine::Vec3{0.0f, kLift, 0.0f};
  if (engine::TweenAnimation* crack = m_crackAnim.Get()) {
    crack->transform().SetPosition(at);
  }
  if (engine::ParticleSystem* particle = m_particle.Get()) {
    particle->transform().SetPosition(at);
    particle->Play();
  }
  // Restarted only after the move above, so the crack does not begin at the place of the previous
  // landing.
  if (engine::TweenAnimation* crack = m_crackAnim.Get()) crack->Restart();
}

}  // namespace idle
