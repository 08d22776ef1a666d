/*
 * Checks walking, air control, jumping and crouching in the normal movement state, by driving the
 * input holder and reading the motor's velocity and capsule. Speeds ease exponentially toward
 * their target, and the expected values are computed with the same formula for the 0.02 s step. A
 * stick or jump press is read in the state's update and takes effect in the next motor step, which
 * is why many tests run one step before they measure. Cases that share a start position destroy
 * their character before the next one is spawned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

// The share of the gap to the target speed that one step closes. For sharpness 15 and a step of
// 0.02 s it is 1 - exp(-0.3) = 0.259, so a walk toward 10 reaches 2.59 in its first moving step.
float Factor(float sharpness, float dt) {
  return 1.0f - std::exp(-sharpness * dt);
}
float PlanarSpeed(const Vec3& v) {
  return glm::length(engine::Horizontal(v));
}

class NormalMovementTest : public CourseFixture {
 protected:
  // Open ground away from the course's pieces.
  static constexpr Vec3 kOpen{-20.0f, 0.0f, 20.0f};

  // Presses jump once, in the first frame (before the controller) where
  // the condition holds.
  void PressJumpWhen(const TemplateCharacter& c, std::function<bool()> condition) {
    // The flag is shared because the callback outlives this call and captures by value. It is
    // tested before the condition, so a callback that has fired no longer touches the character
    // through its captured pointers.
    auto done = std::make_shared<bool>(false);
    CharacterInputHolder* in = &c.input();
    EveryFrame([=] {
      if (*done || !condition()) return;
      *done = true;
      in->JumpPressed = true;
    });
  }
  // A new counter is made for each character, and the subscription holds its own pointer to it, so
  // a jump by an earlier character cannot add to the current count.
  void CountJumps(NormalMovementState& s) {
    jumpCount_ = std::make_shared<int>(0);
    connections_.Connect(s.OnJumpPerformed, [count = jumpCount_] { ++*count; });
  }
  int jumps() const { return jumpCount_ ? *jumpCount_ : 0; }

  engine::ConnectionSet connections_;
  std::shared_ptr<int> jumpCount_;
};

TEST_F(NormalMovementTest, WalksAlongTheLookDirectionEasingToItsSpeed) {
  TemplateCharacter c = SpawnDriven(kOpen);
  Steps(5);
  c.input().LookDirection = Heading(90);  // the camera looks along +x
  c.input().MoveInput = {0, 0, 1};        // stick forward
  Steps(1);                               // the state reads the stick; the next step moves
  const Vec3 before = c.motor->transientPosition();
  Steps(1);
  EXPECT_NEAR(c.motor->baseVelocity().x, 10.0f * Factor(15, kDt), 1e-4f);
  EXPECT_NEAR(c.motor->baseVelocity().z, 0.0f, 1e-4f);
  Steps(60);
  EXPECT_NEAR(c.motor->baseVelocity().x, c.normal->MaxStableMoveSpeed, 1e-3f);
  // 60 steps are 1.2 s, or 12 units at full speed; the lower bound leaves room for the easing at
  // the start.
  EXPECT_GT(c.motor->transientPosition().x - before.x, 5.0f);
  EXPECT_NEAR(c.motor->characterForward().x, 1.0f, 1e-3f);  // turned toward the camera's view

  // Speed upgrades add to both speeds; a stick switched off stops the walk.
  c.normal->AddMaxSpeed(5);
  // Both speeds rise by the same 5, from 10 and 15. The acceleration call below likewise raises
  // both easing rates from 15 to 16.
  EXPECT_EQ(c.normal->MaxStableMoveSpeed, 15.0f);
  EXPECT_EQ(c.normal->MaxAirMoveSpeed, 20.0f);
  c.normal->AddAcceleration(1);
  EXPECT_EQ(c.normal->StableMovementSharpness, 16.0f);
  EXPECT_EQ(c.normal->AirAccelerationSpeed, 16.0f);
  // MoveInput still points forward, so it is the switch alone that brings the character to rest.
  c.normal->InputEnabled = false;
  Steps(60);
  EXPECT_NEAR(glm::length(c.motor->baseVelocity()), 0.0f, 1e-3f);
}

TEST_F(NormalMovementTest, AddedVelocityIsAppliedOnce) {
  // Started high above the ground so that the steps below happen in the air.
  TemplateCharacter c = SpawnDriven(kOpen + Vec3(0, 20, 0));
  Steps(1);
  c.normal->AddVelocity({5, 0, 0});
  Steps(1);
  EXPECT_NEAR(c.motor->baseVelocity().x, 5.0f, 1e-4f);
  Steps(1);
  // The second step only eases the velocity, 5 * 0.741 = 3.70; adding it again would leave a
  // larger value.
  EXPECT_NEAR(c.motor->baseVelocity().x, 5.0f * (1.0f - Factor(15, kDt)), 1e-4f);
}

TEST_F(NormalMovementTest, AirControlEasesTowardTheStickAndDragIsNotApplied) {
  struct Case {
    const char* what;
    float drag;
    bool stick;
    float expectedPlanar;  // after one step from a planar speed of 10 along +x
    float expectedX;
  };
  const float air = Factor(15, kDt);
  // Without a stick one step leaves 10 * 0.741 = 7.41 whether the drag is 0.1 or 5, so drag plays
  // no part. With the stick toward +z, x falls to the same 7.41 while z rises to 15 * 0.259 =
  // 3.89, a planar speed of about 8.37.
  const Case cases[] = {
      {"no stick, default drag", 0.1f, false, 10.0f * (1 - air), 10.0f * (1 - air)},
      {"no stick, large drag", 5.0f, false, 10.0f * (1 - air), 10.0f * (1 - air)},
      {"stick toward +z", 0.1f, true, glm::length(Vec3(10 * (1 - air), 0, 15 * air)),
       10 * (1 - air)},
  };
  for (const Case& k : cases) {
    TemplateCharacter c = SpawnDriven(kOpen + Vec3(0, 30, 0));
    c.normal->Drag = k.drag;
    Steps(1);
    c.normal->AddVelocity({10, 0, 0});
    Steps(1);
    ASSERT_NEAR(PlanarSpeed(c.motor->baseVelocity()), 10.0f, 1e-4f) << k.what;
    const float fallSpeed = c.motor->baseVelocity().y;
    if (k.stick) {
      c.input().MoveInput = {0, 0, 1};
      // Waiting a frame for the stick to be read would also ease the planar speed below 10 and
      // spoil the expected values.
      c.normal->OnUpdate(kDt);  // the stick read without waiting a frame
    }
    Steps(1);
    EXPECT_NEAR(PlanarSpeed(c.motor->baseVelocity()), k.expectedPlanar, 1e-4f) << k.what;
    EXPECT_NEAR(c.motor->baseVelocity().x, k.expectedX, 1e-4f) << k.what;
    // Gravity of 30 takes 0.6 off the vertical speed in one step, whatever the stick does.
    EXPECT_NEAR(c.motor->baseVelocity().y, fallSpeed - 30.0f * kDt, 1e-4f) << k.what;
    runtime().Destroy(*c.object);
    Steps(1);
  }
}

// Where jump presses land, with both grace times zero and positive.
TEST_F(NormalMovementTest, JumpGraceTimes) {
  enum class Scenario { Standing, FallingNearGround, LeavingGround };
  struct Case {
    const char* what;
    Scenario scenario;
    float pre, post;
    int framesAfterLeaving;  // LeavingGround: when the press comes
    bool jumps;
  };
  const Case cases[] = {
      {"standing", Scenario::Standing, 0, 0, 0, true},
      {"in the air, no pre-grounding grace", Scenario::FallingNearGround, 0, 0, 0, false},
      {"in the air, 0.2 s pre-grounding grace", Scenario::FallingNearGround, 0.2f, 0, 0, true},
      {"the frame of leaving the ground, no grace", Scenario::LeavingGround, 0, 0, 0, false},
      {"0.06 s after leaving, 0.2 s post-grounding grace", Scenario::LeavingGround, 0, 0.2f, 3,
       true},
      {"0.3 s after leaving, 0.2 s post-grounding grace", Scenario::LeavingGround, 0, 0.2f, 15,
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Vec3 start = kOpen;
    if (k.scenario == Scenario::FallingNearGround) start.y = 3.0f;
    if (k.scenario == Scenario::LeavingGround) start = {0.0f, TestCourse::kTrussTopY, 8.0f};
    TemplateCharacter c = SpawnDriven(start);
    c.normal->JumpPreGroundingGraceTime = k.pre;
    c.normal->JumpPostGroundingGraceTime = k.post;
    CountJumps(*c.normal);
    engine::CharacterMotor* motor = c.motor;
    if (k.scenario == Scenario::Standing) {
      Steps(3);
      c.input().JumpPressed = true;
    } else if (k.scenario == Scenario::FallingNearGround) {
      // After falling from 3 the character is well under 0.2 s from landing at this height, so the
      // longer grace is still open when it touches down.
      PressJumpWhen(c, [motor] { return motor->transientPosition().y < 0.8f; });
    } else {
      Steps(3);
      ASSERT_TRUE(motor->groundingStatus().isStableOnGround);
      c.input().MoveInput = {0, 0, -1};  // walk off the tower's top
      auto wasStable = std::make_shared<bool>(true);
      // Stays -1 while the character is on the ground, is 0 in the first frame seen in the air and
      // then counts up. A wait of 3 therefore presses 0.06 s after leaving, inside the 0.2 s
      // grace, and 15 presses at 0.3 s, outside it.
      auto airFrames = std::make_shared<int>(-1);
      const int wait = k.framesAfterLeaving;
      PressJumpWhen(c, [motor, wasStable, airFrames, wait] {
        const bool stable = motor->groundingStatus().isStableOnGround;
        if (*wasStable && !stable)
          *airFrames = 0;
        else if (*airFrames >= 0)
          ++*airFrames;
        *wasStable = stable;
        return *airFrames == wait;
      });
    }
    Steps(60);
    EXPECT_EQ(jumps(), k.jumps ? 1 : 0);
    // Whether it was performed or ran out, the request must not remain and cause a later jump.
    EXPECT_FALSE(c.normal->jumpRequested());
    runtime().Destroy(*c.object);
    Steps(1);
  }
}

TEST_F(NormalMovementTest, WithoutPreGroundingGraceAnAirJumpIsDroppedInTheSameUpdate) {
  TemplateCharacter c = SpawnDriven(kOpen + Vec3(0, 10, 0));
  Steps(2);
  c.input().JumpPressed = true;
  Steps(1);  // read in this frame's update
  EXPECT_TRUE(c.normal->jumpRequested());
  // Reading the press clears the input flag and turns it into the state's own request, so one
  // press is not read twice.
  EXPECT_FALSE(c.input().JumpPressed);
  Steps(1);  // the next motor update drops it
  EXPECT_FALSE(c.normal->jumpRequested());
}

TEST_F(NormalMovementTest, JumpDirectionOnFlatGroundAndSlopes) {
  struct Case {
    const char* what;
    Vec3 start;
    bool allowSliding;
    bool pressWhileSliding;  // else once standing
    bool jumps;
    float expectedUp;  // vertical speed right after the jump
  };
  const float gentle = glm::radians(TestCourse::kGentleSlopeDegrees);
  const float steep = glm::radians(TestCourse::kSteepSlopeDegrees);
  // Points on the slope surfaces, 4 along the gentle one from x = 6 and 3 along the steep one from
  // x = -6 toward -x, raised slightly so the character drops onto the slope.
  const Vec3 onGentle(6.0f + 4.0f * std::cos(gentle), 4.0f * std::sin(gentle) + 0.3f, 0.0f);
  const Vec3 onSteep(-6.0f - 3.0f * std::cos(steep), 3.0f * std::sin(steep) + 0.2f, 0.0f);
  // On stable ground the full jump speed of 10 goes straight up, even on a slope. A sliding jump
  // follows the surface normal, which keeps 10 * cos(steep) upward and puts 10 * sin(steep)
  // sideways.
  const Case cases[] = {
      {"flat ground", kOpen, false, false, true, 10.0f},
      {"stable slope: straight up", onGentle, false, false, true, 10.0f},
      {"unstable slope, jumping when sliding: along the normal", onSteep, true, true, true,
       10.0f * std::cos(steep)},
      {"unstable slope, no jumping when sliding", onSteep, false, true, false, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TemplateCharacter c = SpawnDriven(k.start);
    c.normal->AllowJumpingWhenSliding = k.allowSliding;
    CountJumps(*c.normal);
    engine::CharacterMotor* motor = c.motor;
    if (k.pressWhileSliding) {
      // Sliding means that ground was found but is too steep to count as stable; being in the air
      // fails the first half of this condition.
      PressJumpWhen(c, [motor] {
        const auto& g = motor->groundingStatus();
        return g.foundAnyGround && !g.isStableOnGround;
      });
    } else {
      StepUntil(30, [motor] { return motor->groundingStatus().isStableOnGround; });
      Steps(5);
      c.input().JumpPressed = true;
    }
    // The velocity of the step that jumped, read as soon as it happened.
    for (int i = 0; i < 40 && jumps() == 0; ++i) Steps(1);
    const Vec3 jumpVelocity = motor->baseVelocity();
    EXPECT_EQ(jumps(), k.jumps ? 1 : 0);
    if (k.jumps) {
      EXPECT_NEAR(jumpVelocity.y, k.expectedUp, 1e-3f);
      if (k.allowSliding) {
        // Away from the slope, which rises toward -x.
        EXPECT_GT(jumpVelocity.x, 10.0f * std::sin(steep) - 1.0f);
      }
    }
    runtime().Destroy(*c.object);
    Steps(1);
  }
}

TEST_F(NormalMovementTest, CrouchHalvesTheCapsuleOnceAndStandsUpWithoutCheckingHeadroom) {
  TemplateCharacterOptions options;
  options.position = kOpen;
  options.player = false;
  options.interpolate = false;
  TemplateCharacter c = SpawnTemplateCharacter(runtime(), options);
  engine::GameObject* mesh = c.normal->MeshRoot.Get();
  ASSERT_NE(mesh, nullptr);
  Steps(3);

  c.input().CrouchDown = true;
  Steps(1);
  EXPECT_TRUE(c.normal->isCrouching());
  // The height goes from 2 to 1 while the radius stays 0.5, so the capsule is now as low as it can
  // be: a height of twice the radius is a sphere. The offset halves with it, keeping the feet in
  // place.
  EXPECT_FLOAT_EQ(c.motor->capsuleHeight(), 1.0f);
  EXPECT_FLOAT_EQ(c.motor->capsuleYOffset(), 0.5f);
  EXPECT_FLOAT_EQ(c.motor->capsuleRadius(), 0.5f);
  EXPECT_EQ(mesh->transform().localScale(), Vec3(1, 0.5f, 1));
  Steps(3);  // still held: not shrunk again
  EXPECT_FLOAT_EQ(c.motor->capsuleHeight(), 1.0f);

  // A ceiling at 1.5 over the crouched character does not keep it down.
  engine::GameObject& ceiling = Create("Ceiling");
  // The box is 1 thick and centred at 2, so its underside is at 1.5 and a standing capsule of
  // height 2 reaches into it.
  ceiling.transform().SetPosition(kOpen + Vec3(0, 2.0f, 0));
  ceiling.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
    b.SetSize({4, 1, 4});
  });
  Steps(1);
  c.input().CrouchDown = false;
  c.input().CrouchUp = true;
  Steps(1);
  EXPECT_FALSE(c.normal->isCrouching());
  EXPECT_FLOAT_EQ(c.motor->capsuleHeight(), 2.0f);
  EXPECT_FLOAT_EQ(c.motor->capsuleYOffset(), 1.0f);
  EXPECT_EQ(mesh->transform().localScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace tmpl::testing
