#include "engine/audio/placeholder_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr float kSoundPeak = 0.25f;
constexpr float kMusicPeak = 0.12f;
constexpr float kNoteSeconds = 0.4f;  // a tune's notes are about this long
constexpr int kTuneNotes = 8;         // then the tune repeats

std::uint64_t NameHash(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // Mix the low bits, which the choices below read first.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

std::int64_t FramesOf(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
  return static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * kRate));
}

// A raised-cosine ramp from 0 at x = 0 to 1 at x = 1.
float Ramp(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

// One enveloped tone of n frames into out (added), starting at zero and
// ending at zero.
struct Tone {
  float frequency;  // Hz at the start
  float glide;      // the frequency falls by this fraction over the tone
  float overtone;   // level of the second harmonic, relative
  float peak;
  float attack;  // seconds
  float decay;   // seconds (time constant)
};

void AddTone(const Tone& tone, std::int64_t n, float* out) {
  if (n <= 0) return;
  const float seconds = static_cast<float>(n) / kRate;
  const float attack = std::min(tone.attack, seconds / 4.0f);
  const float release = std::min(0.02f, seconds / 4.0f);
  const float norm = 1.0f / (1.0f + tone.overtone);
  double phase = 0.0;
  for (std::int64_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float f = tone.frequency * (1.0f - tone.glide * t / seconds);
    float env = Ramp(t / attack) * std::exp(-std::max(0.0f, t - attack) / tone.decay);
    env *= Ramp((seconds - t) / release);
    const auto p = static_cast<float>(phase);
    out[i] += tone.peak * env * norm * (std::sin(p) + tone.overtone * std::sin(2.0f * p));
    phase += 2.0 * std::numbers::pi * f / kRate;
    if (phase > 2.0 * std::numbers::pi) phase -= 2.0 * std::numbers::pi;
  }
}

float Semitones(float base, int semitones) {
  return base * std::exp2(static_cast<float>(semitones) / 12.0f);
}

}  // namespace

bool IsMusicClipName(std::string_view name) {
  return name.starts_with("music");
}

ClipSamples MakePlaceholderSound(std::string_view name, float seconds) {
  ClipSamples clip;
  clip.sampleRate = kRate;
  clip.channels = 1;
  clip.frames = FramesOf(seconds);
  clip.samples.assign(static_cast<std::size_t>(clip.frames), 0.0f);
  const std::uint64_t h = NameHash(name);
  Tone tone;
  tone.frequency = Semitones(220.0f, static_cast<int>(h % 30));  // 220 Hz .. about 1.2 kHz
  tone.glide = static_cast<float>((h >> 8) % 5) * 0.05f;         // 0 .. 20 % downwards
  tone.overtone = 0.1f + static_cast<float>((h >> 16) % 4) * 0.1f;
  tone.peak = kSoundPeak;
  tone.attack = 0.008f;
  tone.decay = std::clamp(static_cast<float>(seconds) / 4.0f, 0.03f, 0.6f);
  AddTone(tone, clip.frames, clip.samples.data());
  return clip;
}

ClipSamples MakePlaceholderMusic(std::string_view name, float seconds) {
  ClipSamples clip;
  clip.sampleRate = kRate;
  clip.channels = 1;
  const std::int64_t total = FramesOf(seconds);
  if (total == 0) return clip;
  // Whole notes over the clip, so the loop point falls between two notes.
  const std::int64_t notes = std::max<std::int64_t>(1, std::llround(seconds / kNoteSeconds));
  const std::int64_t noteFrames = std::max<std::int64_t>(1, total / notes);
  clip.frames = notes * noteFrames;
  const std::int64_t stored = std::min<std::int64_t>(notes, kTuneNotes);
  clip.samples.assign(static_cast<std::size_t>(stored * noteFrames), 0.0f);

  const std::uint64_t h = NameHash(name);
  constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
  const float root = Semitones(196.0f, static_cast<int>(h % 7));  // G3 .. C#4
  std::uint64_t bits = h >> 3;
  for (std::int64_t k = 0; k < stored; ++k) {
    const int degree = static_cast<int>(bits % 8);  // 8 steps over one and a half octaves
    bits = bits >> 3 | (bits << 61);
    const int semis = kPentatonic[static_cast<std::size_t>(degree % 5)] + 12 * (degree / 5);
    Tone tone;
    tone.frequency = Semitones(root, semis);
    tone.glide = 0.0f;
    tone.overtone = 0.2f;
    tone.peak = kMusicPeak;
    tone.attack = 0.02f;
    tone.decay = kNoteSeconds / 2.5f;
    AddTone(tone, noteFrames, clip.samples.data() + k * noteFrames);
  }
  return clip;
}

ClipSamples MakePlaceholderClip(std::string_view name, float seconds) {
  return IsMusicClipName(name) ? MakePlaceholderMusic(name, seconds)
                               : MakePlaceholderSound(name, seconds);
}

}  // namespace engine
