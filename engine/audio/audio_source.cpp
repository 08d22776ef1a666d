/*
 * Tracks the playback state of one main clip and its overlapping one-shots, and reports each
 * change to the mixer. Awake finds the mixer, OnEnable registers with it, and from then on the
 * mixer calls Advance to move the clocks and finish clips. Each play takes the next number from
 * plays_, shared by the main clip and the one-shots, so no two plays of a source have the same
 * number.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

// Playback state and mixer_ keep their defaults; the copy gets its mixer in its own Awake.
AudioSource::AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

AudioMixer* AudioSource::Mixer() const {
  // Before Awake this falls back to the current runtime, and the result may be null, so callers
  // test it.
  if (mixer_) return mixer_;
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Service<AudioMixer>() : nullptr;
}

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == settings_.clip) return;
  if (playing_) {
    // Recorded before the clip is replaced, so the event names the clip that was stopped.
    // One-shots play on.
    if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::Stop, *this, settings_.clip);
    playing_ = false;
    paused_ = false;
  }
  settings_.clip = std::move(clip);
  time_ = 0.0f;
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, hence the separate test.
  settings_.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
  settings_.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
}

void AudioSource::SetSpatialBlend(float blend) {
  settings_.spatialBlend = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning(name(), "cannot play a disabled audio source");
    return;
  }
  if (!settings_.clip) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  // A restart gets a new number too; with the old one a renderer would take it for the same sound
  // going on.
  mainPlay_ = ++plays_;
  // Advance compares this with the current frame and skips the frame in which the clip started.
  startFrame_ = Time::frameCount();
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::Play, *this, settings_.clip);
}

void AudioSource::Stop() {
  AudioMixer* m = Mixer();
  if (playing_ && m) m->Record(AudioEventKind::Stop, *this, settings_.clip);
  for (const OneShot& shot : oneShots_) {
    if (m) m->Record(AudioEventKind::Stop, *this, shot.clip, shot.volumeScale);
  }
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Pause() {
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  // One flag holds the main clip and the one-shots together: Advance returns early for both.
  paused_ = true;
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::Pause, *this, settings_.clip);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::UnPause, *this, settings_.clip);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Warning(name(), "cannot play a disabled audio source");
    return;
  }
  if (!clip) return;
  if (!std::isfinite(volumeScale) || volumeScale < 0.0f) volumeScale = 0.0f;
  oneShots_.push_back({clip, volumeScale, 0.0f, Time::frameCount(), ++plays_});
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::PlayOneShot, *this, clip, volumeScale);
}

void AudioSource::SetTime(float seconds) {
  const float length = settings_.clip ? settings_.clip->length : 0.0f;
  // With no clip the length is 0, so the time is 0. Seeking to 9 in a 5 second clip gives 5, and
  // the next step finishes it or, when looping, wraps it.
  time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
  mainPlay_ = ++plays_;
}

void AudioSource::Advance(float seconds) {
  if (paused_) return;
  const std::int64_t frame = Time::frameCount();
  const float step = seconds * settings_.pitch;
  if (playing_ && settings_.clip && startFrame_ != frame) {
    time_ += step;
    const float length = settings_.clip->length;
    if (time_ >= length) {
      if (settings_.loop && length > 0.0f) {
        // Carries the overshoot into the next round: 4.9 + 0.3 in a 5 second clip gives 0.2.
        time_ = std::fmod(time_, length);
      } else {
        time_ = 0.0f;
        playing_ = false;
        // mixer_ is used without a test because only a registered source is advanced, and OnEnable
        // registers through mixer_.
        mixer_->Record(AudioEventKind::Finished, *this, settings_.clip);
      }
    }
  }
  // The index stays put after an erase, since the next shot has moved into that slot. The event is
  // recorded first, while shot still refers to a live element.
  for (std::size_t i = 0; i < oneShots_.size();) {
    OneShot& shot = oneShots_[i];
    if (shot.startFrame != frame) shot.time += step;
    if (shot.time >= shot.clip->length && shot.startFrame != frame) {
      mixer_->Record(AudioEventKind::Finished, *this, shot.clip, shot.volumeScale);
      oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void AudioSource::Awake() {
  mixer_ = &gameObject().runtime().Service<AudioMixer>();
}

void AudioSource::OnEnable() {
  // Needs Awake to have set mixer_.
  mixer_->Register(*this);
  if (settings_.playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Records a Stop for whatever still plays, then leaves the mixer's list.
  Stop();
  mixer_->Unregister(*this);
}

void AudioSource::OnDestroy() {
  // mixer_ is null when Awake never ran. The mixer holds raw pointers, so a source must be off its
  // list before it is freed.
  if (mixer_) mixer_->Unregister(*this);
}

}  // namespace engine
