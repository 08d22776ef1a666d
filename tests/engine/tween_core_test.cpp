/*
 * Pins down how single tweens behave: timing, easing, loops, start values, callbacks, and the ways
 * a tween can end. Most tests animate the fixture's one float through a getter and a setter,
 * advance in quarter-second frames, and compare with exact values. The start value is read through
 * the getter when the tween starts, not when it is made, which is why tests set the float first. A
 * Tween is only a handle: it can outlive the tween it names, and later tests check that such a
 * handle stays harmless.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

constexpr float kDt = 0.25f;  // exact in binary, so times add up exactly

class TweenTest : public testing::RuntimeFixture {
 protected:
  // Leaves the default ease in place, so tests that count on even steps set Ease::Linear
  // themselves.
  Tween FloatTween(float end, float duration) {
    return tween::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, end,
                            duration);
  }
  void Frames(int n) { Step(n, kDt); }

  float value_ = 0.0f;
  std::vector<std::string> events_;
};

TEST_F(TweenTest, FloatTweenRunsWithTheDefaultEaseAndEndsWithCallbacks) {
  Tween t = FloatTween(10.0f, 1.0f)
                .OnStart([this] { events_.push_back("start"); })
                .OnComplete([this] { events_.push_back("complete"); })
                .OnKill([this] { events_.push_back("kill"); });
  Frames(2);
  // Out-quad is 1 - (1 - t)^2, so at t = 0.5 it gives 0.75 of the way to 10.
  EXPECT_FLOAT_EQ(value_, 7.5f);  // out-quad at 0.5
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(value_, 10.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(events_, (std::vector<std::string>{"start", "complete", "kill"}));
  Frames(2);
  EXPECT_EQ(events_.size(), 3u);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> expected;  // value after each frame of 0.25 s (linear, 0 -> 1 in 0.5 s)
};

TEST_F(TweenTest, LoopTypesRepeatAsDescribed) {
  // At 0.5 s the restart case already shows 0, the start of its second loop, and only the last
  // loop stays on its end value. Yoyo ends at 1 after an odd number of loops and at 0 after an
  // even one; incremental adds the full distance each time and ends at 2. The repeated last entry
  // is one frame more, in which nothing may move.
  const LoopCase cases[] = {
      {"restart", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {"yoyo", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {"yoyo even", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
      {"incremental", 2, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has to start from 0, because the tween takes its start value from here.
    value_ = 0.0f;
    Tween t = FloatTween(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    int completes = 0;
    t.OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Frames(1);
      seen.push_back(value_);
    }
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-5f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsKeepRunningUntilKilled) {
  Tween t = FloatTween(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(41);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(t.Duration(), -1.0f);
  // 41 frames are 10.25 s, or 20.5 loops of 0.5 s, so the tween is halfway through a forward pass.
  EXPECT_NEAR(value_, 0.5f, 1e-5f);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Frames(1);
  EXPECT_NEAR(value_, 0.5f, 1e-5f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadAfterIt) {
  Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([this] {
    events_.push_back("start");
  });
  Frames(1);
  value_ = 6.0f;  // changed during the delay: the tween starts from here
  Frames(1);
  EXPECT_EQ(events_, std::vector<std::string>{"start"});
  EXPECT_FLOAT_EQ(value_, 6.0f);
  Frames(2);
  // The tween runs from 6 to 10, so half of its second gives 8. Elapsed leaves out the 0.5 s of
  // delay.
  EXPECT_FLOAT_EQ(value_, 8.0f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, SpeedBasedRelativeAndFromVariants) {
  value_ = 2.0f;
  // With SetSpeedBased the second argument is a speed in units per second, and the duration
  // follows from the distance once the start value is known.
  Tween speed = FloatTween(12.0f, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(speed.Duration(), 2.0f);  // 10 units at 5 per second
  EXPECT_FLOAT_EQ(value_, 3.25f);
  // Ended here so that it does not go on writing the same float as the tweens below.
  speed.Kill();

  value_ = 2.0f;
  // Relative makes 3 an offset from the start value, so the tween ends at 2 + 3 = 5.
  FloatTween(3.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
  Frames(4);
  EXPECT_FLOAT_EQ(value_, 5.0f);

  value_ = 2.0f;
  // From() swaps the ends: 8 becomes the start and the current value 2 the end, so a quarter of
  // the way is 8 - 1.5 = 6.5.
  FloatTween(8.0f, 1.0f).From().SetEase(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(value_, 6.5f);  // from 8 back to 2
  Frames(3);
  EXPECT_FLOAT_EQ(value_, 2.0f);

  FloatTween(4.0f, 1.0f).From(0.0f).SetEase(Ease::Linear);
  EXPECT_FLOAT_EQ(value_, 0.0f);  // the start value applies at once
  Frames(2);
  EXPECT_FLOAT_EQ(value_, 2.0f);
}

TEST_F(TweenTest, FromWithTheWrongValueTypeIsIgnoredWithAWarning) {
  value_ = 1.0f;
  FloatTween(3.0f, 1.0f).From(glm::vec3(5.0f)).SetEase(Ease::Linear);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "does not match"));
  Frames(2);
  // The tween still runs with its ordinary start value: halfway from 1 to 3.
  EXPECT_FLOAT_EQ(value_, 2.0f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheTimeScaleIsZero) {
  float scaled = 0.0f;
  float real = 0.0f;
  tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // The scale affects only the first tween, as SetUpdate(true) makes the second follow real time.
  Time::SetTimeScale(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(real, 0.5f);
  Time::SetTimeScale(0.5f);
  Frames(2);
  // Two frames of 0.25 s at half speed add 0.25 s of scaled time, while the other tween gets the
  // full 0.5 s and finishes.
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(TweenTest, KillCompleteAndPauseControlOneTween) {
  Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] {
    events_.push_back("complete");
  });
  Frames(1);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Frames(2);
  EXPECT_FLOAT_EQ(value_, 2.5f);
  t.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(value_, 5.0f);
  t.Kill(true);  // completing: the end value and OnComplete, then gone
  EXPECT_FLOAT_EQ(value_, 10.0f);
  EXPECT_EQ(events_, std::vector<std::string>{"complete"});
  EXPECT_FALSE(t.IsActive());

  value_ = 0.0f;
  Tween u = FloatTween(4.0f, 1.0f).SetDelay(3.0f);
  // Complete skips the 3 s of delay still to run and goes straight to the end value.
  u.Complete();  // also before it started
  EXPECT_FLOAT_EQ(value_, 4.0f);
  EXPECT_FALSE(u.IsActive());

  // Every call on a dead or empty handle does nothing.
  Tween none;
  none.Kill();
  none.Pause();
  EXPECT_FALSE(none.IsActive());
  // Setters on an empty handle still return a handle, so a chain of calls works without a check.
  EXPECT_FALSE(none.SetEase(Ease::Linear).IsPlaying());
}

TEST_F(TweenTest, RestartReplaysFromTheFirstStartValue) {
  // Without auto kill a finished tween stays active but no longer plays, and that is what allows
  // Restart after the end.
  Tween t = FloatTween(10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Frames(4);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_FLOAT_EQ(value_, 0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(value_, 5.0f);
  t.Restart();
  Frames(1);
  EXPECT_FLOAT_EQ(value_, 2.5f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  int a = 0;
  int b = 0;
  int kills = 0;
  FloatTween(1.0f, 1.0f).SetTarget(&a).OnKill([&] { ++kills; });
  // Still waiting in its delay, yet Kill by target has to find it and call its OnKill as well.
  FloatTween(1.0f, 1.0f).SetTarget(&a).SetDelay(5.0f).OnKill([&] { ++kills; });
  Tween other = FloatTween(1.0f, 1.0f).SetTarget(&b);
  EXPECT_TRUE(tween::IsTweening(&a));
  EXPECT_EQ(tween::Kill(&a), 2);
  EXPECT_EQ(kills, 2);
  EXPECT_FALSE(tween::IsTweening(&a));
  EXPECT_TRUE(other.IsActive());
  // A null target matches nothing, even though the tween on `b` is still running.
  EXPECT_EQ(tween::Kill(nullptr), 0);
  EXPECT_EQ(tween::Kill(&b, true), 1);
  EXPECT_FLOAT_EQ(value_, 1.0f);
}

// Destroying the linked object drops the tween without OnKill, since the callback might use things
// that went away with the object.
TEST_F(TweenTest, LinkedTweenEndsSilentlyWhenItsObjectIsDestroyed) {
  auto& go = Create("Panel");
  Tween t = FloatTween(1.0f, 1.0f).SetLink(go).OnKill([this] { events_.push_back("kill"); });
  Frames(1);
  runtime().Destroy(go);
  Frames(1);  // destroyed at the end of this frame
  float held = value_;
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(value_, held);
  EXPECT_TRUE(events_.empty());
}

// The link looks at whether the object is active in the hierarchy: only the parent is switched
// off, but the child's tween ends. Unlike destruction, this does call OnKill. The default link
// ignores deactivation, so `kept` goes on.
TEST_F(TweenTest, KillOnDisableLinkEndsTheTweenWhenTheObjectIsDeactivated) {
  auto& parent = Create("Parent");
  auto& child = Create("Child", &parent.transform());
  Tween kept = FloatTween(1.0f, 1.0f).SetLink(child);
  Tween t = FloatTween(1.0f, 1.0f).SetLink(child, LinkBehaviour::KillOnDisable).OnKill([this] {
    events_.push_back("kill");
  });
  Frames(1);
  parent.SetActive(false);
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(events_, std::vector<std::string>{"kill"});
  EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenTest, TweenOfADestroyedTargetNeverWritesToIt) {
  struct Holder : Component {
    float v = 0.0f;
  };
  auto& go = Create("Holder");
  Holder* h = &go.AddComponent<Holder>();
  // Passing the component to SetTarget ties the tween to its lifetime; the raw pointer in the two
  // lambdas could not tell that the holder is gone.
  Tween t =
      tween::To<float>([h] { return h->v; }, [h](float v) { h->v = v; }, 1.0f, 1.0f).SetTarget(*h);
  Frames(1);
  runtime().Destroy(go);
  Frames(3);  // the holder is freed: a write would be a use after free (sanitizers)
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenMadeInACallbackStartsOnTheNextFrame) {
  float second = 0.0f;
  Tween made;
  FloatTween(1.0f, 0.25f).OnComplete([&] {
    made = tween::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f)
               .SetEase(Ease::Linear);
  });
  Frames(1);
  EXPECT_TRUE(made.IsActive());
  // The new tween is active at once but gets no time in the frame that made it, so its first step
  // is a full 0.25 s on the next frame.
  EXPECT_FLOAT_EQ(second, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndReplaceThemselves) {
  // Declared before the tween is made, so that the callback can capture the handle by reference
  // and find it assigned when it runs.
  Tween t;
  int updates = 0;
  t = FloatTween(1.0f, 1.0f).OnUpdate([&] {
    if (++updates == 2) t.Kill();
  });
  Frames(4);
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(t.IsActive());

  int first = 0;
  int second = 0;
  Tween u;
  u = FloatTween(1.0f, 1.0f).OnUpdate([&] {
    ++first;
    // Replaces the callback that is running at this moment, so the old one must stay alive until
    // it returns. The new one takes over on the next frame, which gives 1 and 2 calls over three
    // frames.
    u.OnUpdate([&] { ++second; });
  });
  Frames(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, ValueTweensHaveNoTargetAndDelayIsATimer) {
  std::vector<float> seen;
  tween::Value(0.0f, 100.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  bool fired = false;
  tween::Delay(0.5f).OnComplete([&] { fired = true; });
  Frames(1);
  EXPECT_FALSE(fired);
  Frames(1);
  EXPECT_TRUE(fired);
  Frames(2);
  EXPECT_EQ(seen, (std::vector<float>{25.0f, 50.0f, 75.0f, 100.0f}));
}

TEST_F(TweenTest, VectorAndQuaternionValues) {
  Color colour = Color::Black();
  glm::vec2 v(0.0f);
  glm::quat q(1, 0, 0, 0);
  tween::To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; },
                   Color{1.0f, 0.5f, 0.0f, 0.0f}, 1.0f)
      .SetEase(Ease::Linear);
  tween::To<glm::vec2>([&] { return v; }, [&](const glm::vec2& x) { v = x; }, {4.0f, -4.0f}, 1.0f)
      .SetEase(Ease::Linear);
  const glm::quat end = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  tween::To<glm::quat>([&] { return q; }, [&](const glm::quat& v) { q = v; }, end, 1.0f)
      .SetEase(Ease::Linear);
  Frames(2);
  // Alpha is interpolated like the other channels, from 1 for black down to 0, so it is 0.5 here.
  EXPECT_TRUE(Approximately(colour, Color{0.5f, 0.25f, 0.0f, 0.5f}));
  EXPECT_FLOAT_EQ(v.y, -2.0f);
  // The rotation turns at an even rate, so half the time gives 45 of the 90 degrees.
  EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 1e-3f);
  Frames(2);
  EXPECT_NEAR(glm::dot(q, end), 1.0f, 1e-5f);
}

TEST_F(TweenTest, HandlesFromAnEarlierRuntimeReadAsInactive) {
  Tween t = FloatTween(1.0f, 10.0f);
  RestartRuntime();
  EXPECT_FALSE(t.IsActive());
  t.Kill();
  Tween fresh = FloatTween(1.0f, 10.0f);
  EXPECT_TRUE(fresh.IsActive());
  // Checked again after a new tween exists, because the old handle must not come to mean the new
  // one.
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SlotsAreReusedWithoutRevivingOldHandles) {
  Tween first = FloatTween(1.0f, 0.25f);
  Frames(2);
  EXPECT_FALSE(first.IsActive());
  Tween second = FloatTween(1.0f, 1.0f);
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(first.IsActive());
  // Should the second tween occupy the slot the first one left, a kill through the stale handle
  // must still not reach it.
  first.Kill();
  EXPECT_TRUE(second.IsActive());
}

}  // namespace
}  // namespace engine
