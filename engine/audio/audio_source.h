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
  struct Settings {
    AudioClipRef clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate, 0..3
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool ignoreListenerPause = false;
    float spatialBlend = 0.0f;  // 0 (2D) .. 1 (3D)
    AudioRolloff rolloff;
    bool operator==(const Settings&) const = default;
  };

  AudioSource() = default;
  // Copies the settings; the copy is silent until it plays.
  AudioSource(const AudioSource& other);

  // No mutable access: the setters clamp and tell the mixer.
  const Settings& settings() const { return settings_; }
  const AudioClipRef& clip() const { return settings_.clip; }
  // A new clip stops what the main voice is playing.
  void SetClip(AudioClipRef clip);
  float volume() const { return settings_.volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return settings_.pitch; }
  void SetPitch(float pitch);  // clamped to 0..3
  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  bool mute() const { return settings_.mute; }
  void SetMute(bool mute);
  // Plays the clip when the source becomes active and enabled.
  bool playOnAwake() const { return settings_.playOnAwake; }
  void SetPlayOnAwake(bool play) { settings_.playOnAwake = play; }
  // Keeps playing while the listener is paused.
  bool ignoreListenerPause() const { return settings_.ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore) { settings_.ignoreListenerPause = ignore; }
  // 0 (the default): heard the same everywhere; 1: fades with the distance
  // to the listener as rolloff() says; between: a mix of both.
  float spatialBlend() const { return settings_.spatialBlend; }
  void SetSpatialBlend(float blend);  // clamped to 0..1
  const AudioRolloff& rolloff() const { return settings_.rolloff; }
  void SetRolloff(const AudioRolloff& rolloff) { settings_.rolloff = rolloff; }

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

  Settings settings_;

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
