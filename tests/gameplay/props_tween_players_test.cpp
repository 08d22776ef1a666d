/*
 * Checks when tween and sequence players start, restart, keep or stop their animation, by counting
 * Play calls and reading the pose after whole frames of 0.25 s. The settings are linear, so a
 * one-second move covers a quarter of its way per frame and every expected position can be worked
 * out by hand. Single players come first, driven by Awake, by enabling and by a separate replay
 * component; sequences follow, with chained entries, loop counts and playing on another object's
 * transform.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "gameplay/props/sequence_players.h"
#include "gameplay/props/tween_players.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay {
namespace {

using engine::Vec3;

constexpr float kDt = 0.25f;  // exact in binary

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// With linear easing the share of time passed equals the share of the way covered. The start
// values are left at their defaults, so a caller that needs a fixed origin sets startFromCurrent
// and from itself.
VectorTweenSetting Linear(const Vec3& to, float duration = 1.0f) {
  VectorTweenSetting s;
  s.to = to;
  s.duration = duration;
  s.ease = engine::Ease::Linear;
  return s;
}

// Counts the plays the base decides on.
class CountingPlayer : public LocalPositionTweenPlayer {
 public:
  // Being an override, this also counts plays started by the base class, and it then forwards so
  // that the real tween runs.
  void Play() override {
    ++plays;
    LocalPositionTweenPlayer::Play();
  }
  int plays = 0;
};

class TweenPlayersTest : public engine::testing::RuntimeFixture {
 protected:
  void Frames(int n) { Step(n, kDt); }
  // The move is 4 units in 1 s, so each frame adds exactly 1 to x.
  CountingPlayer& Player(bool playAtAwake, bool playOnEnable) {
    return Create("Mover").AddComponentWith<CountingPlayer>([&](CountingPlayer& p) {
      p.PlayAtAwake = playAtAwake;
      p.PlayOnEnable = playOnEnable;
      p.m_setting = Linear({4, 0, 0});
      p.m_setting.startFromCurrent = false;  // from the origin: a restart shows
    });
  }
};

// With playOnEnable false, enabling always plays, so true/false counts one play in Awake and a
// second on enable. With playOnEnable true, enabling plays only if no tween is alive: false/true
// plays once there, and true/true keeps the tween from Awake.
TEST_F(TweenPlayersTest, WhenThePlayersPlay) {
  struct Case {
    bool playAtAwake;
    bool playOnEnable;
    int playsAtCreation;  // Awake, then the first OnEnable
  };
  const Case cases[] = {
      {false, false, 1},
      {true, false, 2},  // played when created, restarted when enabled
      {false, true, 1},
      {true, true, 1},  // alive when enabled: not restarted
  };
  for (const Case& c : cases) {
    CountingPlayer& player = Player(c.playAtAwake, c.playOnEnable);
    const auto label = testing::Message() << c.playAtAwake << "/" << c.playOnEnable;
    EXPECT_EQ(player.plays, c.playsAtCreation) << label;
    // One active tween even in the row that played twice: a restart replaces the earlier tween
    // instead of running beside it.
    EXPECT_EQ(engine::tween::ActiveCount(), 1) << label;
    Frames(2);
    ExpectNear(player.transform().localPosition(), {2, 0, 0});

    // Disabling stops the tween where it is.
    player.SetEnabled(false);
    EXPECT_FALSE(player.IsTweenAlive()) << label;
    Frames(2);
    ExpectNear(player.transform().localPosition(), {2, 0, 0});

    // Enabled again with none alive: both settings play, from the start.
    player.SetEnabled(true);
    EXPECT_EQ(player.plays, c.playsAtCreation + 1) << label;
    Frames(1);
    // One frame from the origin gives 1. Continuing from where the tween stopped would have given
    // at least 2.
    ExpectNear(player.transform().localPosition(), {1, 0, 0});
    runtime().Destroy(player.gameObject());
    // A step of zero length lets the destruction take effect without moving any tween forward.
    Step(1, 0.0f);
    EXPECT_EQ(engine::tween::ActiveCount(), 0) << "the tween ends with its object";
  }
}

// Both players have played once and stand at 2 when OnEnable is called directly. The restarting
// one begins again and is at 1 a frame later; the keeping one carries on to 3.
TEST_F(TweenPlayersTest, PlayOnEnableFalseRestartsOnEveryEnableAndTrueKeepsALiveTween) {
  CountingPlayer& restarting = Player(false, false);
  CountingPlayer& keeping = Player(false, true);
  Frames(2);
  // A player enabled while its tween is alive (as a replay component does).
  restarting.OnEnable();
  keeping.OnEnable();
  EXPECT_EQ(restarting.plays, 2);
  EXPECT_EQ(keeping.plays, 1);
  Frames(1);
  ExpectNear(restarting.transform().localPosition(), {1, 0, 0});
  ExpectNear(keeping.transform().localPosition(), {3, 0, 0});
}

TEST_F(TweenPlayersTest, RotationPlayerTurnsThroughEulerAngles) {
  auto& player =
      Create("Door").AddComponentWith<LocalRotationTweenPlayer>([](LocalRotationTweenPlayer& p) {
        p.m_setting = Linear({0, 90, 0});
      });
  Frames(2);
  EXPECT_LT(engine::Angle(player.transform().localRotation(), engine::Euler(0, 45, 0)), 0.01f);
  Frames(2);
  EXPECT_LT(engine::Angle(player.transform().localRotation(), engine::Euler(0, 90, 0)), 0.01f);
}

// The player keeps a live tween when it is enabled itself, yet each enable of the replay object
// restarts it, so the count goes 2, 3, 4, whether the component or its whole object is switched.
TEST_F(TweenPlayersTest, ReplayOnEnablePlaysAnotherPlayerOnEveryEnable) {
  CountingPlayer& player = Player(false, true);
  auto& replay = Create("Replay").AddComponentWith<TweenReplayOnEnable>(
      [&](TweenReplayOnEnable& r) { r.m_tween = player; });
  EXPECT_EQ(player.plays, 2) << "its own first enable, then the replay's";
  Frames(2);
  replay.SetEnabled(false);
  replay.SetEnabled(true);
  EXPECT_EQ(player.plays, 3);
  Frames(1);
  ExpectNear(player.transform().localPosition(), {1, 0, 0});
  replay.gameObject().SetActive(false);
  replay.gameObject().SetActive(true);
  EXPECT_EQ(player.plays, 4);
  // A player that is gone is skipped.
  runtime().Destroy(player.gameObject());
  Step(1, 0.0f);
  replay.SetEnabled(false);
  // There is no expectation after this; the test passes if enabling with a destroyed target simply
  // returns.
  replay.SetEnabled(true);
}

// Adds nothing to the fixture; it gives the sequence tests a suite name of their own.
class SequencePlayersTest : public TweenPlayersTest {};

// Each entry takes 4 frames, so a cycle lasts 12 frames or 3 s. The last entry returns to the
// origin, which makes the second cycle trace the same path: frame 14 is at {1, 0, 0} like frame 2.
// Frame 24 ends the second cycle, and the last 4 frames show that no third one starts.
TEST_F(SequencePlayersTest, ThreeEntriesChainedAndLoopedLoopCountTimes) {
  auto& player =
      Create("Slider").AddComponentWith<LocalPositionSequence>([](LocalPositionSequence& p) {
        p.PlayAtAwake = true;
        p.SetLoop = true;
        p.LoopCount = 2;
        p.LoopType = engine::LoopType::Restart;
        p.m_setting = {Linear({2, 0, 0}), Linear({2, 2, 0}), Linear({0, 0, 0})};
      });
  struct Point {
    int frames;
    Vec3 at;
  };
  const Point points[] = {
      {2, {1, 0, 0}},  {2, {2, 0, 0}}, {2, {2, 1, 0}},
      {2, {2, 2, 0}},  {4, {0, 0, 0}}, {2, {1, 0, 0}},  // second cycle
      {10, {0, 0, 0}}, {4, {0, 0, 0}},
  };
  float seconds = 0.0f;
  for (const Point& p : points) {
    Frames(p.frames);
    seconds += static_cast<float>(p.frames) * kDt;
    ExpectNear(player.transform().localPosition(), p.at);
    // Stops at the first wrong point and reports its time, since later points would mostly repeat
    // the same error.
    if (HasFailure()) FAIL() << "at " << seconds << " s";
  }
  EXPECT_FALSE(player.sequence().IsActive()) << "two cycles of 3 s";
}

TEST_F(SequencePlayersTest, OneCycleWithoutLoopAndDisablingStops) {
  auto& player =
      Create("Slider").AddComponentWith<LocalPositionSequence>([](LocalPositionSequence& p) {
        p.PlayAtAwake = true;
        p.LoopCount = 5;  // ignored without SetLoop
        p.m_setting = {Linear({2, 0, 0}), Linear({0, 0, 0})};
      });
  // Two entries of 1 s fill exactly 8 frames; had the loop count of 5 applied, the sequence would
  // still be active here.
  Frames(8);
  EXPECT_FALSE(player.sequence().IsActive());
  player.Play();
  Frames(2);
  player.SetEnabled(false);
  EXPECT_FALSE(player.sequence().IsActive());
  Frames(4);
  ExpectNear(player.transform().localPosition(), {1, 0, 0});
}

// The swing covers 120 degrees in 1 s, 30 per frame: from -60 it is at -30 after one frame and at
// 60 after four. Yoyo then turns it back, reaching 0 two frames later.
TEST_F(SequencePlayersTest, RotationSequencePlaysOnAnotherTransform) {
  auto& player =
      Create("Swing").AddComponentWith<LocalRotationSequence>([](LocalRotationSequence& p) {
        p.SetLoop = true;
        p.LoopType = engine::LoopType::Yoyo;
        VectorTweenSetting out = Linear({0, 0, 60});
        out.startFromCurrent = false;
        out.from = {0, 0, -60};
        p.m_setting = {out};
      });
  engine::Transform& barrier = Create("Barrier").transform();
  engine::Sequence swing = player.PlayOn(barrier);
  EXPECT_FALSE(player.sequence().IsActive()) << "not played on its own";
  Frames(1);
  EXPECT_LT(engine::Angle(barrier.localRotation(), engine::Euler(0, 0, -30)), 0.01f);
  Frames(3);
  EXPECT_LT(engine::Angle(barrier.localRotation(), engine::Euler(0, 0, 60)), 0.01f);
  Frames(2);  // and back
  EXPECT_LT(engine::Angle(barrier.localRotation(), engine::Euler(0, 0, 0)), 0.01f);
  // The player's own transform must stay untouched, because the sequence was aimed at the barrier.
  EXPECT_EQ(player.transform().localRotation(), engine::QuatIdentity);
  player.SetEnabled(false);
  EXPECT_TRUE(swing.IsActive()) << "the caller owns it";
  // Disabling the player did not end this sequence, so the test has to end it through the handle
  // it was given.
  swing.Kill();
}

}  // namespace
}  // namespace gameplay
