/*
 * Drives an AudioManager inside a stepped runtime and checks what reaches the mixer: which clip
 * started, on which source, with what volume and pitch. Checks read the mixer's event log, which
 * counts starts, or the present state of a source, which shows what is playing now; one suite
 * listens to the rendered samples instead. The sound and music switches are static, so a test sets
 * them directly and then calls ApplyAudioSettings to bring running sources into line. Fades and
 * removals need frames, so those tests step the runtime before they look.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/scene.h"
#include "frame/audio/audio_manager.h"
#include "tests/frame/popup_test_support.h"
#include "tests/support/audio_render_support.h"

namespace frame {
namespace {

using engine::AudioEvent;
using engine::AudioEventKind;

class AudioManagerTest : public testing::UiFrameFixture {
 protected:
  // The sources each started clip went to, in order.
  std::vector<std::string> SourcesOf(AudioEventKind kind) {
    // Clip and source are joined into one string, such as "a@Sound0", so a single vector
    // comparison checks the order of starts and the choice of source together.
    std::vector<std::string> out;
    for (const AudioEvent& e : mixer().EventsOf(kind)) out.push_back(e.clip + "@" + e.source);
    return out;
  }
  // A stopped source and a source without a clip both give an empty string, so comparing with ""
  // means silence. Testing the clip first also keeps the name from being read through a null clip.
  static std::string Playing(const engine::AudioSource& s) {
    return s.isPlaying() && s.clip() ? s.clip()->name : "";
  }
};

TEST_F(AudioManagerTest, OneShotsTakeTheSourcesInTurnAndOverlapInsteadOfCutting) {
  AudioManager& audio = MakeAudio(/*oneShotSources=*/3);
  const auto a = engine::MakeAudioClip("a", 1.0f);
  const auto b = engine::MakeAudioClip("b", 1.0f);
  audio.PlaySound(a, 1.0f);
  audio.PlaySound(b, 0.5f);
  audio.PlaySound(a, 1.0f);
  audio.PlaySound(b, 0.25f);
  // With three sources the fourth sound wraps round to Sound0.
  EXPECT_EQ(SourcesOf(AudioEventKind::PlayOneShot),
            (std::vector<std::string>{"a@Sound0", "b@Sound1", "a@Sound2", "b@Sound0"}));
  // Index 3 is the fourth sound, the second one on Sound0; it keeps its own volume instead of
  // taking that of the first.
  EXPECT_FLOAT_EQ(mixer().EventsOf(AudioEventKind::PlayOneShot)[3].volume, 0.25f);
  Step();
  // The first sound still plays under the fourth on the same source.
  int onFirst = 0;
  // Both clips last one second and a single step has passed, so Sound0 should carry two voices:
  // the first "a" and the second "b".
  for (const engine::AudioVoice& v : mixer().Voices()) {
    if (v.source == audio.soundSources[0].Get()) ++onFirst;
  }
  EXPECT_EQ(onFirst, 2);
  EXPECT_TRUE(mixer().EventsOf(AudioEventKind::Stop).empty());
}

// One row of the table: the call to make, and the clip and volume it must lead to.
struct NamedSound {
  const char* name;
  std::function<void(AudioManager&)> play;
  const char* clip;
  float volume;
};

// The fixture already derives from the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second copy of that base.
class NamedSoundTest : public AudioManagerTest, public ::testing::WithParamInterface<NamedSound> {};

TEST_P(NamedSoundTest, PlaysItsClipAtItsVolume) {
  AudioManager& audio = MakeAudio();
  GetParam().play(audio);
  // Events are looked up by clip name alone, so a size of one also rules out a second start of the
  // same clip.
  const auto events = mixer().EventsFor(GetParam().clip);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, AudioEventKind::PlayOneShot);
  EXPECT_FLOAT_EQ(events[0].volume, GetParam().volume);
}

// The last lambda turns the row's name into the test's suffix, as in
// Fixed/NamedSoundTest.PlaysItsClipAtItsVolume/Upgrade. gtest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Fixed, NamedSoundTest,
    ::testing::Values(
        NamedSound{"Button", [](AudioManager& a) { a.PlayButtonSound(); }, "button", 1.0f},
        NamedSound{"Popup", [](AudioManager& a) { a.PlayPopupSound(); }, "popup", 1.0f},
        NamedSound{"Notify", [](AudioManager& a) { a.PlayNotifySound(); }, "notify", 1.0f},
        NamedSound{"Congrats", [](AudioManager& a) { a.PlayCongratsSound(); }, "congrats", 1.0f},
        NamedSound{"Upgrade", [](AudioManager& a) { a.PlayUpgradeSound(); }, "upgrade", 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, PitchedAndPunchSoundsUseTheirOwnClips) {
  AudioManager& audio = MakeAudio();
  // The argument is a pitch, not a volume, and the sound goes to the source named Pitch instead of
  // taking a turn on the Sound sources.
  audio.PlayPlateSound(1.5f);
  const auto plate = mixer().EventsFor("plate");
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0].source, "Pitch");
  EXPECT_FLOAT_EQ(plate[0].pitch, 1.5f);

  // Just the sum over the two punch clips is checked, so the test holds however the plays are
  // split between them.
  for (int i = 0; i < 20; ++i) audio.PlayPunchSound();
  EXPECT_EQ(Plays("punch0") + Plays("punch1"), 20);

  audio.PlaySound(nullptr, 1.0f);
  audio.PlayPitchedSound(nullptr, 2.0f);
  // One plate and twenty punches make 21; the two null clips add no event and do not crash.
  EXPECT_EQ(mixer().EventsOf(AudioEventKind::PlayOneShot).size(), 21u);
}

