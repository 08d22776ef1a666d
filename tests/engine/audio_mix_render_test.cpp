// What the mixer has sounding, rendered as the sound device plays it: the
// levels that reach the ears, mixing, looping, pitch and restarts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/data/data_assets.h"
#include "tests/support/audio_render_support.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::At;
using testing::LeftRms;
using testing::LargestStep;
using testing::SoundEnd;

class MixRenderTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The root is static, so TearDown resets it, before the base fixture takes down what it set
    // up.
    DataAssets::SetRoot(dataDir_.path());  // no clip files: placeholders only
  }
  void TearDown() override {
    DataAssets::SetRoot("");
    RuntimeFixture::TearDown();
  }
  // The returned reference belongs to the new object. The clip may be null for a source that is
  // used only with PlayOneShot.
  AudioSource& Source(const std::string& name, AudioClipRef clip) {
    AudioSource& s = Create(name).AddComponent<AudioSource>();
    s.SetClip(std::move(clip));
    return s;
  }
  // Steps the game while rendering, so changes made between two calls reach the mixer. The ear is
  // kept from call to call, and each call carries on where the last one stopped.
  std::vector<float> Listen(float seconds) {
    return ear_.Listen(runtime(), [this] { Step(); }, seconds);
  }
  testing::Ear ear_;
};

struct Level {
  const char* name;
  // Runs once the source plays; listener is the listener's object at the origin.
  std::function<void(AudioSource&, GameObject& listener)> change;
  double gain;  // the level heard, against the same source untouched
};

// MixRenderTest is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RenderedLevelTest : public MixRenderTest, public ::testing::WithParamInterface<Level> {};

// Measures the same clip twice over the same stretch, once untouched and once changed. Play starts
// it over each time, so the clip's own rise and decay cancel out in the ratio.
TEST_P(RenderedLevelTest, WhatReachesTheEarsIsWhatIsRendered) {
  GameObject& ears = Create("Ears");
  ears.AddComponent<AudioListener>();
  AudioSource& source = Source("Hum", MakeAudioClip("hum", 2.0f));
  source.Play();
  const double reference = LeftRms(Listen(0.5f), At(0.1), At(0.5));
  // The reference is a divisor below and must be clearly above silence.
  ASSERT_GT(reference, 0.01);
  source.Stop();
  // Gives the stopped voice time to fade out, so none of it is measured with the second run.
  Listen(0.1f);

  source.Play();
  // Runs after Play because some changes, such as Pause, act on a source that is already playing.
  GetParam().change(source, ears);
  const double heard = LeftRms(Listen(0.5f), At(0.1), At(0.5));
  EXPECT_NEAR(heard / reference, GetParam().gain, 1e-3);
}

// Builds a case with the source straight ahead on the z axis. The blend mixes the plain level with
// the distance level: at 2 m and blend 0.5 that is 0.5 * 1 + 0.5 * 0.5 = 0.75.
Level ThreeD(const char* name, float distance, float blend, double gain) {
  return {name,
          [distance, blend](AudioSource& s, GameObject&) {
            s.SetSpatialBlend(blend);
            s.transform().SetPosition({0.0f, 0.0f, distance});
          },
          gain};
}

