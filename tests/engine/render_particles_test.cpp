/*
 * Runs particle systems, trails and lines through simulated frames. Step(n, dt) advances n frames
 * of dt seconds, and the expected counts follow from emission rate, duration and lifetime over
 * that time. A system has two separate states: emitting ends with its duration or a Stop, while
 * playing lasts until the last particle has died or been cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class RenderParticlesTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    // The override hides the base version, so it must be called explicitly, before anything is
    // added on top.
    RuntimeFixture::SetUp();
    // Fixes the random values so that runs repeat.
    Random::InitState(7);
  }
  // A system that does not start by itself.
  ParticleSystem& MakeSystem(const std::string& name = "Effect", Transform* parent = nullptr) {
    // The settings go through a callback because play-on-awake has to be off before the component
    // awakes; set afterwards, the system could already be running. With a zero emission rate,
    // particles come only from what a test asks for.
    return Create(name, parent).AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
      p.SetPlayOnAwake(false);
      p.SetLoop(false);
      p.SetDuration(1.0f);
      p.SetStartLifetime(0.5f);
      p.SetEmissionRate(0.0f);
    });
  }
};

TEST_F(RenderParticlesTest, EmitAddsParticlesThatLiveTheirLifetime) {
  ParticleSystem& ps = MakeSystem();
  ps.SetStartColor(Color::Red());
  ps.transform().SetPosition({1, 2, 3});
  ps.Emit(15);
  EXPECT_EQ(ps.particleCount(), 15);
  EXPECT_FALSE(ps.isPlaying());  // emitting by hand does not play the system
  for (const Particle& p : ps.particles()) {
    EXPECT_EQ(p.position, Vec3(1, 2, 3));
    EXPECT_EQ(p.color, Color::Red());
    // Directions may differ between particles, so only the speed is compared.
    EXPECT_NEAR(glm::length(p.velocity), ps.startSpeed(), 1e-4f);
  }
  Step(1, 0.1f);
  EXPECT_EQ(ps.particleCount(), 15);
  EXPECT_NE(ps.particles()[0].position, Vec3(1, 2, 3));  // they fly
  Step(5, 0.1f);                                         // 0.6 s > 0.5 s lifetime
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(RenderParticlesTest, ClearRemovesEveryParticleAtOnce) {
  ParticleSystem& ps = MakeSystem();
  ps.Emit(40);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  ps.SetMaxParticles(10);
  // Requests beyond the limit are cut off: 40 asked for, 10 kept.
  ps.Emit(40);
  EXPECT_EQ(ps.particleCount(), 10);  // capped
}

TEST_F(RenderParticlesTest, PlayEmitsForItsDurationAndStopsWhenTheLastParticleDies) {
  ParticleSystem& ps = MakeSystem();
  ps.SetEmissionRate(20.0f);
  ps.SetBurstCount(5);
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.isEmitting());
  // The burst appears inside Play itself, before any frame has run.
  EXPECT_EQ(ps.particleCount(), 5);  // the burst

  Step(10, 0.1f);  // 1 s: 20 more emitted, the first ones died
  // The duration of 1 s is used up, but particles emitted in the last 0.5 s are still alive, so
  // emitting and playing disagree here.
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // particles still alive
  // Another 0.6 s outlasts the 0.5 s lifetime of the youngest particle.
  Step(6, 0.1f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(RenderParticlesTest, LoopingSystemKeepsEmittingUntilStopped) {
  ParticleSystem& ps = MakeSystem();
  ps.SetLoop(true);
  ps.SetEmissionRate(10.0f);
  ps.Play();
  Step(25, 0.1f);  // 2.5 s, past two cycles
  EXPECT_TRUE(ps.isEmitting());
  // The time wraps with each cycle: 2.5 s with a duration of 1 s leaves 0.5. The tolerance absorbs
  // rounding from 25 additions of 0.1.
  EXPECT_NEAR(ps.time(), 0.5f, 1e-3f);
  EXPECT_GT(ps.particleCount(), 0);

  // A plain Stop ends emission and lets living particles finish; the second call removes them and
  // ends playing at once.
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(RenderParticlesTest, PlayReachesChildSystemsUnlessAskedNotTo) {
  ParticleSystem& parent = MakeSystem("Parent");
  ParticleSystem& child = MakeSystem("Child", &parent.transform());
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  // Clears the child first, so that the check after Play(false) cannot pass or fail on leftover
  // state.
  parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child.isPlaying());
  parent.Play(false);
  EXPECT_FALSE(child.isPlaying());
}

TEST_F(RenderParticlesTest, PlayOnAwakePlaysOnActivationAndDeactivationClears) {
  GameObject& go = Create("Sparkle");
  go.SetActive(false);
  // Added while the object is inactive, so awake behaviour waits for the activation below.
  auto& ps = go.AddComponentWith<ParticleSystem>([](ParticleSystem& p) { p.SetBurstCount(3); });
  EXPECT_FALSE(ps.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 3);
  go.SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

// Settings are copied with the object, but its particles and play state are not.
TEST_F(RenderParticlesTest, CopyOfAPlayingSystemStartsEmpty) {
  ParticleSystem& ps = MakeSystem();
  ps.SetStartColor(Color::Green());
  ps.Play();
  ps.Emit(8);
  GameObject& copy = runtime().Instantiate(ps.gameObject());
  auto* copied = copy.GetComponent<ParticleSystem>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->particleCount(), 0);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(copied->startColor(), Color::Green());
}

TEST_F(RenderParticlesTest, TrailRecordsMovementWhileEmittingAndForgetsOldPoints) {
  auto& trail = Create("Trail").AddComponent<TrailRenderer>();
  trail.SetTime(0.5f);
  trail.SetMinVertexDistance(0.1f);
  // Adds one point per step, the starting position included. The steps of 1 unit are well above
  // the minimum distance of 0.1.
  for (int i = 0; i < 5; ++i) {
    trail.transform().SetPosition({static_cast<float>(i), 0, 0});
    Step(1, 0.1f);
  }
  EXPECT_EQ(trail.positionCount(), 5);
  Step(1, 0.1f);                        // standing still adds nothing
  EXPECT_EQ(trail.positionCount(), 4);  // the first point is 0.5 s old

  trail.SetEmitting(false);
  trail.transform().SetPosition({9, 0, 0});
  Step(1, 0.1f);
  // The move to 9 is not recorded while emission is off, yet old points keep expiring, so the
  // count drops from 4 to 3.
  EXPECT_EQ(trail.positionCount(), 3);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(RenderParticlesTest, LinePointsAndBounds) {
  auto& line = Create("Guide").AddComponent<LineRenderer>();
  line.SetPositionCount(2);
  line.SetPosition(0, {0, 0.51f, 0});
  line.SetPosition(1, {4, 0.51f, 3});
  // Two positions allow indices 0 and 1. The bad write is logged and leaves the existing points
  // unchanged.
  line.SetPosition(2, {1, 1, 1});  // out of range
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "out of range"));
  EXPECT_EQ(line.GetPosition(1), Vec3(4, 0.51f, 3));
  // With zero width the bounds must match the span of the points exactly.
  line.SetWidth(0, 0);
  const Bounds b = line.bounds();
  EXPECT_EQ(b.min(), Vec3(0, 0.51f, 0));
  EXPECT_EQ(b.max(), Vec3(4, 0.51f, 3));

  line.material().SetMainTextureOffset({-0.25f, 0});
  // The offset is still there because repeated material() calls return the same instance.
  EXPECT_EQ(line.material().mainTextureOffset(), Vec2(-0.25f, 0));
}

}  // namespace
}  // namespace engine
