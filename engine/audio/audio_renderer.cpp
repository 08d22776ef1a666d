/*
 * Keeps a playback position and a ramping gain for each voice and sums the voices into the output
 * buffer. Submit matches the incoming list to the kept voices by key and updates, adds or unlists
 * them. Render clears the buffer, lets Mix add each voice, drops those for which Mix returns false
 * and clamps the sum.
 */
#include "engine/audio/audio_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioRenderer::Submit(const std::vector<RenderVoice>& voices) {
  // Whatever the loop below does not mark again stays unlisted, and Mix fades it out.
  for (Voice& v : voices_) v.listed = false;
  for (const RenderVoice& incoming : voices) {
    if (!incoming.samples) continue;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const Voice& v) { return v.voice.key == incoming.key; });
    if (it != voices_.end()) {
      // startSeconds is ignored for a known key, so a jump within a clip needs a new key;
      // AudioSource::SetTime takes a new play number for this.
      it->voice.pitch = incoming.pitch;
      it->voice.loop = incoming.loop;
      it->voice.advancing = incoming.advancing;
      it->voice.gain = incoming.gain;
      it->listed = true;
      continue;
    }
    Voice v;
    v.voice = incoming;
    const double start = std::isfinite(incoming.startSeconds) ? incoming.startSeconds : 0.0;
    v.position = std::max(0.0, start) * incoming.samples->sampleRate;
    // The frame count test keeps fmod from dividing by zero, which would make the position NaN.
    if (incoming.loop && incoming.samples->frames > 0) {
      v.position = std::fmod(v.position, static_cast<double>(incoming.samples->frames));
    }
    voices_.push_back(std::move(v));
  }
}

std::size_t AudioRenderer::activeVoices() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.ended; }));
}

bool AudioRenderer::Mix(Voice& v, std::span<float> out) const {
  const ClipSamples& clip = *v.voice.samples;
  const bool sounding = v.listed && v.voice.advancing && !paused_ && !v.ended;
  const float target = sounding ? std::clamp(v.voice.gain, 0.0f, 1.0f) : 0.0f;
  if (v.ended || (!sounding && v.gain <= 0.0f)) {
    v.gain = 0.0f;
    return v.listed;  // held (paused) or waiting to be unlisted
  }
  const double frames = static_cast<double>(clip.frames);
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 moves 0.5 frames each step, at pitch
  // 2 a whole frame.
  const double rate = static_cast<double>(v.voice.pitch) * clip.sampleRate / kAudioOutputRate;
  // The step is fixed, so a full 0 to 1 change takes 240 frames and a change of 0.5 takes 120.
  constexpr float kStep = 1.0f / AudioRenderer::kRampFrames;
  const std::size_t count = out.size() / kAudioOutputChannels;
  for (std::size_t i = 0; i < count; ++i) {
    if (v.gain < target) {
      v.gain = std::min(target, v.gain + kStep);
    } else if (v.gain > target) {
      v.gain = std::max(target, v.gain - kStep);
    }
    // Leaves before the position moves, so a paused voice resumes where its fade ended.
    if (v.gain <= 0.0f && target <= 0.0f) break;  // faded out: hold the place here
    if (v.position >= frames) {
      if (v.voice.loop && frames > 0.0) {
        // fmod keeps the overshoot: in a 100-frame clip 100.5 becomes 0.5, where a reset to 0
        // would make the loop drift.
        v.position = std::fmod(v.position, frames);
      } else {
        v.ended = true;
        break;
      }
    }
    const auto index = static_cast<std::int64_t>(v.position);
    const auto frac = static_cast<float>(v.position - static_cast<double>(index));
    const bool lastFrame = index + 1 >= clip.frames;
    for (int c = 0; c < kAudioOutputChannels; ++c) {
      const float a = clip.At(index, c);
      // The last frame of a clip that does not loop blends towards silence. Otherwise position
      // 10.25 mixes 0.75 of frame 10 with 0.25 of frame 11.
      const float b = lastFrame && !v.voice.loop ? 0.0f : clip.At(index + 1, c);
      out[i * kAudioOutputChannels + static_cast<std::size_t>(c)] +=
          v.gain * (a + (b - a) * frac);
    }
    v.position += rate;
  }
  if (v.ended) v.gain = 0.0f;
  // An ended voice is kept while listed; if it were dropped, the next Submit with its key would
  // start it again.
  return v.listed || v.gain > 0.0f;
}

void AudioRenderer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::erase_if(voices_, [&](Voice& v) { return !Mix(v, out); });
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine
