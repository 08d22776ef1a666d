#pragma once
// Turns the voices that sound into samples: 48 kHz interleaved stereo float
// in -1..1, each voice read from its clip's samples at its pitch, looped or
// not, times its gain, and the voices summed (the sum is clamped to -1..1).
// Pure and deterministic: no device, no clock, no threads of its own; the
// same submissions and render calls give the same samples.
//
// The game describes what sounds once a frame with Submit; the renderer
// keeps its own place in each voice between submissions, so a voice plays
// smoothly however the frames and the output buffers fall:
//   - a voice with a new key starts at its startSeconds;
//   - a listed voice takes the new gain, pitch, loop and advancing flag;
//   - a voice no longer listed fades out; a one-shot that reached its end
//     stays silent until it is no longer listed.
// Gain changes (also starts, stops and pauses) ramp over kRampFrames, so
// nothing clicks.
//
// Not thread-safe: the sound device calls Submit and Render under one lock
// (see SdlAudioOutput).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/clip_samples.h"

namespace engine {

inline constexpr int kAudioOutputRate = 48000;  // frames per second
inline constexpr int kAudioOutputChannels = 2;  // left, right

// A voice is one play of a clip on a source: the source's id and a number
// the source gives each play.
struct VoiceKey {
  std::uint64_t source = 0;
  std::uint64_t play = 0;
  bool operator==(const VoiceKey&) const = default;
};

struct RenderVoice {
  VoiceKey key;
  std::shared_ptr<const ClipSamples> samples;
  float startSeconds = 0.0f;  // where a voice starts when it is first heard
  float pitch = 1.0f;         // playback rate: 2 is an octave up and twice as fast
  bool loop = false;
  bool advancing = true;  // false while paused: silent, holding its place
  float gain = 1.0f;      // volume x listener volume x distance gain (0 when muted)
};

class AudioRenderer {
 public:
  // 5 ms at 48 kHz: the time a gain change takes.
  static constexpr int kRampFrames = 240;

  void Submit(const std::vector<RenderVoice>& voices);
  // While paused every voice fades out and holds its place.
  void SetPaused(bool paused) { paused_ = paused; }
  // Writes out.size() / 2 stereo frames (overwriting out).
  void Render(std::span<float> out);
  // Voices still playing or fading out.
  std::size_t activeVoices() const;

 private:
  struct Voice {
    RenderVoice voice;
    double position = 0.0;  // frames into the clip
    float gain = 0.0f;      // the gain now, ramping towards the target
    bool listed = true;
    bool ended = false;
  };
  // Adds one voice into out; false when it is done and can be dropped.
  bool Mix(Voice& v, std::span<float> out) const;

  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace engine