TEST_F(AudioManagerTest, EachClipLoopsOnOneSourceWhileSourcesLast) {
  AudioManager& audio = MakeAudio(3, /*loopSources=*/2);
  audio.SetTreadmillLoop(true);
  // The repeated request is ignored: the clip is already looping, so the count below stays at 1.
  audio.SetTreadmillLoop(true);
  EXPECT_EQ(Plays("treadmill"), 1);
  audio.SetFootstepLoop(true);
  audio.SetTsunamiLoop(true);  // no free loop source
  EXPECT_EQ(Playing(*audio.loopSources[0]), "treadmill");
  EXPECT_TRUE(audio.loopSources[0]->loop());
  EXPECT_EQ(Playing(*audio.loopSources[1]), "footstep");
  EXPECT_EQ(Plays("tsunami"), 0);
  // A loop that found no source is not recorded as looping, which is why the same request can
  // succeed later, once a source is free.
  EXPECT_FALSE(audio.IsLooping(audio.tsunamiSound));

  // Stopping the treadmill frees source 0 while footstep keeps source 1, so the next loop must
  // land on source 0.
  audio.SetTreadmillLoop(false);
  EXPECT_EQ(Playing(*audio.loopSources[0]), "");
  audio.SetTsunamiLoop(true);
  EXPECT_EQ(Playing(*audio.loopSources[0]), "tsunami") << "the freed source is reused";
  audio.StopLoop(audio.m_windSound);  // not looping: nothing happens
  EXPECT_TRUE(audio.IsLooping(audio.tsunamiSound));
}

// Like NamedSound, but without a volume: these rows ask just whether the clip starts at all.
struct Gate {
  const char* name;
  std::function<void(AudioManager&)> play;
  const char* clip;
};

class SoundSwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(SoundSwitchTest, SoundOffSilencesIt) {
  AudioManager& audio = MakeAudio();
  GameSettings::SoundOn = false;
  // A request made while sound is off is dropped, not queued: after the second call the count is
  // 1, not 2. For the loop row it also means the refused loop was not recorded, or the second
  // SetWindLoop(true) would be ignored as a repeat.
  GetParam().play(audio);
  EXPECT_EQ(Plays(GetParam().clip), 0);
  GameSettings::SoundOn = true;
  GetParam().play(audio);
  EXPECT_EQ(Plays(GetParam().clip), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundSwitchTest,
    ::testing::Values(Gate{"OneShot", [](AudioManager& a) { a.PlayButtonSound(); }, "button"},
                      Gate{"Pitched", [](AudioManager& a) { a.PlayPlateSound(1.0f); }, "plate"},
                      Gate{"Loop", [](AudioManager& a) { a.SetWindLoop(true); }, "wind"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, SoundOffKeepsALoopRecordedAndSilentUntilItIsStartedAgain) {
  AudioManager& audio = MakeAudio();
  audio.SetTreadmillLoop(true);
  GameSettings::SoundOn = false;
  audio.ApplyAudioSettings();
  EXPECT_EQ(Playing(*audio.loopSources[0]), "");
  GameSettings::SoundOn = true;
  audio.ApplyAudioSettings();
  EXPECT_EQ(Playing(*audio.loopSources[0]), "") << "loop sources are not restarted";
  // The loop kept its record when sound went off, so asking for it again counts as a repeat and
  // starts nothing. It has to be set to false and then to true, as below, before the count goes
  // from 1 to 2.
  audio.SetTreadmillLoop(true);
  EXPECT_EQ(Plays("treadmill"), 1) << "still recorded as looping";
  audio.SetTreadmillLoop(false);
  audio.SetTreadmillLoop(true);
  EXPECT_EQ(Plays("treadmill"), 2);
}

TEST_F(AudioManagerTest, TemporarySourcesFollowTheSoundSwitch) {
  AudioManager& audio = MakeAudio();
  engine::AudioSource* temp = nullptr;
  Build([&] {
    temp = &Create("Engine hum").AddComponent<engine::AudioSource>();
    temp->SetClip(engine::MakeAudioClip("hum", 4.0f));
  });
  GameSettings::SoundOn = false;
  audio.RegisterTemporarySource(*temp);
  // Registering twice must leave one entry. A second entry would start the hum twice when sound
  // comes on, and the count below would be 2.
  audio.RegisterTemporarySource(*temp);
  EXPECT_TRUE(temp->mute());
  GameSettings::SoundOn = true;
  audio.ApplyAudioSettings();
  EXPECT_EQ(Plays("hum"), 1) << "registered once";
  GameSettings::SoundOn = false;
  audio.ApplyAudioSettings();
  // Switching sound off both stops the source and mutes it; stopping alone would not hold if other
  // code called Play on it.
  EXPECT_FALSE(temp->isPlaying());
  EXPECT_TRUE(temp->mute()) << "its own component cannot make it heard";
  GameSettings::SoundOn = true;
  audio.ApplyAudioSettings();
  EXPECT_FALSE(temp->mute()) << "heard again once sound is on";
  audio.UnregisterTemporarySource(*temp);
  GameSettings::SoundOn = false;
  audio.ApplyAudioSettings();
  GameSettings::SoundOn = true;
  audio.ApplyAudioSettings();
  // The two starts belong to the two times sound came on while the source was registered. The
  // third switch comes after UnregisterTemporarySource and adds none.
  EXPECT_EQ(Plays("hum"), 2);
}

// One row names a switch and a way to ask for sound. The switch is held as a pointer so that the
// same test body can turn off either MusicOn or SoundOn.
struct Switch {
  const char* name;
  bool* setting;  // the switch that goes off
  // Asks for sound; called again once the switch is off.
  std::function<void(AudioManager&, engine::AudioSource& temporary)> play;
};

class SwitchSilenceTest : public AudioManagerTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(SwitchSilenceTest, WhatTheSwitchTurnsOffIsSilentInTheRenderedSound) {
  AudioManager& audio = MakeAudio();
  engine::AudioSource* temporary = nullptr;
  Build([&] {
    temporary = &Create("Engine hum").AddComponent<engine::AudioSource>();
    temporary->SetClip(engine::MakeAudioClip("hum", 1.0f));
    // The hum lasts 1 s but the first listen takes 1.2 s. Without looping it would end by itself,
    // and the later silence would prove nothing about the switch.
    temporary->SetLoop(true);
  });
  engine::testing::Ear ear;
  // Steps the runtime while it records, so fades and component updates go on during the listening
  // time.
  auto listen = [&](float seconds) { return ear.Listen(runtime(), [this] { Step(); }, seconds); };
  GetParam().play(audio, *temporary);
  EXPECT_GT(engine::testing::LeftRms(listen(1.2f)), 0.005) << "heard while the switch is on";

  *GetParam().setting = false;
  audio.ApplyAudioSettings();
  listen(0.1f);  // what played fades out
  // Asking again with the switch off tests new requests as well as what was already playing when
  // it went off.
  GetParam().play(audio, *temporary);
  EXPECT_EQ(engine::testing::SoundEnd(listen(1.0f)), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchSilenceTest,
    ::testing::Values(
        Switch{"Music", &GameSettings::MusicOn,
               [](AudioManager& a, engine::AudioSource&) { a.PlayMusicTrack(0); }},
        Switch{"OneShots", &GameSettings::SoundOn,
               [](AudioManager& a, engine::AudioSource&) {
                 a.PlayButtonSound();
                 a.PlayPlateSound(1.5f);
               }},
        Switch{"Loops", &GameSettings::SoundOn,
               [](AudioManager& a, engine::AudioSource&) { a.SetWindLoop(true); }},
        Switch{"TemporarySource", &GameSettings::SoundOn,
               [](AudioManager& a, engine::AudioSource& temporary) {
                 // The direct Play call goes past the manager, so it is the mute on the registered
                 // source that has to keep this row silent.
                 a.RegisterTemporarySource(temporary);
                 temporary.Play();  // its own component plays it
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, ATrackChangeCrossFadesBackToTheMusicsOwnVolume) {
  AudioManager& audio = MakeAudio(3, 2, {"track0", "track1", "track2"});
  engine::AudioSource& music = *audio.musicSource;
  audio.PlayMusicTrack(0);
  StepSeconds(1.1f);
  EXPECT_EQ(Playing(music), "track0");
  // 0.8 is the music source's own volume, the level that later fades must come back to.
  EXPECT_FLOAT_EQ(music.volume(), 0.8f);

  audio.PlayMusicTrack(1);
  StepSeconds(0.25f);
  EXPECT_EQ(Playing(music), "track0") << "fading down";
  EXPECT_LT(music.volume(), 0.8f);
  EXPECT_GT(music.volume(), 0.0f);
  // A second change mid-fade fades from where the first left off and still
  // returns to the full volume, not to the half-faded one.
  audio.PlayMusicTrack(2);
  // The clip is exchanged within 0.55 s of the change, and by 1.05 s the volume is back at 0.8.
  StepSeconds(0.55f);
  EXPECT_EQ(Playing(music), "track2");
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(music.volume(), 0.8f);
  // The second change replaced track1 before the exchange, so that track is skipped without being
  // started.
  EXPECT_EQ(Plays("track1"), 0);
}

TEST_F(AudioManagerTest, TheSameTrackRestartsWithoutAFade) {
  AudioManager& audio = MakeAudio();
  audio.PlayMusicTrack(0);
  // Two seconds let the opening fade finish, so the volume checked below is not a value from the
  // middle of it.
  StepSeconds(2.0f);
  ASSERT_EQ(Plays("track0"), 1);
  audio.PlayMusicTrack(0);
  EXPECT_EQ(Plays("track0"), 2);
  EXPECT_FLOAT_EQ(audio.musicSource->volume(), 0.8f);
  EXPECT_FLOAT_EQ(audio.musicSource->time(), 0.0f);
  // Switching sound applies the settings, which restarts the music too.
  audio.ApplyAudioSettings();
  EXPECT_EQ(Plays("track0"), 3);
}

TEST_F(AudioManagerTest, MusicOffExchangesTheTrackSilentlyAndMusicOnPlaysIt) {
  AudioManager& audio = MakeAudio();
  GameSettings::MusicOn = false;
  audio.PlayMusicTrack(1);
  // The wait covers the whole fade: the clip is exchanged even with music off, but it is not
  // started until the settings are applied with music on.
  StepSeconds(1.2f);
  EXPECT_EQ(audio.musicSource->clip()->name, "track1");
  EXPECT_EQ(Plays("track1"), 0);
  GameSettings::MusicOn = true;
  audio.ApplyAudioSettings();
  EXPECT_EQ(Playing(*audio.musicSource), "track1");

  // A negative index means no music: the source stops and its clip is cleared.
  audio.PlayMusicTrack(-1);
  EXPECT_FALSE(audio.musicSource->isPlaying());
  EXPECT_EQ(audio.musicSource->clip(), nullptr);
  // Clearing the log first ensures that the warning found below comes from the out-of-range index
  // 7.
  logs_.Clear();
  audio.PlayMusicTrack(7);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "no music track 7"));
}

TEST_F(AudioManagerTest, PlayMusicSwapsOnlyWhileMusicIsOn) {
  AudioManager& audio = MakeAudio();
  const auto theme = engine::MakeAudioClip("theme", 90.0f);
  GameSettings::MusicOn = false;
  audio.PlayMusic(theme);
  StepSeconds(1.2f);
  // Unlike PlayMusicTrack, PlayMusic drops the request while music is off, so the clip stays null
  // and the theme must be asked for again.
  EXPECT_EQ(audio.musicSource->clip(), nullptr);
  GameSettings::MusicOn = true;
  audio.PlayMusic(theme);
  StepSeconds(1.2f);
  EXPECT_EQ(Playing(*audio.musicSource), "theme");
  EXPECT_FLOAT_EQ(audio.musicSource->volume(), 0.8f);
  audio.PlayMusic(theme);  // the same clip: nothing happens
  EXPECT_EQ(Plays("theme"), 1);
  audio.PlayMusic(nullptr);
  EXPECT_FALSE(audio.musicSource->isPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchedOffDuringTheFadeStaysOff) {
  AudioManager& audio = MakeAudio();
  const auto theme = engine::MakeAudioClip("theme", 90.0f);
  audio.PlayMusic(theme);
  // A quarter of a second falls inside the fade, before the exchange. The switch therefore has to
  // be looked at when the new clip is due to start, not just when it was requested.
  StepSeconds(0.25f);
  GameSettings::MusicOn = false;
  audio.ApplyAudioSettings();
  StepSeconds(1.2f);
  EXPECT_EQ(audio.musicSource->clip(), theme) << "the track is exchanged";
  EXPECT_EQ(Plays("theme"), 0) << "but not played";
}

TEST_F(AudioManagerTest, OneServiceSurvivesSceneLoadsAndACopyRemovesItself) {
  AudioManager& audio = MakeAudio();
  EXPECT_EQ(&audio.gameObject().scene(), &runtime().persistentScene());
  AudioManager& copy = MakeAudio();
  // The handle is taken before the step that destroys the copy. Afterwards the reference "copy"
  // dangles and must not be used, while the Ref can still be tested and reads as false.
  const engine::Ref<engine::GameObject> copyObject = &copy.gameObject();
  Step();
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(AudioManager::Instance(), &audio);
}

}  // namespace
}  // namespace frame
