#pragma once
// The crack on the ground where a climb lands: a short vibration (only with
// the vibration setting on), the crack animation and the particle, both
// moved to just above the effect's own position.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_animation.h"

namespace idle {

class GroundCrackEffect : public engine::Component {
 public:
  static constexpr int kVibrateMilliseconds = 50;
  static constexpr float kLift = 0.1f;  // above the effect's position

  // Scene data.
  engine::Ref<engine::TweenAnimation> m_crackAnim;
  engine::Ref<engine::ParticleSystem> m_particle;

  void Play();
};

}  // namespace idle
