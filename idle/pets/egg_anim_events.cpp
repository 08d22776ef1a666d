/*
 * Connects the egg clip's named events to particles, sound and a finish signal, which
 * HatchEggPopup listens to so that the reveal follows the breaking egg.
 */
#include "idle/pets/egg_anim_events.h"

#include "frame/audio/audio_manager.h"
#include "frame/settings/vibration.h"

namespace idle {

void EggAnimEvents::Awake() {
  // Binding is by string, so these names have to match the ones in the clip.
  BindAnimationEvent("PlayEffect", [this] { PlayEffect(); });
  BindAnimationEvent("PlayEggCrackEffect", [this] { PlayEggCrackEffect(); });
  BindAnimationEvent("SendFinishSignal", [this] { SendFinishSignal(); });
}

void EggAnimEvents::PlayEffect() {
  if (engine::ParticleSystem* particle = m_particle.Get()) particle->Emit(kParticles);
}

void EggAnimEvents::PlayEggCrackEffect() {
  frame::Vibration::Vibrate(kVibrationMs);
  if (frame::AudioManager* audio = frame::AudioManager::Instance()) audio->PlayEggCrackSound();
}

void EggAnimEvents::SendFinishSignal() { OnEggBreakAnimFinish.Raise(); }

}  // namespace idle
