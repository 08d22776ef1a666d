#pragma once
// A component that plays clips: one main clip (play, stop, pause, loop) and
// any number of one-shots that overlap on the same source. Time advances
// with the frames on real time (sounds do not slow down with the time
// scale), at the source's pitch, and stops while the listener is paused or
// the application is paused. The runtime's AudioMixer records everything a
// source does.
//
// Disabling the source or deactivating its object stops it; play calls on a
// source that is not active and enabled are ignored with a warning.

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_rolloff.h"
#include "engine/core/component.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  const AudioClipRef& clip() const { return clip_; }
  // A new clip stops what the main voice is playing.
  void SetClip(AudioClipRef clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to 0..3
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays the clip when the source becomes active and enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // Keeps playing while the listener is paused.
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
  // 0 (the default): heard the same everywhere; 1: fades with the distance
  // to the listener as rolloff() says; between: a mix of both.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);  // clamped to 0..1
  const AudioRolloff& rolloff() const { return rolloff_; }
  void SetRolloff(const AudioRolloff& rolloff) { rolloff_ = rolloff; }

  // Plays the clip from its start (also when it was playing or paused).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays clip once over whatever plays, at volume x volumeScale.
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

  // The main clip plays (paused counts as not playing).
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the main clip.
  float time() const { return time_; }
  void SetTime(float seconds);
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioMixer;
  struct OneShot {
    AudioClipRef clip;
    float volumeScale;
    float time;
    std::int64_t startFrame;
    std::uint64_t play;  // see mainPlay_
  };
  // Called by the mixer once per frame.
  void Advance(float seconds);
  AudioMixer* Mixer() const;

  AudioClipRef clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool ignoreListenerPause_ = false;
  float spatialBlend_ = 0.0f;
  AudioRolloff rolloff_;

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  std::int64_t startFrame_ = -1;  // a voice does not advance in the frame it starts
  std::vector<OneShot> oneShots_;
  // Each play (and each jump of the main clip's time) gets the next number,
  // so a sound output tells a restart from the same sound going on.
  std::uint64_t mainPlay_ = 0;
  std::uint64_t plays_ = 0;
  AudioMixer* mixer_ = nullptr;
};

}  // namespace engine
