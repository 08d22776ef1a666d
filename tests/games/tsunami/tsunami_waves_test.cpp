// Waves and rolling logs on a small track: the launch bookkeeping of both
// launchers, intervals, travel times, the end zone's early return, kill
// contacts through the template's death detector, and the log spin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "frame/audio/audio_manager.h"
#include "frame/settings/game_settings.h"
#include "games/tsunami/rotate_wood.h"
#include "template/shield/shield_component.h"
#include "tests/games/tsunami/wave_track_fixture.h"

namespace tsunami::testing {
namespace {

// Runs a launcher, its pool and the waves on scripted random draws and simulated time, then checks
// positions, counts and logged lines. BuildTrack sets up the scene, and the first frame after it
// makes the first launch, so draws_ and any change to _listType must be in place before that
// frame. A launch that succeeds takes its kind from draws_.ints and then its interval. Its wave
// stays in ActiveTsunamis until the end of its travel or the end zone puts it back on the free
// list. Loops that build a track per case call RestartRuntime first, so no wave or count carries
// over.
class TsunamiWavesTest : public WaveTrackFixture {};

// Twenty single launches bring the count to 20 and the next one is a triple. Tsunami then restarts
// from 0, so launches 22 to 41 count up again and 42 is the second triple. Logs restarts from -1
// and needs one launch more, which puts its second triple at 43.
TEST_F(TsunamiWavesTest, TriplesComeAtTheLaunchesEachLauncherCountsTo) {
  struct Case {
    LauncherKind launcher;
    std::vector<int> triples;  // launch numbers, from 1
    int countAfterFirstTriple;
  };
  const Case cases[] = {
      {LauncherKind::Tsunami, {21, 42}, 0},
      {LauncherKind::Logs, {21, 43}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launcher == LauncherKind::Tsunami ? "tsunami" : "logs");
    RestartRuntime();
    TrackOptions options;
    options.launcher = c.launcher;
    BuildTrack(options);
    // Spawn is called directly in the loop below instead of being left to the launcher's timer, so
    // the pool is assigned by hand first.
    launcher_->pool = pool_;
    std::vector<int> triples;
    const std::size_t linesBefore = WaveLines().size();
    for (int launch = 1; launch <= 45; ++launch) {
      const std::size_t before = pool_->ActiveTsunamis().size();
      launcher_->Spawn();
      // The growth of the active list tells a single launch from a triple. No time passes inside
      // the loop, so no wave returns and shrinks the list between the two readings.
      const std::size_t grown = pool_->ActiveTsunamis().size() - before;
      ASSERT_TRUE(grown == 1 || grown == 3) << "launch " << launch;
      if (grown == 3) {
        triples.push_back(launch);
        if (triples.size() == 1) {
          EXPECT_EQ(launcher_->_waveCount, c.countAfterFirstTriple);
          const std::vector<std::string> lines = WaveLines();
          EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
                    (std::vector<std::string>{"_veryFast", "_fast", "_normal2"}));
        }
      }
    }
    EXPECT_EQ(triples, c.triples);
    // A single launch logs one line and a triple three, so two triples among 45 launches give 43 +
    // 6 = 49 lines, the same as 45 + 2 * 2.
    EXPECT_EQ(WaveLines().size() - linesBefore, 45u + 2u * c.triples.size());
  }
}

TEST_F(TsunamiWavesTest, TheFirstWaveLeavesAtOnceAndTheNextAfterTheDrawnWholeSeconds) {
  draws_.ints = {1, 7, 0, 3};  // _normal, then 7 s; _fast, then 3 s
  BuildTrack({});
  Frames(1);
  EXPECT_EQ(WaveLines(), (std::vector<std::string>{"_normal"}));
  EXPECT_EQ(launcher_->_timeSpawn, 7.0f);
  EXPECT_EQ(launcher_->_waveCount, 1);
  // The waits straddle each due time: the 7 s launch falls between 6.9 and 7.1 s, and the 3 s
  // drawn with it put the third launch near 10 s, between 9.9 and 10.1 s.
  Seconds(6.9f);
  EXPECT_EQ(WaveLines().size(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(WaveLines(), (std::vector<std::string>{"_normal", "_fast"}));
  Seconds(2.8f);
  EXPECT_EQ(WaveLines().size(), 2u);
  Seconds(0.2f);
  EXPECT_EQ(WaveLines().size(), 3u);
  // Kinds among the five, intervals among 3 to 10.
  ASSERT_GE(draws_.intRanges.size(), 4u);
  EXPECT_EQ(draws_.intRanges[0], (std::pair<int, int>{0, 5}));
  // The upper bound of a range is exclusive, so 11 is what lets an interval of 10 be drawn.
  EXPECT_EQ(draws_.intRanges[1], (std::pair<int, int>{3, 11}));
}

// A skipped launch uses up its kind draw but draws no interval. The 4 is spent on the first try,
// and the 1 and 5 are left as kind and interval for the retry. If the skip drew an interval too,
// it would take the 1 and the retry would read 5 as its kind.
TEST_F(TsunamiWavesTest, AKindWithoutATemplateSkipsTheLaunchAndKeepsCountAndInterval) {
  draws_.ints = {4, 1, 5};  // _verySlow (no template), then _normal and 5 s
  TrackOptions options;
  options.kinds = {GTS_TsunamiType::_fast, GTS_TsunamiType::_normal, GTS_TsunamiType::_normal2,
                   GTS_TsunamiType::_veryFast};
  BuildTrack(options);
  Frames(1);
  EXPECT_TRUE(WaveLines().empty());
  EXPECT_EQ(launcher_->_waveCount, 0);
  // The timer keeps the 16 s it started with, so the retry comes at about 16 s, between the checks
  // at 15.8 and 16.2 s.
  EXPECT_EQ(launcher_->_timeSpawn, 16.0f);
  EXPECT_TRUE(pool_->ActiveTsunamis().empty());
  Seconds(15.8f);
  EXPECT_TRUE(WaveLines().empty());
  Seconds(0.4f);
  EXPECT_EQ(WaveLines(), (std::vector<std::string>{"_normal"}));
  EXPECT_EQ(launcher_->_waveCount, 1);
  EXPECT_EQ(launcher_->_timeSpawn, 5.0f);
}

TEST_F(TsunamiWavesTest, AWaveMovesAlongZOnlyAndALogInAStraightLineInDistanceOverSpeed) {
  struct Case {
    LauncherKind launcher;
    engine::Vec3 start, end;
    engine::Vec3 halfway;  // at 10 s of 20
  };
  // Both cases take 20 s, so the same waits serve both. The wave ignores the 25 units of x and 2
  // of y between start and end, while the log covers the whole diagonal, the root of 120² + 160².
  const Case cases[] = {
      // Track 200 at speed 10: 20 s; x and y stay.
      {LauncherKind::Tsunami, {5.0f, 1.0f, 0.0f}, {30.0f, 3.0f, 200.0f}, {5.0f, 1.0f, 100.0f}},
      // 200 units in a straight line (120 across, 160 along).
      {LauncherKind::Logs, {-60.0f, 1.0f, 0.0f}, {60.0f, 1.0f, 160.0f}, {0.0f, 1.0f, 80.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launcher == LauncherKind::Tsunami ? "tsunami" : "logs");
    RestartRuntime();
    draws_.ints = {1, 10};
    TrackOptions options;
    options.launcher = c.launcher;
    options.start = c.start;
    options.end = c.end;
    BuildTrack(options);
    Frames(1);
    ASSERT_EQ(pool_->ActiveTsunamis().size(), 1u);
    GTS_Tsunami* wave = pool_->ActiveTsunamis()[0].Get();
    // The track length counts z alone: it is 160 for the logs, although their path is 200 long.
    EXPECT_EQ(launcher_->TrackLength(), std::abs(c.end.z - c.start.z));
    Seconds(10.0f);
    const engine::Vec3 p = wave->transform().position();
    EXPECT_NEAR(p.x, c.halfway.x, 0.5f);
    EXPECT_NEAR(p.y, c.halfway.y, 0.01f);
    EXPECT_NEAR(p.z, c.halfway.z, 0.5f);
    Seconds(9.8f);
    EXPECT_TRUE(wave->gameObject().activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(wave->gameObject().activeSelf());
    // The list is searched for this wave rather than expected to be empty, because the 10 s
    // interval makes another launch due before the first wave ends.
    EXPECT_TRUE(std::none_of(pool_->ActiveTsunamis().begin(), pool_->ActiveTsunamis().end(),
                             [&](const engine::Ref<GTS_Tsunami>& w) { return w.Get() == wave; }));
    EXPECT_EQ(pool_->FreeCount(GTS_TsunamiType::_normal), 1u);
  }
}

TEST_F(TsunamiWavesTest, AWaveTheEndZoneReturnsIsNotMovedOnNorReturnedAgain) {
  draws_.defaultInt = 10;  // every interval 10 s; every kind drawn as the last
  draws_.ints = {1, 10};   // the first wave: _normal
  TrackOptions options;
  options.endZoneZ = 60.0f;
  options.kinds = {GTS_TsunamiType::_normal, GTS_TsunamiType::_verySlow};
  BuildTrack(options);
  Frames(1);
  GTS_Tsunami* wave = pool_->ActiveTsunamis()[0].Get();
  // The second launch is due only at 10 s, so nothing else can be in the active list when it is
  // checked below.
  Seconds(7.0f);  // at the end zone near 5.8 s; its tween would run to 20 s
  EXPECT_FALSE(wave->gameObject().activeSelf());
  // Returning a wave also puts its local position back to the start. The value is compared
  // exactly, so even one more step of the tween would show.
  EXPECT_EQ(wave->transform().localPosition().z, 0.0f);
  EXPECT_TRUE(pool_->ActiveTsunamis().empty());
  EXPECT_EQ(pool_->FreeCount(GTS_TsunamiType::_normal), 1u);
  // A second return of a wave that is not travelling is ignored.
  pool_->Return(*wave);
  EXPECT_EQ(pool_->FreeCount(GTS_TsunamiType::_normal), 1u);
  // A tween still running after the return would move the wave about 10 units in this second.
  Seconds(1.0f);
  EXPECT_EQ(wave->transform().localPosition().z, 0.0f);

  // Taken again, it travels its own launch only and is handed out once.
  GTS_Tsunami* again = pool_->Take(GTS_TsunamiType::_normal);
  // Had the repeated return put the wave on the free list twice, this second Take would hand out
  // the same object again.
  GTS_Tsunami* other = pool_->Take(GTS_TsunamiType::_normal);
  EXPECT_EQ(again, wave);
  EXPECT_NE(other, wave);
  EXPECT_EQ(pool_->FreeCount(GTS_TsunamiType::_normal), 0u);
}

// One kind means one wave object serves every launch here. A tween or end callback left over from
// an earlier travel would therefore act on the current one, by moving the wave or by returning it
// too soon.
TEST_F(TsunamiWavesTest, ARelaunchedWaveKeepsItsOwnTravelAfterAnEarlyReturn) {
  draws_.defaultInt = 10;  // the only kind (clamped to 0); every interval 10 s
  TrackOptions options;
  options.endZoneZ = 60.0f;
  options.kinds = {GTS_TsunamiType::_normal};
  BuildTrack(options);
  // Shortening the list to one entry makes the default draw of 10 clamp to index 0, the only kind
  // the pool has.
  launcher_->_listType = {GTS_TsunamiType::_normal};
  Frames(1);
  ASSERT_EQ(pool_->ActiveTsunamis().size(), 1u);
  GTS_Tsunami* wave = pool_->ActiveTsunamis()[0].Get();
  Seconds(10.1f);  // returned near 5.8 s, launched again at 10 s
  ASSERT_TRUE(wave->gameObject().activeSelf());
  Seconds(2.0f);
  // About 2.1 s after the second launch at speed 10 the wave is near z 21; the first travel, had
  // it gone on, would be near 121.
  EXPECT_NEAR(wave->transform().position().z, 21.0f, 2.0f);
  Seconds(8.5f);  // past 20 s, where the first travel would have ended
  ASSERT_EQ(pool_->ActiveTsunamis().size(), 1u);  // the third launch: the same wave again
  EXPECT_EQ(pool_->ActiveTsunamis()[0].Get(), wave);
  // The clock stands at about 20.6 s, 0.6 s after the third launch, which gives z 6.
  EXPECT_NEAR(wave->transform().position().z, 6.0f, 2.0f);
  std::set<GTS_Tsunami*> distinct;
  for (const engine::Ref<GTS_Tsunami>& w : pool_->ActiveTsunamis()) distinct.insert(w.Get());
  EXPECT_EQ(distinct.size(), pool_->ActiveTsunamis().size());
  EXPECT_FALSE(logs_.Contains(engine::LogLevel::Warning, "does not have it in use"));
}

TEST_F(TsunamiWavesTest, AWaveKillsARacerThroughItsDeathDetectorUnlessTheShieldIsOn) {
  for (const bool shielded : {false, true}) {
    SCOPED_TRACE(shielded ? "shielded" : "unshielded");
    RestartRuntime();
    draws_.ints = {1, 10};
    BuildTrack({});
    tmpl::TemplateCharacter racer = SpawnRacer("Racer", {0.0f, 1.0f, 50.0f});
    if (shielded) {
      Build([&] { Create("Shield").AddComponent<tmpl::ShieldComponent>(); });
      tmpl::ShieldComponent::Instance()->SetShield(true);
    }
    Seconds(4.0f);
    EXPECT_FALSE(racer.deathToggler->IsDead);
    // At 4 s the wave is near z 40, short of the racer, and at 6 s near z 60, past it. The second
    // wave is not due until 10 s, so the outcome comes from this contact alone.
    Seconds(2.0f);  // the wave passes z 50 near 5 s
    EXPECT_EQ(racer.deathToggler->IsDead, !shielded);
    if (!shielded) {
      EXPECT_EQ(racer.deathEvent->lastCause(), tmpl::DeathCause::Kill);
    }
  }
}

TEST_F(TsunamiWavesTest, APooledWaveRegistersItsOwnLoopSourceWithTheSoundSwitch) {
  // The sound switch is static and would outlast the test. The destructor turns it back on even
  // when a failed ASSERT leaves the test early.
  struct SoundOff {
    SoundOff() { frame::GameSettings::SoundOn = false; }
    ~SoundOff() { frame::GameSettings::SoundOn = true; }
  } soundOff;
  Build([&] { Create("Audio").AddComponent<frame::AudioManager>(); });
  draws_.ints = {1, 10};
  TrackOptions options;
  options.kinds = {GTS_TsunamiType::_normal};
  BuildTrack(options);
  launcher_->_listType = {GTS_TsunamiType::_normal};
  GTS_Tsunami* templ = nullptr;
  Build([&] {
    templ = pool_->_listTsunami[0].Get();
    // The source goes onto the template before the first frame, so it is there when the first wave
    // is launched.
    templ->gameObject().AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) { a.SetLoop(true); });
  });
  Frames(1);
  ASSERT_EQ(pool_->ActiveTsunamis().size(), 1u);
  GTS_Tsunami& wave = *pool_->ActiveTsunamis()[0].Get();
  ASSERT_TRUE(wave.m_source);
  // A wave that kept a reference to the template's source would fail here, and the switch would
  // then act on the wrong object.
  EXPECT_EQ(&wave.m_source->gameObject(), &wave.gameObject());
  EXPECT_TRUE(wave.m_source->mute());
}

TEST_F(TsunamiWavesTest, ALogTurnsThirtyDegreesASecondAboutEachChosenWorldAxis) {
  struct Case {
    bool y, z, x;
    engine::Quat expected;
  };
  const Case cases[] = {
      {true, false, false, engine::AngleAxis(30.0f, engine::Vec3Up)},
      {false, true, false, engine::AngleAxis(30.0f, engine::Vec3Forward)},
      {false, false, true, engine::AngleAxis(30.0f, engine::Vec3Right)},
  };
  std::vector<engine::GameObject*> logs;
  Build([&] {
    for (const Case& c : cases) {
      engine::GameObject& log = Create("Log");
      log.transform().SetPosition({3.0f, 2.0f, 7.0f});
      log.AddComponentWith<RotateWood>([&](RotateWood& r) {
        r._rotationY = c.y;
        r._rotationZ = c.z;
        r._rotationX = c.x;
      });
      logs.push_back(&log);
    }
  });
  Seconds(1.0f);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Quat q = logs[i]->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // within 1e-4 of 1 allows an error of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(q, cases[i].expected)), 1.0f, 1e-4f);
    // The spin must turn the log in place; a rotation about the world origin would carry it away
    // from this point.
    EXPECT_EQ(logs[i]->transform().position(), (engine::Vec3{3.0f, 2.0f, 7.0f}));
  }
}

}  // namespace
}  // namespace tsunami::testing
