// The sound device on SDL's "dummy" driver, which runs the audio thread and
// plays nowhere, so no sound card is needed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/window/sdl_audio_output.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class SdlAudioOutputTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
  }
  void TearDown() override {
    if (saved_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    RuntimeFixture::TearDown();
  }
  std::string saved_;
};

TEST_F(SdlAudioOutputTest, FollowsTheMixerFrameByFrameAndClosesWhileItPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<SdlAudioOutput> sound = SdlAudioOutput::Open(runtime());
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->driver(), "dummy");

  AudioSource& hum = Create("Hum").AddComponent<AudioSource>();
  hum.SetClip(MakeAudioClip("hum", 0.5f));
  hum.SetLoop(true);
  hum.Play();
  hum.PlayOneShot(MakeAudioClip("music_theme", 30.0f));
  EXPECT_EQ(sound->activeVoices(), 0u) << "handed over at the end of a frame";
  Step(3);
  EXPECT_EQ(sound->activeVoices(), 2u);
  // A pause and its end reach the device from the main thread too.
  Application::SetPaused(true);
  Step();
  Application::SetPaused(false);
  Step();
  EXPECT_EQ(sound->activeVoices(), 2u) << "held, not dropped, by the pause";
  sound.reset();  // the audio thread is still rendering
  Step();         // and the runtime no longer calls the output
}

TEST_F(SdlAudioOutputTest, ANoDeviceRunIsSilentWithAWarning) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_EQ(SdlAudioOutput::Open(runtime()), nullptr);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "no sound"));
}

}  // namespace
}  // namespace engine
