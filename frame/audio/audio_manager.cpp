/*
 * Shares a limited set of audio sources through two queues, checks the settings switches before
 * playing and cross-fades the music with tweens. A one-shot takes the front source and returns it
 * to the back at once, while a loop keeps its source in activeLoops_ until StopLoop gives it back.
 * OnSingletonAwake fills both queues and records the volume that CrossFade later returns to.
 * Sources are held by Ref and tested before use, since they can be destroyed with their objects.
 */
#include "frame/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/tweens.h"
#include "frame/settings/game_settings.h"

namespace frame {

using engine::AudioClipRef;
using engine::AudioSource;
using engine::Ref;

// The queues are copies of the scene lists, so a source added to soundSources or loopSources after
// this point does not join the rotation.
void AudioManager::OnSingletonAwake() {
  oneShotQueue_.assign(soundSources.begin(), soundSources.end());
  loopQueue_.assign(loopSources.begin(), loopSources.end());
  // Read before any fade has run, because a fade changes the source's volume and the scene value
  // could no longer be taken from it.
  if (AudioSource* music = musicSource.Get()) musicVolume_ = music->volume();
}

void AudioManager::PlaySound(const AudioClipRef& clip, float volume) {
  if (!clip || !GameSettings::SoundOn) return;
  // Sources destroyed with their objects drop out of the rotation.
  while (!oneShotQueue_.empty() && !oneShotQueue_.front()) oneShotQueue_.pop_front();
  if (oneShotQueue_.empty()) return;
  // With sources A, B and C, the first sound plays on A and leaves the order B, C, A, so the
  // fourth sound is the first to reuse A.
  Ref<AudioSource> source = oneShotQueue_.front();
  oneShotQueue_.pop_front();
  source->SetVolume(volume);
  source->PlayOneShot(clip);
  oneShotQueue_.push_back(std::move(source));
}

void AudioManager::PlayPitchedSound(const AudioClipRef& clip, float pitch) {
  AudioSource* source = m_pitchSource.Get();
  if (!clip || !source || !GameSettings::SoundOn) return;
  source->SetPitch(pitch);
  source->PlayOneShot(clip);
}

void AudioManager::PlayPunchSound() {
  // An empty list has no valid index to draw, so the random pick needs at least one clip.
  if (punchs.empty()) return;
  PlaySound(
      punchs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(punchs.size())))],
      1.0f);
}

void AudioManager::CrossFade(std::function<void()> swap) {
  AudioSource* music = musicSource.Get();
  if (!music) return;
  // Ends a cross-fade still in progress, so that two sequences do not drive the same volume.
  engine::tween::Kill(music);
  engine::Sequence fade = engine::tween::NewSequence();
  // The way back up aims at musicVolume_, not at the volume found on entry: if a source set to 0.8
  // is interrupted at 0.3, it still ends at 0.8. The swap runs between the halves, at silence.
  fade.Append(engine::tween::Fade(*music, 0.0f, kMusicFadeSeconds))
      .AppendCallback(std::move(swap))
      .Append(engine::tween::Fade(*music, musicVolume_, kMusicFadeSeconds));
  // Ties the whole sequence to the music source, which is the key the Kill above uses to find it
  // on the next change.
  fade.SetTarget(*music);
}

void AudioManager::PlayMusic(const AudioClipRef& clip) {
  AudioSource* music = musicSource.Get();
  if (!clip) {
    if (music) music->Stop();
    return;
  }
  if (!GameSettings::MusicOn || !music || music->clip() == clip) return;
  // The swap runs after the fade down, when the source may already be destroyed, so the lambda
  // holds a Ref and tests it instead of keeping the raw pointer.
  Ref<AudioSource> ref(music);
  CrossFade([ref, clip] {
    if (!ref) return;
    ref->SetClip(clip);
    // Music switched off during the fade stays off.
    if (GameSettings::MusicOn) ref->Play();
  });
}

