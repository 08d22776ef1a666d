#pragma once
// Plays one world particle effect at a position (the brainrot base slots
// when their earnings are collected).

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/particle_system.h"

namespace frame {

class ParticlePlayer : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> m_particle;
  bool PlayEffect = false;  // plays only when set

  // Moves the system to position and plays it.
  static void PlayAt(const engine::Vec3& position, engine::ParticleSystem& particle);
  // Plays m_particle at this component's position when PlayEffect is set.
  void PlayParticle();
};

}  // namespace frame
