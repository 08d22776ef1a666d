/*
 * Plays clips through audio sources in a stepped runtime and checks both sides of the result: the
 * state on the source and what the mixer reports. A source's calls leave events in the mixer,
 * which also lists the voices sounding now with their time, volume and audible level. Time moves
 * only through `Step`, so positions follow from the number of steps, the pitch and any pause. The
 * last tests drive the volume by tweens and load a clip library from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// A quarter second is exact in binary, so sums of steps carry no rounding error.
constexpr float kDt = 0.25f;

// At normal pitch the jump clip ends after two steps and the music clip after four, which the step
// counts below rely on.
class AudioTest : public testing::RuntimeFixture {
 protected:
  AudioSource& Source(const std::string& name) { return Create(name).AddComponent<AudioSource>(); }
  AudioMixer& mixer() { return runtime().Service<AudioMixer>(); }

  AudioClipRef jump_ = MakeAudioClip("jump", 0.5f);
  AudioClipRef music_ = MakeAudioClip("music", 1.0f);
};

TEST_F(AudioTest, MainClipPlaysForItsLengthAndTheMixerRecordsIt) {
  AudioSource& s = Source("Sfx");
  s.SetClip(jump_);
  s.SetVolume(0.8f);
  // Moves the clock off zero first, so the event times below show game time and not time since the
  // play: started at 0.25, finished at 0.25 + 0.5 = 0.75.
  Step(1, kDt);
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  // The second step brings the position to 0.5, the clip's length, and that already counts as the
  // end.
  Step(1, kDt);
  EXPECT_FALSE(s.isPlaying());

  const auto& events = mixer().events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, AudioEventKind::Play);
  EXPECT_EQ(events[0].clip, "jump");
  EXPECT_EQ(events[0].source, "Sfx");
  EXPECT_EQ(events[0].sourceId, s.InstanceId());
  EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
  EXPECT_DOUBLE_EQ(events[0].time, 0.25);
  EXPECT_EQ(events[1].kind, AudioEventKind::Finished);
  EXPECT_DOUBLE_EQ(events[1].time, 0.75);
}

TEST_F(AudioTest, LoopingClipWrapsAndPitchChangesTheRate) {
  AudioSource& s = Source("Loop");
  s.SetClip(music_);
  s.SetLoop(true);
  s.SetPitch(2.0f);
  s.Play();
  Step(3, kDt);  // 1.5 s of clip at double rate: wrapped once
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
  // Wrapping is not an end, so a loop leaves no Finished event.
  EXPECT_TRUE(mixer().EventsOf(AudioEventKind::Finished).empty());
}

TEST_F(AudioTest, OneShotsOverlapOnOneSourceAndStopEndsThemAll) {
  AudioSource& s = Source("Shots");
  s.SetVolume(0.5f);
  // One-shots need no clip set on the source; each call brings its own.
  s.PlayOneShot(jump_);
  Step(1, kDt);
  // The scale multiplies the source's volume: 0.5 x 0.5 = 0.25, in the voice as well as in the
  // event. The step in between gives the two shots different ages, so the order of the voices can
  // be told.
  s.PlayOneShot(jump_, 0.5f);
  auto voices = mixer().Voices();
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_FLOAT_EQ(voices[0].time, 0.25f);
  EXPECT_FLOAT_EQ(voices[1].time, 0.0f);
  EXPECT_FLOAT_EQ(voices[1].volume, 0.25f);
  EXPECT_FALSE(s.isPlaying());  // one-shots are not the main clip
  Step(1, kDt);
  EXPECT_EQ(s.oneShotCount(), 1);  // the first has ended
  s.Stop();
  EXPECT_EQ(s.oneShotCount(), 0);
  auto shots = mixer().EventsOf(AudioEventKind::PlayOneShot);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FLOAT_EQ(shots[1].volume, 0.25f);
  // One Finished for the shot that ran out and one Stop for the call that cut the other short.
  EXPECT_EQ(mixer().EventsOf(AudioEventKind::Finished).size(), 1u);
  EXPECT_EQ(mixer().EventsOf(AudioEventKind::Stop).size(), 1u);
}

TEST_F(AudioTest, PauseHoldsTimeAndPlayRestartsFromTheBeginning) {
  AudioSource& s = Source("Music");
  s.SetClip(music_);
  s.Play();
  Step(2, kDt);
  s.Pause();
  EXPECT_TRUE(s.isPaused());
  EXPECT_FALSE(s.isPlaying());
  // These two steps add nothing: the position stays at 0.5, and the step after `UnPause` takes it
  // to 0.75.
  Step(2, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
  s.UnPause();
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
  s.Play();
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
  // Two events from two `Play` calls; resuming does not add one.
  EXPECT_EQ(mixer().EventsOf(AudioEventKind::Play).size(), 2u);
}

TEST_F(AudioTest, ListenerPauseVolumeAndMuteReachWhatIsAudible) {
  AudioSource& music = Source("Music");
  music.SetClip(music_);
  music.SetLoop(true);
  AudioSource& ui = Source("Ui");
  ui.SetClip(music_);
  ui.SetLoop(true);
  // Both sources loop the same clip, so this flag is what makes them differ under the listener's
  // pause.
  ui.SetIgnoreListenerPause(true);
  music.Play();
  ui.Play();
  AudioListener::SetVolume(0.5f);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  Step(2, kDt);
  EXPECT_FLOAT_EQ(music.time(), 0.0f);
  EXPECT_FLOAT_EQ(ui.time(), 0.5f);
  auto voices = mixer().Voices();
  ASSERT_EQ(voices.size(), 2u);
  // Voices come in the order they were started: music first, then ui. The music is silenced by the
  // pause, and ui is at 0.5 from the listener's volume alone, as its own was left at the default.
  EXPECT_FLOAT_EQ(voices[0].audible, 0.0f);
  EXPECT_FLOAT_EQ(voices[1].audible, 0.5f);
  // Now the roles swap: the music is audible again at the listener's 0.5, while ui is silenced by
  // its own mute.
  AudioListener::SetPause(false);
  ui.SetMute(true);
  voices = mixer().Voices();
  EXPECT_FLOAT_EQ(voices[0].audible, 0.5f);
  EXPECT_FLOAT_EQ(voices[1].audible, 0.0f);
}

TEST_F(AudioTest, SoundKeepsItsPaceAtTimeScaleZero) {
  AudioSource& s = Source("Sfx");
  s.SetClip(music_);
  s.Play();
  Time::SetTimeScale(0.0f);
  // Three steps of 0.25 s still advance the clip to 0.75, so sources run on unscaled time.
  Step(3, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource& s = Source("Sfx");
  s.SetClip(music_);
  s.Play();
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Playing while disabled is refused with a warning and is not kept for later.
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "cannot play a disabled audio source"));
  // Enabling starts playback here because of this flag, with no call to `Play`.
  s.SetPlayOnAwake(true);
  s.SetEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  s.SetClip(jump_);  // a new clip stops the old one
  EXPECT_FALSE(s.isPlaying());
  s.SetClip(nullptr);
  s.Play();  // no clip: nothing happens
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, MusicCrossFadeWithVolumeTweens) {
  AudioSource& s = Source("Music");
  s.SetClip(music_);
  s.SetLoop(true);
  s.SetVolume(0.6f);
  s.Play();
  auto next = MakeAudioClip("next", 10.0f);
  // Read before the fade, because the volume is 0 by the time the callback needs the level to
  // return to.
  const float remembered = s.volume();
  tween::Kill(&s);
  // The callback holds `s` by reference, so the source must outlive the tween, while `next` is
  // captured by value. The swap happens at volume 0, where the change of clip cannot be heard.
  tween::Fade(s, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&s, next, remembered] {
    s.SetClip(next);
    s.Play();
    tween::Fade(s, remembered, 0.5f).SetEase(Ease::Linear);
  });
  EXPECT_TRUE(tween::IsTweening(&s));
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s.volume(), 0.3f);
  // The fade-out completes in this step and its callback runs within it, so the new clip is
  // already playing and the second tween is set up.
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s.volume(), 0.0f);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(s.volume(), 0.6f);
  auto plays = mixer().EventsOf(AudioEventKind::Play);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].clip, "next");
  // The event keeps the volume at the moment of playing, which is before the fade-in has moved it.
  EXPECT_FLOAT_EQ(plays[1].volume, 0.0f);
  EXPECT_FALSE(tween::IsTweening(&s));
}

TEST_F(AudioTest, ClipLibraryReadsDataAndSkipsBadEntries) {
  auto json = nlohmann::json::parse(R"({"clips": [
      {"name": "button", "length": 0.2},
      {"name": "", "length": 1},
      {"length": 1},
      {"name": "coin", "length": "long"},
      {"name": "button", "length": 3}]})");
  // The second argument is the name put in front of the log messages.
  AudioClipLibrary library = AudioClipLibrary::FromJson(json, "audio/clips.json");
  // Left are button and coin. Entries with an empty or missing name are dropped, a bad length
  // keeps the entry at length 0, and of two equal names the first stays, so button remains 0.2
  // long.
  EXPECT_EQ(library.size(), 2u);
  ASSERT_TRUE(library.Get("button"));
  EXPECT_FLOAT_EQ(library.Get("button")->length, 0.2f);
  EXPECT_FLOAT_EQ(library.Get("coin")->length, 0.0f);
  EXPECT_EQ(library.Get("missing"), nullptr);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "audio/clips.json: clips[1] has no name"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "bad length"));
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "listed twice"));

  // An array where an object is expected gives an empty library.
  AudioClipLibrary empty = AudioClipLibrary::FromJson(nlohmann::json::array(), "x.json");
  EXPECT_EQ(empty.size(), 0u);
}

}  // namespace
}  // namespace engine
