#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      spatialBlend_(other.spatialBlend_),
      rolloff_(other.rolloff_) {}

AudioMixer* AudioSource::Mixer() const {
  if (mixer_) return mixer_;
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Service<AudioMixer>() : nullptr;
}

void AudioSource::SetClip(AudioClipRef clip) {
  if (clip == clip_) return;
  if (playing_) {
    if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::Stop, *this, clip_);
    playing_ = false;
    paused_ = false;
  }
  clip_ = std::move(clip);
  time_ = 0.0f;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 1.0f;
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::isfinite(blend) ? std::clamp(blend, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning(name(), "cannot play a disabled audio source");
    return;
  }
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  mainPlay_ = ++plays_;
  startFrame_ = Time::frameCount();
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::Play, *this, clip_);
}

void AudioSource::Stop() {
  AudioMixer* m = Mixer();
  if (playing_ && m) m->Record(AudioEventKind::Stop, *this, clip_);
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
  paused_ = true;
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::Pause, *this, clip_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioMixer* m = Mixer()) m->Record(AudioEventKind::UnPause, *this, clip_);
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
  const float length = clip_ ? clip_->length : 0.0f;
  time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
  mainPlay_ = ++plays_;
}

void AudioSource::Advance(float seconds) {
  if (paused_) return;
  const std::int64_t frame = Time::frameCount();
  const float step = seconds * pitch_;
  if (playing_ && clip_ && startFrame_ != frame) {
    time_ += step;
    const float length = clip_->length;
    if (time_ >= length) {
      if (loop_ && length > 0.0f) {
        time_ = std::fmod(time_, length);
      } else {
        time_ = 0.0f;
        playing_ = false;
        mixer_->Record(AudioEventKind::Finished, *this, clip_);
      }
    }
  }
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
  mixer_->Register(*this);
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  mixer_->Unregister(*this);
}

void AudioSource::OnDestroy() {
  if (mixer_) mixer_->Unregister(*this);
}

}  // namespace engine
