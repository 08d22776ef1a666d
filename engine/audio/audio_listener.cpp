/*
 * Forwards the global pause and volume settings to the mixer and keeps the mixer's list of
 * listeners in step with enabling and disabling. The static calls find the mixer through the
 * current runtime, while the component callbacks use the runtime that owns their object.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

AudioMixer* CurrentMixer() {
  Runtime* runtime = Runtime::Current();
  if (!runtime) {
    Log::Error("Audio", "no runtime: listener setting ignored");
    return nullptr;
  }
  return &runtime->Service<AudioMixer>();
}

}  // namespace

bool AudioListener::pause() {
  AudioMixer* m = CurrentMixer();
  return m && m->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
  if (AudioMixer* m = CurrentMixer()) m->SetListenerPaused(paused);
}

float AudioListener::volume() {
  AudioMixer* m = CurrentMixer();
  // With no runtime the volume reads as full and pause() reads as false.
  return m ? m->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioMixer* m = CurrentMixer()) m->SetListenerVolume(volume);
}

void AudioListener::OnEnable() {
  gameObject().runtime().Service<AudioMixer>().Register(*this);
}

void AudioListener::OnDisable() {
  gameObject().runtime().Service<AudioMixer>().Unregister(*this);
}

void AudioListener::OnDestroy() {
  // Harmless after OnDisable: unregistering a listener that is no longer listed changes nothing.
  if (AudioMixer* m = gameObject().runtime().FindService<AudioMixer>()) m->Unregister(*this);
}

}  // namespace engine
