#pragma once
// Measuring rendered sound in tests: buffers of 48 kHz interleaved stereo
// from an AudioRenderer, their level, and where they fall silent.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/audio/audio_capture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_renderer.h"
#include "engine/core/runtime.h"

namespace engine::testing {

// frames stereo frames from the renderer.
inline std::vector<float> RenderFrames(AudioRenderer& renderer, std::size_t frames) {
  std::vector<float> out(frames * kAudioOutputChannels);
  renderer.Render(out);
  return out;
}

// Root mean square of the left channel over frames [first, last).
inline double LeftRms(const std::vector<float>& buffer, std::size_t first = 0,
                     std::size_t last = static_cast<std::size_t>(-1)) {
  const std::size_t frames = buffer.size() / kAudioOutputChannels;
  if (last > frames) last = frames;
  if (first >= last) return 0.0;
  double sum = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    const double s = buffer[i * kAudioOutputChannels];
    sum += s * s;
  }
  return std::sqrt(sum / static_cast<double>(last - first));
}

// The frame after the last one that is not silent (0 for a silent buffer).
inline std::size_t SoundEnd(const std::vector<float>& buffer) {
  for (std::size_t i = buffer.size(); i > 0; --i) {
    if (std::fabs(buffer[i - 1]) > 1e-6f) return (i - 1) / kAudioOutputChannels + 1;
  }
  return 0;
}

// The largest jump between two neighbouring frames of the left channel.
inline float LargestStep(const std::vector<float>& buffer) {
  float step = 0.0f;
  for (std::size_t i = kAudioOutputChannels; i < buffer.size(); i += kAudioOutputChannels) {
    step = std::max(step, std::fabs(buffer[i] - buffer[i - kAudioOutputChannels]));
  }
  return step;
}

// Hears a runtime as the sound device does: after each game frame the
// mixer's voices go to the renderer, which then renders that frame's share
// of the output (800 frames for 1/60 s).
class Ear {
 public:
  // step runs one game frame of 1/60 s.
  std::vector<float> Listen(Runtime& runtime, const std::function<void()>& step, float seconds) {
    std::vector<float> out;
    const long frames = std::lround(seconds * 60.0f);
    for (long i = 0; i < frames; ++i) {
      step();
      renderer.Submit(CaptureVoices(runtime.Service<AudioMixer>(), bank));
      const std::vector<float> part = RenderFrames(renderer, kAudioOutputRate / 60);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

  AudioRenderer renderer;
  ClipSampleBank bank;
};

// Frames in a number of seconds of output.
inline std::size_t At(double seconds) {
  return static_cast<std::size_t>(seconds * kAudioOutputRate);
}

}  // namespace engine::testing
