#pragma once
// The sound of a clip as samples: float frames in -1..1, one or two
// interleaved channels at the clip's own rate. The clip is `frames` long;
// the stored samples may be shorter and then repeat (a placeholder tune
// keeps a few bars, not minutes).

#include <cstdint>
#include <vector>

namespace engine {

struct ClipSamples {
  int sampleRate = 48000;
  int channels = 1;            // 1 (mono) or 2 (stereo, left first)
  std::vector<float> samples;  // interleaved
  std::int64_t frames = 0;     // the clip's length in frames

  std::int64_t storedFrames() const {
    return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
  }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
  // The sample of channel (0 or 1; a mono clip answers both) at frame, which
  // wraps over the clip's length, so a loop reads across its end.
  float At(std::int64_t frame, int channel) const {
    const std::int64_t stored = storedFrames();
    if (stored <= 0 || frames <= 0) return 0.0f;
    frame %= frames;
    if (frame < 0) frame += frames;
    frame %= stored;
    const int c = channel < channels ? channel : channels - 1;
    return samples[static_cast<std::size_t>(frame * channels + c)];
  }
};

}  // namespace engine