// With the default rolloff, 20 m gives 1 / 20 = 0.05, while 500 m is held at the 50 m level of 1 /
// 50 = 0.02 and never fades to silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderedLevelTest,
    ::testing::Values(
        Level{"HalfVolume", [](AudioSource& s, GameObject&) { s.SetVolume(0.5f); }, 0.5},
        Level{"ListenerVolume",
              [](AudioSource&, GameObject&) { AudioListener::SetVolume(0.25f); }, 0.25},
        Level{"Muted", [](AudioSource& s, GameObject&) { s.SetMute(true); }, 0.0},
        Level{"Paused", [](AudioSource& s, GameObject&) { s.Pause(); }, 0.0},
        Level{"ListenerPaused", [](AudioSource&, GameObject&) { AudioListener::SetPause(true); },
              0.0},
        Level{"IgnoresTheListenerPause",
              [](AudioSource& s, GameObject&) {
                s.SetIgnoreListenerPause(true);
                AudioListener::SetPause(true);
              },
              1.0},
        // The default rolloff: full within 1 m, 1/distance, nothing quieter past 50 m.
        ThreeD("Near3d", 0.5f, 1.0f, 1.0), ThreeD("TwoMetres3d", 2.0f, 1.0f, 0.5),
        ThreeD("TwentyMetres3d", 20.0f, 1.0f, 0.05), ThreeD("PastMax3d", 500.0f, 1.0f, 0.02),
        ThreeD("HalfBlended", 2.0f, 0.5f, 0.75), ThreeD("TwoDimensional", 20.0f, 0.0f, 1.0),
        Level{"OwnRolloff",
              [](AudioSource& s, GameObject&) {
                s.SetSpatialBlend(1.0f);
                s.SetRolloff({.minDistance = 5.0f, .maxDistance = 10.0f});
                // 8 m lies between the two distances set here, so the level is minDistance over
                // distance, 5 / 8 = 0.625.
                s.transform().SetPosition({0.0f, 8.0f, 0.0f});
              },
              5.0 / 8.0},
        Level{"FromTheListenersPosition",
              [](AudioSource& s, GameObject& ears) {
                s.SetSpatialBlend(1.0f);
                s.transform().SetPosition({10.0f, 0.0f, 0.0f});
                // The distance that counts is 10 - 6 = 4 m, hence 0.25; measured from the origin
                // it would be 0.1.
                ears.transform().SetPosition({6.0f, 0.0f, 0.0f});
              },
              0.25},
        Level{"NoListenerHearsItAs2d",
              [](AudioSource& s, GameObject& ears) {
                s.SetSpatialBlend(1.0f);
                s.transform().SetPosition({0.0f, 0.0f, 20.0f});
                // At 20 m the level would be 0.05, but with no active listener there is no
                // distance to measure and the source plays at full level.
                ears.SetActive(false);
              },
              1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Records each source alone and then both together. This works sample by sample only because Play
// starts the clips at the same point and rendering repeats exactly.
TEST_F(MixRenderTest, TwoSourcesSum) {
  AudioSource& a = Source("A", MakeAudioClip("low", 1.0f));
  AudioSource& b = Source("B", MakeAudioClip("high", 1.0f));
  a.Play();
  const auto alone = Listen(0.5f);
  a.Stop();
  Listen(0.1f);
  b.Play();
  const auto other = Listen(0.5f);
  b.Stop();
  Listen(0.1f);
  a.Play();
  b.Play();
  const auto both = Listen(0.5f);
  // The loop below indexes all three recordings by the length of one.
  ASSERT_EQ(both.size(), alone.size());
  float worst = 0.0f;
  for (std::size_t i = 0; i < both.size(); ++i) {
    worst = std::max(worst, std::fabs(both[i] - (alone[i] + other[i])));
  }
  EXPECT_LT(worst, 1e-5f);
  EXPECT_GT(LeftRms(both), LeftRms(alone));
}

TEST_F(MixRenderTest, ALoopPlaysOnPastItsLengthWithoutAClickWhileAOneShotEnds) {
  const AudioClipRef clip = MakeAudioClip("tick", 0.5f);
  AudioSource& looped = Source("Loop", clip);
  looped.SetLoop(true);
  looped.Play();
  const auto loop = Listen(1.5f);
  // The clip lasts 0.5 s, so 1.0 to 1.2 s falls into its third pass.
  EXPECT_GT(LeftRms(loop, At(1.0), At(1.2)), 0.01) << "the third pass sounds";
  EXPECT_LT(LargestStep(loop), 0.08f);
  looped.Stop();
  Listen(0.1f);

  // The source has no clip of its own; PlayOneShot brings one along and ignores the loop setting
  // of the other source.
  Source("Shot", nullptr).PlayOneShot(clip);
  const auto shot = Listen(1.5f);
  EXPECT_NEAR(static_cast<double>(SoundEnd(shot)) / kAudioOutputRate, 0.5, 0.02);
  // Once the shot has ended, both the mixer and the renderer must have let go of its voice, and of
  // the stopped loop's as well.
  EXPECT_TRUE(runtime().Service<AudioMixer>().Voices().empty());
  EXPECT_EQ(ear_.renderer.activeVoices(), 0u);
}

TEST_F(MixRenderTest, PitchTwoEndsInHalfTheTime) {
  const AudioClipRef clip = MakeAudioClip("whistle", 0.6f);
  AudioSource& s = Source("S", nullptr);
  s.PlayOneShot(clip);
  // Listening for 1 s outlasts the 0.6 s clip, so the first shot is over before the pitch changes
  // and cannot be mistaken for the end of the second.
  const double normal = static_cast<double>(SoundEnd(Listen(1.0f))) / kAudioOutputRate;
  s.SetPitch(2.0f);
  s.PlayOneShot(clip);
  const double fast = static_cast<double>(SoundEnd(Listen(1.0f))) / kAudioOutputRate;
  EXPECT_NEAR(normal, 0.6, 0.02);
  EXPECT_NEAR(fast, 0.3, 0.02);
}

TEST_F(MixRenderTest, PlayingAgainStartsTheClipOverAndAJumpInTimeIsHeard) {
  AudioSource& s = Source("S", MakeAudioClip("bell", 2.0f));
  s.Play();
  const auto first = Listen(0.3f);
  // Called while the clip is still sounding: it has to start over, not carry on or add a second
  // copy.
  s.Play();
  const auto again = Listen(0.3f);
  // Jumps within the running clip. The next 0.3 s cover 1.5 to 1.8 s of the 2 s bell, so the
  // recording stays clear of its end.
  s.SetTime(1.5f);
  const auto late = Listen(0.3f);
  // Past the few milliseconds in which the old voice fades out.
  EXPECT_NEAR(LeftRms(again, At(0.05), At(0.3)), LeftRms(first, At(0.05), At(0.3)), 1e-4);
  EXPECT_LT(LeftRms(late, At(0.05), At(0.3)), LeftRms(first, At(0.05), At(0.3)) / 2)
      << "the decayed end of the bell";
}

}  // namespace
}  // namespace engine
