// The renderer on clips made here: rates, pitch, looping, fades and the
// voice bookkeeping between submissions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_renderer.h"
#include "tests/support/audio_render_support.h"

namespace engine {
namespace {

using testing::LeftRms;
using testing::LargestStep;
using testing::RenderFrames;
using testing::SoundEnd;

// A clip of constant level: what comes out is the gain times the level.
std::shared_ptr<const ClipSamples> Constant(float seconds, int rate = kAudioOutputRate,
                                            float level = 0.5f) {
  // The frame count is cut down to a whole number, so 0.5 s at 44100 gives 22050 samples. With one
  // channel there is one sample per frame, so the buffer size and `frames` agree.
  auto clip = std::make_shared<ClipSamples>();
  clip->sampleRate = rate;
  clip->channels = 1;
  clip->frames = static_cast<std::int64_t>(seconds * static_cast<float>(rate));
  clip->samples.assign(static_cast<std::size_t>(clip->frames), level);
  return clip;
}

// The key is what makes two submissions the same voice. Its first part is fixed here, so `play`
// alone decides: the same number again continues the voice, another number starts a new one.
RenderVoice Voice(std::uint64_t play, std::shared_ptr<const ClipSamples> samples) {
  RenderVoice v;
  v.key = {1, play};
  v.samples = std::move(samples);
  return v;
}

// One row of the length table. `heardSeconds` is 0.5 divided by the pitch and does not depend on
// `clipRate`, because the renderer has to resample.
struct Duration {
  const char* name;
  int clipRate;
  float pitch;
  float heardSeconds;  // for a clip of 0.5 s
};

class RenderDurationTest : public ::testing::TestWithParam<Duration> {};

TEST_P(RenderDurationTest, AOneShotLastsItsLengthOverItsPitch) {
  AudioRenderer renderer;
  RenderVoice v = Voice(1, Constant(0.5f, GetParam().clipRate));
  v.pitch = GetParam().pitch;
  renderer.Submit({v});
  // Two seconds outlast the longest row, which is heard for 1 s at pitch 0.5, so the voice has
  // been dropped when the count is read below.
  const auto out = RenderFrames(renderer, kAudioOutputRate * 2);
  EXPECT_NEAR(static_cast<double>(SoundEnd(out)) / kAudioOutputRate, GetParam().heardSeconds,
              0.001);
  EXPECT_EQ(renderer.activeVoices(), 0u) << "ended";
}

// The 24000 row holds 12000 frames and must still sound for 0.5 s. A renderer that took one clip
// frame per output frame would end it after 0.25 s.
INSTANTIATE_TEST_SUITE_P(Rates, RenderDurationTest,
                         ::testing::Values(Duration{"AtOutputRate", 48000, 1.0f, 0.5f},
                                           Duration{"PitchTwo", 48000, 2.0f, 0.25f},
                                           Duration{"PitchHalf", 48000, 0.5f, 1.0f},
                                           Duration{"ClipAtHalfTheRate", 24000, 1.0f, 0.5f},
                                           Duration{"ClipAt44100", 44100, 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioRendererTest, GainScalesTheLevelAfterAShortRampAndBothChannelsCarryAMonoClip) {
  AudioRenderer renderer;
  RenderVoice v = Voice(1, Constant(1.0f));
  v.gain = 0.4f;
  renderer.Submit({v});
  const auto out = RenderFrames(renderer, 1000);
  EXPECT_LT(out[0], 0.01f) << "starts from silence";
  // Output is interleaved stereo: frame f lies at 2f and 2f + 1. This is the first frame past the
  // ramp, where 0.4 x 0.5 gives 0.2 on both sides.
  const std::size_t steady = AudioRenderer::kRampFrames;
  EXPECT_FLOAT_EQ(out[steady * 2], 0.2f);
  EXPECT_FLOAT_EQ(out[steady * 2 + 1], 0.2f);
  EXPECT_FLOAT_EQ(out[999 * 2], 0.2f);
}

TEST(AudioRendererTest, ALoopWrapsAndKeepsItsPlaceAcrossBuffers) {
  // A ramp clip 0, 1/100, ... 99/100 at the output rate: the rendered value
  // tells the position.
  auto ramp = std::make_shared<ClipSamples>();
  ramp->frames = 100;
  for (int i = 0; i < 100; ++i) ramp->samples.push_back(static_cast<float>(i) / 100.0f);
  AudioRenderer renderer;
  RenderVoice v = Voice(1, ramp);
  v.loop = true;
  renderer.Submit({v});
  RenderFrames(renderer, 300);  // past the ramp-in
  renderer.Submit({v});         // the same voice again: it goes on
  // A restart would also give 0 at frame 0, but frame 42 would then still be inside the ramp and
  // come out below 0.42. Frame 120 is number 420 overall, 20 into the fifth pass.
  const auto next = RenderFrames(renderer, 150);
  EXPECT_FLOAT_EQ(next[0], 0.0f) << "frame 300 is frame 0 of the fourth pass";
  EXPECT_FLOAT_EQ(next[2 * 42], 0.42f);
  EXPECT_FLOAT_EQ(next[2 * 120], 0.20f);
  EXPECT_EQ(renderer.activeVoices(), 1u);
}

TEST(AudioRendererTest, AVoiceThatIsNoLongerListedFadesOutWithoutAClick) {
  AudioRenderer renderer;
  // Ten seconds of clip, so the silence later on comes from the fade and not from the clip's end.
  renderer.Submit({Voice(1, Constant(10.0f, kAudioOutputRate, 0.8f))});
  const auto before = RenderFrames(renderer, 1000);
  // A submission is the whole list of voices. Leaving one out ends it, but over a ramp.
  renderer.Submit({});
  const auto after = RenderFrames(renderer, 1000);
  // The first frame is already one ramp step down.
  EXPECT_FLOAT_EQ(after[0], 0.8f - 0.8f / AudioRenderer::kRampFrames);
  EXPECT_LE(SoundEnd(after), static_cast<std::size_t>(AudioRenderer::kRampFrames));
  // A hard cut would show a step of 0.8, while the ramp moves by 0.8 / kRampFrames per frame.
  EXPECT_LT(LargestStep(after), 0.01f);
  EXPECT_LT(LargestStep(before), 0.01f);
  EXPECT_EQ(renderer.activeVoices(), 0u);
}

TEST(AudioRendererTest, AnEndedOneShotIsNotRestartedWhileItIsStillListed) {
  AudioRenderer renderer;
  const RenderVoice v = Voice(1, Constant(0.1f));
  renderer.Submit({v});
  // A fifth of a second is twice the clip's 0.1 s, so the voice has ended before it is listed
  // again.
  RenderFrames(renderer, kAudioOutputRate / 5);
  renderer.Submit({v});  // the game's own clock has not reached the end yet
  EXPECT_EQ(SoundEnd(RenderFrames(renderer, 1000)), 0u);
  // A new play of the same clip on the same source does start.
  renderer.Submit({Voice(2, Constant(0.1f))});
  EXPECT_GT(SoundEnd(RenderFrames(renderer, 1000)), 0u);
}

TEST(AudioRendererTest, PausingHoldsTheVoiceWhereItWasAndResumingGoesOnFromThere) {
  auto ramp = std::make_shared<ClipSamples>();
  ramp->frames = 48000;
  for (int i = 0; i < 48000; ++i) ramp->samples.push_back(static_cast<float>(i) / 48000.0f);
  for (const bool byVoice : {true, false}) {
    SCOPED_TRACE(byVoice ? "the voice is held" : "the whole output is paused");
    AudioRenderer renderer;
    RenderVoice v = Voice(1, ramp);
    renderer.Submit({v});
    RenderFrames(renderer, 1000);
    // Both ways of holding must fade out, keep the position and go on from it. The voice can be
    // held by its own flag or by the renderer as a whole.
    if (byVoice) {
      v.advancing = false;
      renderer.Submit({v});
    } else {
      renderer.SetPaused(true);
    }
    const auto held = RenderFrames(renderer, 2000);
    EXPECT_LE(SoundEnd(held), static_cast<std::size_t>(AudioRenderer::kRampFrames));
    // Both holds are undone whichever was used; the other call then changes nothing.
    v.advancing = true;
    renderer.Submit({v});
    renderer.SetPaused(false);
    // Frame 500 lies past the ramp-in, so the value gives the position: about 1740 / 48000 =
    // 0.036. Had the clip run on during the 2000 held frames it would be near 0.073, far outside
    // the tolerance.
    const auto resumed = RenderFrames(renderer, 1000);
    // Back at full gain, at about frame 1000 + the fade-out, not 3000.
    EXPECT_NEAR(resumed[2 * 500], (1000.0f + 240.0f + 500.0f) / 48000.0f, 0.001f);
  }
}

}  // namespace
}  // namespace engine
