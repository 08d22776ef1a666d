#pragma once
// Screen-space bursts shared by the games: the confetti (with the
// congratulation sound) played whenever something is unlocked, hatched,
// bought or won, and the `eat` burst.
//
//   if (auto* particles = ParticleManager::Instance()) particles->PlayConfetti();
//
// One per scene: a second manager destroys its own object. Instance reads
// as absent once the manager is destroyed with its scene, until the next
// scene's manager is created.

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/render/particle_system.h"

namespace frame {

class ParticleManager
    : public engine::SingletonComponent<ParticleManager, engine::DuplicatePolicy::DestroyObject> {
 public:
  engine::Ref<engine::ParticleSystem> m_confetti;
  engine::Ref<engine::ParticleSystem> eat;

  // The confetti and the congratulation sound.
  void PlayConfetti();
  void PlayEat() { PlayParticle(eat.Get()); }
  // Plays the given effect; none does nothing.
  void PlayParticle(engine::ParticleSystem* effect);

 protected:
  void OnSingletonAwake() override;
};

}  // namespace frame
