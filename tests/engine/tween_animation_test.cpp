/*
 * Drives the TweenAnimation component through its settings, as a designer would fill them in, and
 * checks the values it writes to its object. The settings are assigned in the AddComponentWith
 * callback, so they are in place when the component starts and builds its tween from the property
 * name. The tests then advance time in fixed steps and compare the result with values worked out
 * by hand. They also cover what happens when no tween can be built, and how a property registered
 * at run time takes part.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

constexpr float kDt = 0.25f;

class TweenAnimationTest : public testing::RuntimeFixture {};

TEST_F(TweenAnimationTest, DesignerSettingsDriveTheTweenAndRestartReplaysIt) {
  auto& go = Create("Arrow");
  auto& anim = go.AddComponentWith<TweenAnimation>([](TweenAnimation& a) {
    a.settings.property = "localPosition";
    a.settings.useFrom = true;
    a.settings.from = {0, 1, 0, 0};
    a.settings.to = {0, 3, 0, 0};
    a.settings.duration = 0.5f;
    a.settings.ease = Ease::Linear;
    a.settings.loops = 2;
    a.settings.loopType = LoopType::Yoyo;
    a.settings.delay = 0.25f;
  });
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 1.0f);  // from applied when it starts
  Step(2, kDt);
  // Of the 0.5 s stepped, 0.25 s is delay and 0.25 s is half of the first pass from 1 to 3, which
  // gives 2.
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
  anim.Pause();
  Step(2, kDt);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
  anim.Play();
  Step(2, kDt);  // up to 3, back down to 2
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 1.0f);
  EXPECT_TRUE(anim.tween().IsActive());  // kept for restarts
  anim.Restart();
  Step(2, kDt);
  // The delay runs again on a restart: 0.25 s of waiting and 0.25 s of movement give 2, where a
  // restart without the delay would already be at 3.
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 2.0f);
}

TEST_F(TweenAnimationTest, PunchOnDemandAndAudioVolume) {
  auto& wall = Create("Wall");
  auto& punch = wall.AddComponentWith<TweenAnimation>([](TweenAnimation& a) {
    a.settings.property = "punchScale";
    a.settings.to = {0.5f, 0.5f, 0.5f, 0.0f};
    a.settings.duration = 0.5f;
    a.settings.vibrato = 1;
    a.settings.ease = Ease::Linear;
    a.settings.autoPlay = false;
  });
  Step(1, kDt);
  // With autoPlay off, no tween exists until Restart asks for one.
  EXPECT_FALSE(punch.tween().IsActive());
  punch.Restart();
  Step(1, kDt);
  EXPECT_GT(wall.transform().localScale().x, 1.1f);
  punch.Restart();  // again from the start, mid-punch
  Step(2, kDt);
  // The second punch has to work from the resting scale. Had it taken the scale reached mid-punch
  // as its base, it would settle above 1.
  EXPECT_FLOAT_EQ(wall.transform().localScale().x, 1.0f);

  auto& speaker = Create("Speaker");
  auto& source = speaker.AddComponent<AudioSource>();
  speaker.AddComponentWith<TweenAnimation>([](TweenAnimation& a) {
    a.settings.property = "audioVolume";
    a.settings.to = {0.0f, 0, 0, 0};
    a.settings.duration = 1.0f;
    a.settings.ease = Ease::Linear;
  });
  Step(2, kDt);
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
}

// Covers two separate failures: a name that is not registered, and a known property whose object
// lacks what it needs, here an AudioSource. Both are logged as errors.
TEST_F(TweenAnimationTest, UnknownOrUntweenablePropertiesAreReported) {
  auto& go = Create("Thing");
  auto& anim = go.AddComponentWith<TweenAnimation>(
      [](TweenAnimation& a) { a.settings.property = "sparkle"; });
  EXPECT_FALSE(anim.tween().IsActive());
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "unknown property \"sparkle\""));
  go.AddComponentWith<TweenAnimation>(
      [](TweenAnimation& a) { a.settings.property = "audioVolume"; });
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "\"audioVolume\" cannot be tweened on Thing"));
}

TEST_F(TweenAnimationTest, RegisteredPropertiesAndOtherTargets) {
  // Static because the registered functions use it without a capture and the registration may
  // outlive this test's locals.
  static float glow = 0.0f;
  // The first function writes a value directly, which is how `from` gets applied; the second
  // builds the tween towards `to`.
  TweenAnimation::RegisterProperty("glow", {[](GameObject&, const glm::vec4& v) { glow = v.x; },
                                            [](GameObject&, const TweenAnimationSettings& s) {
                                              return tween::To<float>([] { return glow; },
                                                                      [](float g) { glow = g; },
                                                                      s.to.x, s.duration);
                                            }});
  auto& host = Create("Host");
  auto& other = Create("Other");
  host.AddComponentWith<TweenAnimation>([&](TweenAnimation& a) {
    a.settings.property = "glow";
    a.settings.useFrom = true;
    a.settings.from = {2, 0, 0, 0};
    a.settings.to = {4, 0, 0, 0};
    a.settings.ease = Ease::Linear;
  });
  host.AddComponentWith<TweenAnimation>([&](TweenAnimation& a) {
    // The component sits on Host but animates Other, so the tween's life and the object it writes
    // to are separate.
    a.target = &other;
    a.settings.property = "scale";
    a.settings.to = {2, 2, 2, 0};
    a.settings.ease = Ease::Linear;
  });
  Step(1, kDt);
  printf("glow %f\n", glow);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(glow, 3.0f);
  EXPECT_FLOAT_EQ(other.transform().localScale().x, 1.5f);
  runtime().Destroy(host);  // the tweens end with the component's object
  Step(1, kDt);             // destroyed at the end of this frame
  // Host still exists during the frame in which it is destroyed, so the tween takes one more step,
  // from 3 to 3.5, and then stops.
  EXPECT_FLOAT_EQ(glow, 3.5f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(glow, 3.5f);
  // The scale tween is gone too, although the object it was writing to is still alive.
  EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