void AudioManager::PlayMusicTrack(int index) {
  AudioSource* music = musicSource.Get();
  if (!music) return;
  // Handled before the range check, which would otherwise reject -1 with a warning.
  if (index == -1) {
    music->SetClip(nullptr);
    music->Stop();
    return;
  }
  if (index < 0 || index >= static_cast<int>(musicSound.size())) {
    engine::Log::Warning(name(), "no music track {} (there are {})", index, musicSound.size());
    return;
  }
  const AudioClipRef& track = musicSound[static_cast<std::size_t>(index)];
  if (music->clip() != track) {
    Ref<AudioSource> ref(music);
    // Although track is a reference into musicSound, the capture copies the clip reference, so the
    // list may change during the fade.
    CrossFade([ref, track] {
      if (!ref) return;
      ref->SetClip(track);
      if (GameSettings::MusicOn) ref->Play();
    });
  }
  // Runs even when the track is already the current one, so the call also brings playback into
  // line with the switches.
  ApplyAudioSettings();
}

void AudioManager::StartLoop(const AudioClipRef& clip, float volume) {
  // The contains test keeps one source per clip. Without it, emplace would leave the existing
  // entry alone, and the source just taken from the queue would end up in neither container.
  if (!clip || activeLoops_.contains(clip) || !GameSettings::SoundOn) return;
  while (!loopQueue_.empty() && !loopQueue_.front()) loopQueue_.pop_front();
  if (loopQueue_.empty()) return;
  Ref<AudioSource> source = loopQueue_.front();
  loopQueue_.pop_front();
  source->SetVolume(volume);
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  activeLoops_.emplace(clip, std::move(source));
}

void AudioManager::StopLoop(const AudioClipRef& clip) {
  if (!clip) return;
  auto it = activeLoops_.find(clip);
  if (it == activeLoops_.end()) return;
  // Copied out before the erase, which destroys the map entry holding the Ref.
  Ref<AudioSource> source = it->second;
  activeLoops_.erase(it);
  // A source destroyed while looping is not put back, so the pool shrinks by one.
  if (!source) return;
  source->Stop();
  loopQueue_.push_back(std::move(source));
}

void AudioManager::SetLoop(const AudioClipRef& clip, bool on, float volume) {
  if (on) {
    StartLoop(clip, volume);
  } else {
    StopLoop(clip);
  }
}

// New sounds check the switches themselves, but sources already playing change only when this
// runs, so call it after a switch has changed.
void AudioManager::ApplyAudioSettings() {
  if (AudioSource* music = musicSource.Get()) {
    if (GameSettings::MusicOn) {
      music->Play();
    } else {
      music->Stop();
    }
  }
  if (!GameSettings::SoundOn) {
    // Loops stay recorded: the same clip starts again only after StopLoop.
    for (auto* list : {&soundSources, &loopSources, &m_temporalSources}) {
      for (const Ref<AudioSource>& source : *list) {
        if (source) source->Stop();
      }
    }
  }
  // Temporary sources follow the switch both ways: muted while sound is off
  // (so that their own components cannot make them heard), heard again once
  // it is on.
  for (const Ref<AudioSource>& source : m_temporalSources) {
    if (!source) continue;
    source->SetMute(!GameSettings::SoundOn);
    if (GameSettings::SoundOn) source->Play();
  }
}

void AudioManager::RegisterTemporarySource(AudioSource& source) {
  // Entries of destroyed sources are cleared on each registration, which keeps the list from
  // growing over many short-lived objects.
  std::erase_if(m_temporalSources, [](const Ref<AudioSource>& s) { return !s; });
  if (std::find(m_temporalSources.begin(), m_temporalSources.end(), &source) !=
      m_temporalSources.end()) {
    return;
  }
  m_temporalSources.emplace_back(&source);
  // Muted right away, because ApplyAudioSettings may not run again until much later.
  if (!GameSettings::SoundOn) source.SetMute(true);
}

void AudioManager::UnregisterTemporarySource(AudioSource& source) {
  std::erase_if(m_temporalSources,
                [&source](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
}

}  // namespace frame
