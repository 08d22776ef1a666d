#pragma once
// The egg animator's events: the break clip calls PlayEggCrackEffect (a
// 50 ms vibration and the crack sound), PlayEffect (15 particles) and
// SendFinishSignal (raises OnEggBreakAnimFinish) at its timed events.

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace idle {

class EggAnimEvents : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr int kParticles = 15;
  static constexpr int kVibrationMs = 50;

  engine::Event<> OnEggBreakAnimFinish;
  // Scene data.
  engine::Ref<engine::ParticleSystem> m_particle;

  void PlayEffect();
  void PlayEggCrackEffect();
  void SendFinishSignal();

  void Awake() override;
};

}  // namespace idle
