/*
 * Runs moving and rotating platforms through fixed time steps and compares position, progress
 * state and angle with values worked out from speed and elapsed time. Each fixture's Platform
 * helper builds a box on a kinematic mover, hands the mover to the prop and then applies the
 * test's own settings; the threshold test instead places a bare object by hand. Time accumulates
 * within a test, so each expected value depends on all the steps before it. The tests that loop
 * over platform set-ups destroy the platform after each row, and two tests put a character on top
 * to check that it is carried.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "gameplay/props/moving_platform.h"
#include "gameplay/props/rotating_platform.h"
#include "tests/gameplay/props_fixture.h"

namespace gameplay::testing {
namespace {

using engine::LogLevel;
using engine::Vec3;

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MovingPlatformTest : public PropsFixture {
 protected:
  // A 4 x 1 x 4 platform, its top at y = 2.5, driven by a MovingPlatform.
  MovingPlatform& Platform(const std::function<void(MovingPlatform&)>& fill) {
    // The mover has to exist before the prop is added, because the prop receives it while its
    // fields are being filled.
    engine::KinematicMover& mover = MovingBox("Platform", {0, 2, 0}, {4, 1, 4});
    return mover.gameObject().AddComponentWith<MovingPlatform>([&](MovingPlatform& p) {
      p.Mover = mover;
      // Runs after Mover is assigned, so a test could still replace it.
      fill(p);
    });
  }
  // A bare object whose position alone matters; it serves as one end of a path.
  engine::GameObject& Marker(const Vec3& at) {
    engine::GameObject& go = Create("Marker");
    go.transform().SetPosition(at);
    return go;
  }
};

// The times add up across the calls. The platform leaves at 0.5 s, covers 4 units at 2 per second
// by 2.5 s, waits until 3.5 s, is back at 5.5 s and leaves again at 6.5 s. The checks fall at
// about 0.42, 1.52, 2.52, 3.42, 4.52, 6.02 and 7.02 s.
TEST_F(MovingPlatformTest, FromItsOwnPositionToAnOffsetWithWaitsAtBothEnds) {
  MovingPlatform& platform = Platform([](MovingPlatform& p) {
    p.m_useSelfAsStart = true;
    p.m_useOffset = true;
    p.m_offset = {4, 0, 0};
    p.m_moveSpeed = 2.0f;
    p.m_waitTime = 1.0f;
    p.m_startDelay = 0.5f;
  });
  auto x = [&] { return platform.transform().position().x; };
  // The path is read only after a first step; with the platform at {0, 2, 0}, the offset puts its
  // end at {4, 2, 0}.
  Steps(1);
  ExpectNear(platform.startPoint(), {0, 2, 0}, 1e-6f);
  ExpectNear(platform.endPoint(), {4, 2, 0}, 1e-6f);
  EXPECT_FLOAT_EQ(platform.pathLength(), 4.0f);
  StepsFor(0.4f);
  EXPECT_FLOAT_EQ(x(), 0.0f) << "waits for its start delay";
  StepsFor(1.1f);  // 1 s of moving at 2 per second
  // One step moves the platform 2 * 0.02 = 0.04, so the tolerance of 0.05 allows a lag of about
  // one step. The checks made during a wait are much tighter because nothing moves then.
  EXPECT_NEAR(x(), 2.0f, 0.05f);
  StepsFor(1.0f);  // at the end: waits 1 s
  EXPECT_NEAR(x(), 4.0f, 0.05f);
  StepsFor(0.9f);
  EXPECT_NEAR(x(), 4.0f, 1e-4f);
  StepsFor(1.1f);  // back half way
  EXPECT_NEAR(x(), 2.0f, 0.05f);
  StepsFor(1.5f);  // at the start, waiting
  EXPECT_NEAR(x(), 0.0f, 1e-4f);
  EXPECT_EQ(platform.transform().rotation(), engine::QuatIdentity);
  StepsFor(1.0f);  // and off again
  EXPECT_NEAR(x(), 1.0f, 0.05f);
}

// The path is 10 long, so 1.0 along it is 10 % and 9.0 is 90 %. Both thresholds belong to the end
// states: exactly 10 % is still AT_START and exactly 90 % is already AT_END, while 8.9 (89 %) is
// MOVING.
TEST_F(MovingPlatformTest, ProgressStatesFollowTheThresholds) {
  engine::GameObject& start = Marker({0, 0, 0});
  engine::GameObject& end = Marker({0, 0, 10});
  // No mover: the test places the platform itself.
  engine::GameObject& go = Create("Platform");
  auto& platform = go.AddComponentWith<MovingPlatform>([&](MovingPlatform& p) {
    p.m_start = start;
    p.m_end = end;
    // A speed of zero would count as a faulty set-up, so a positive one is given although nothing
    // drives this platform.
    p.m_moveSpeed = 1.0f;
    p.m_percentStart = 10.0f;
    p.m_percentEnd = 90.0f;
  });
  struct Case {
    float along;
    MoveProgress expected;
  };
  const Case cases[] = {
      {0.0f, MoveProgress::AT_START}, {0.5f, MoveProgress::AT_START},
      {1.0f, MoveProgress::AT_START},  // at the threshold itself
      {5.0f, MoveProgress::MOVING},   {8.9f, MoveProgress::MOVING},
      {9.0f, MoveProgress::AT_END},   {9.5f, MoveProgress::AT_END},
  };
  for (const Case& c : cases) {
    go.transform().SetPosition({0, 0, c.along});
    // The state is read after a step, so that the platform has had a frame to see its new
    // position.
    Step(1);
    EXPECT_EQ(platform.moveProgress(), c.expected) << c.along * 10 << " %";
  }
}

TEST_F(MovingPlatformTest, CarriesACharacterStandingOnIt) {
  // The floor's top is at y = 0, well below the platform's 2.5, so a rider that slipped off would
  // fail the height check at the end.
  Floor();
  MovingPlatform& platform = Platform([](MovingPlatform& p) {
    p.m_useSelfAsStart = true;
    p.m_useOffset = true;
    p.m_offset = {0, 0, 6};
    p.m_moveSpeed = 2.0f;
  });
  // The feet start 0.1 above the platform's top, so the character has to drop and land first.
  tmpl::TemplateCharacter rider = Character({0, 2.6f, 0});
  StepsFor(0.5f);  // landed
  ASSERT_TRUE(rider.motor->groundingStatus().isStableOnGround);
  // The platform is already moving during the landing, so the gap is measured now and compared
  // later instead of being assumed to be zero.
  const float offset = rider.motor->transientPosition().z - platform.transform().position().z;
  StepsFor(2.0f);  // 2.5 s of moving at 2 per second
  // 2.5 s at 2 per second gives 5, still short of the path's end at 6, so the platform has not
  // turned back.
  EXPECT_NEAR(platform.transform().position().z, 5.0f, 0.1f);
  EXPECT_NEAR(rider.motor->transientPosition().z - platform.transform().position().z, offset,
              0.05f);
  EXPECT_EQ(rider.motor->attachedMover(), platform.Mover.Get());
  EXPECT_NEAR(rider.motor->transientPosition().y, 2.5f, 0.05f);
}

// Each faulty set-up must report its problem exactly once in 2 s, about 100 steps, and leave the
// platform where it was, not moving and AT_START.
TEST_F(MovingPlatformTest, FaultySetUpsStayPut) {
  struct Case {
    const char* name;
    std::function<void(MovingPlatform&)> fill;
    LogLevel level;
    const char* log;
    MoveProgress progress;
  };
  const Case cases[] = {
      {"speed 0",
       [](MovingPlatform& p) {
         p.m_useSelfAsStart = p.m_useOffset = true;
         p.m_offset = {4, 0, 0};
       },
       LogLevel::Error, "speed", MoveProgress::AT_START},
      {"negative speed",
       [](MovingPlatform& p) {
         p.m_useSelfAsStart = p.m_useOffset = true;
         p.m_offset = {4, 0, 0};
         p.m_moveSpeed = -2.0f;
       },
       LogLevel::Error, "speed", MoveProgress::AT_START},
      {"zero-length path",
       [](MovingPlatform& p) {
         p.m_useSelfAsStart = p.m_useOffset = true;
         p.m_moveSpeed = 2.0f;
         // With -1 as the end threshold even a progress of 0 would lie beyond it, so AT_START
         // shows that a zero-length path does not go through the thresholds.
         p.m_percentEnd = -1.0f;  // would read AT_END for any progress
       },
       LogLevel::Warning, "zero length", MoveProgress::AT_START},
      {"no start",
       [](MovingPlatform& p) {
         p.m_useOffset = true;
         p.m_moveSpeed = 2.0f;
       },
       LogLevel::Error, "m_start", MoveProgress::AT_START},
      {"no end",
       [](MovingPlatform& p) {
         p.m_useSelfAsStart = true;
         p.m_moveSpeed = 2.0f;
       },
       LogLevel::Error, "m_end", MoveProgress::AT_START},
  };
  for (const Case& c : cases) {
    // Without clearing, messages from earlier rows would add to this row's count; several rows
    // expect the same text.
    logs_.Clear();
    MovingPlatform& platform = Platform(c.fill);
    StepsFor(2.0f);
    EXPECT_EQ(logs_.Count(c.level, c.log), 1) << c.name;
    ExpectNear(platform.transform().position(), {0, 2, 0}, 1e-5f);
    EXPECT_FALSE(platform.moving()) << c.name;
    EXPECT_EQ(platform.moveProgress(), c.progress) << c.name;
    // The step after Destroy lets the removal go through before the next row builds a platform in
    // the same place.
    runtime().Destroy(platform.gameObject());
    Steps(1);
  }
}

class RotatingPlatformTest : public PropsFixture {
 protected:
  RotatingPlatform& Platform(const engine::Quat& rotation,
                             const std::function<void(RotatingPlatform&)>& fill) {
    engine::KinematicMover& mover = MovingBox("Turner", {0, 1, 0}, {6, 0.5f, 6});
    // The rotation is set before the prop is added, so the prop finds the tilted pose as its
    // start.
    mover.transform().SetRotation(rotation);
    return mover.gameObject().AddComponentWith<RotatingPlatform>([&](RotatingPlatform& p) {
      p.Mover = mover;
      fill(p);
    });
  }
};

// At 90 degrees per second, Yoyo reaches 90 at 1 s, is back at 45 by 1.5 s and rises through 45
// again at 2.5 s. Restart drops to 0 at each full second, so 2.75 s gives 0.75 * 90 = 67.5.
TEST_F(RotatingPlatformTest, AngleOverTimeInYoyoAndRestartCycles) {
  struct Case {
    engine::LoopType mode;
    float seconds;
    float angle;
  };
  const Case cases[] = {
      {engine::LoopType::Yoyo, 0.5f, 45.0f},     {engine::LoopType::Yoyo, 1.0f, 90.0f},
      {engine::LoopType::Yoyo, 1.5f, 45.0f},     {engine::LoopType::Yoyo, 2.5f, 45.0f},
      {engine::LoopType::Restart, 0.5f, 45.0f},  {engine::LoopType::Restart, 1.5f, 45.0f},
      {engine::LoopType::Restart, 2.75f, 67.5f},
  };
  // Tilted: turning about its own x while yawed 90 degrees and rolled 30.
  const engine::Quat start = engine::Euler(0, 90, 30);
  for (const Case& c : cases) {
    RotatingPlatform& platform = Platform(start, [&](RotatingPlatform& p) {
      p.m_rotateAngle = 90.0f;
      p.m_rotateTime = 1.0f;
      p.m_rotateAround = {2, 0, 0};  // not unit: normalised
      p.m_rotateCycleMode = c.mode;
    });
    Step(1, 0.0f);  // started
    // One frame is held back for the step below. For 0.5 s this runs 3 frames, so the goal is the
    // pose at 33.75 degrees; after the fourth frame the angle is 45 while the mover has just
    // reached 33.75.
    Step(static_cast<int>(c.seconds / 0.125f) - 1, 0.125f);
    // The mover reaches the goal in the physics steps of the next frame.
    const engine::Quat goal = platform.currentRotation();
    Step(1, 0.125f);
    EXPECT_LT(engine::Angle(platform.Mover->transientRotation(), goal), 0.01f) << c.seconds;
    EXPECT_NEAR(platform.currentAngle(), c.angle, 1e-3f) << c.seconds;
    // Multiplying on the right turns about the platform's own x axis, not the world's; the start
    // pose is tilted so that the two give different results.
    const engine::Quat expected = start * engine::AngleAxis(c.angle, {1, 0, 0});
    EXPECT_LT(engine::Angle(platform.currentRotation(), expected), 0.01f) << c.seconds;
    ExpectNear(platform.transform().position(), {0, 1, 0}, 1e-5f);
    runtime().Destroy(platform.gameObject());
    Step(1, 0.0f);
  }
}

// An axis of length 1e-6 counts as no axis: the angle still advances to half of 90 in half a
// second, but the transform keeps its start rotation.
TEST_F(RotatingPlatformTest, AZeroAxisDoesNotTurnWhileTheTweenRuns) {
  const engine::Quat start = engine::Euler(0, 30, 0);
  RotatingPlatform& platform = Platform(start, [](RotatingPlatform& p) {
    p.m_rotateAngle = 90.0f;
    p.m_rotateTime = 1.0f;
    p.m_rotateAround = {0, 1e-6f, 0};
  });
  StepsFor(0.5f);
  EXPECT_NEAR(platform.currentAngle(), 45.0f, 1.0f);
  EXPECT_TRUE(platform.tween().IsPlaying());
  EXPECT_LT(engine::Angle(platform.transform().rotation(), start), 1e-3f);
}

TEST_F(RotatingPlatformTest, CarriesAndTurnsACharacterStandingOnIt) {
  RotatingPlatform& platform = Platform(engine::QuatIdentity, [](RotatingPlatform& p) {
    p.m_rotateAngle = 90.0f;
    p.m_rotateTime = 2.0f;
    p.m_rotateCycleMode = engine::LoopType::Restart;
  });
  // The platform's top is at 1.25, so the feet start 0.05 above it, 2 units from the turning axis.
  tmpl::TemplateCharacter rider = Character({2, 1.3f, 0});
  Steps(1);
  StepsFor(1.0f);  // 45 degrees
  const Vec3 p = rider.motor->transientPosition();
  EXPECT_NEAR(platform.currentAngle(), 45.0f, 1.5f);
  // The distance from the axis must stay 2: the rider goes round with the platform and does not
  // slide outwards.
  EXPECT_NEAR(glm::length(Vec3(p.x, 0, p.z)), 2.0f, 0.1f);
  // A positive turn about +y takes +x towards -z, hence the minus sign; the factor converts
  // radians to degrees.
  EXPECT_NEAR(std::atan2(-p.z, p.x) * 57.29578f, 45.0f, 3.0f);
}

}  // namespace
}  // namespace gameplay::testing
