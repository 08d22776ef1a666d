#pragma once
// The runtime's audio system. It advances every active audio source once per
// frame (at the end of the frame, by the real frame time; a clip started
// during a frame first advances in the next one) and records what
// happens: which clip started, stopped or ended on which source, at what
// volume, when. Tests inspect events() and Voices(); a real sound output can
// be plugged in with SetOutput and receives the same events, or reads
// Voices() once a frame (audio_capture.h) and plays them.
//
// The listener's global pause and volume live here too (AudioListener's
// static calls reach them).

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioListener;
class AudioSource;

enum class AudioEventKind {
  Play,  // the main clip started (also a restart)
  PlayOneShot,
  Stop,  // stopped by a call (Stop, a new clip, disabling, destruction)
  Pause,
  UnPause,
  Finished,  // a clip that does not loop reached its end (main clip or one-shot)
};

struct AudioEvent {
  AudioEventKind kind;
  std::string clip;        // the clip's name
  std::string source;      // the source's object name
  std::uint64_t sourceId;  // the source's InstanceId
  float volume;            // source volume x one-shot scale at that moment
  float pitch;
  bool loop;
  bool muted;
  double time;  // real time since start (Time::unscaledTime)
  std::int64_t frame;
};

// What is sounding now.
struct AudioVoice {
  const AudioSource* source;
  std::string clip;
  bool oneShot;
  float time;    // seconds into the clip
  float volume;  // source volume x one-shot scale
  // What reaches the ears: volume x listener volume, 0 when muted or paused.
  float audible;
  AudioClipRef asset;  // the clip itself
  std::uint64_t play;  // the source's number for this play (see AudioSource)
  float pitch;
  bool loop;       // a one-shot never loops
  bool advancing;  // false while the source or the listener holds it paused
};

// Receives every event as it happens (a real output plays from these).
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void OnAudioEvent(const AudioEvent& event) = 0;
};

class AudioMixer : public RuntimeService {
 public:
  explicit AudioMixer(Runtime& runtime);
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The recorded events, oldest first (the latest kMaxEvents are kept).
  static constexpr std::size_t kMaxEvents = 4096;
  const std::deque<AudioEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Events of one kind, or for one clip name.
  std::vector<AudioEvent> EventsOf(AudioEventKind kind) const;
  std::vector<AudioEvent> EventsFor(const std::string& clip) const;
  std::vector<AudioVoice> Voices() const;

  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);  // clamped to 0..1

  void SetOutput(AudioOutput* output) { output_ = output; }

  // The ears: the most recently enabled AudioListener, nullptr when none is.
  const AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

  // Advances every active source by `seconds` (the EndOfFrame hook).
  void Advance(float seconds);

  // Called by AudioSource.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  // Called by AudioListener.
  void Register(const AudioListener& listener);
  void Unregister(const AudioListener& listener);
  void Record(AudioEventKind kind, const AudioSource& source, const AudioClipRef& clip,
              float volumeScale = 1.0f);

 private:
  Runtime& runtime_;
  Runtime::HookId hook_ = 0;
  std::vector<AudioSource*> sources_;
  std::vector<const AudioListener*> listeners_;
  std::deque<AudioEvent> events_;
  AudioOutput* output_ = nullptr;
  bool listenerPaused_ = false;
  float listenerVolume_ = 1.0f;
};

}  // namespace engine
