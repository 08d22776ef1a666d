/*
 * Drives characters up the course's two-box tower and checks when a climb starts, how it moves
 * from box to box and how it ends: at the top, at the bottom or by a jump. Most tests let
 * WalkIntoTower set up the approach and then step until the truss state becomes current or stops
 * being so, reading the result in that very step. The last test calls TrussClimbTrigger directly
 * with made-up wall hits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "template/states/truss_climb_trigger.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

class TrussClimbingTest : public CourseFixture {
 protected:
  // A character walking into the tower's front face (z = 7) at `degrees`
  // off straight ahead, aimed at the face's middle.
  TemplateCharacter WalkIntoTower(float degrees) {
    const float startZ = 4.0f;
    // The start is moved sideways so that slanted walks also meet the face's middle. From z = 4 to
    // 0.5 before the face is 2.5 units, so at 20 degrees the walk starts at x = -0.91. The input
    // stays straight forward and the look direction turns it.
    const float reach = TestCourse::kTrussFrontZ - 0.5f - startZ;
    TemplateCharacter c = SpawnDriven({-reach * std::tan(glm::radians(degrees)), 0.0f, startZ});
    c.input().LookDirection = Heading(degrees);
    c.input().MoveInput = {0, 0, 1};
    return c;
  }
  bool Climbing(const TemplateCharacter& c) const { return c.current() == c.truss; }
};

TEST_F(TrussClimbingTest, WalkingIntoTheTowerClimbsOnlyWithin30DegreesOfTheWall) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (const Case k : {Case{0, true}, Case{20, true}, Case{40, false}}) {
    SCOPED_TRACE(k.degrees);
    TemplateCharacter c = WalkIntoTower(k.degrees);
    const int frames = StepUntil(80, [&] { return Climbing(c); });
    // StepUntil returns a positive count when the climb began and -1 when it did not, so one
    // comparison serves both kinds of row. The angles lie on both sides of the 30 degree limit.
    EXPECT_EQ(frames > 0, k.climbs);
    if (k.climbs) {
      EXPECT_EQ(c.truss->currentTruss(), course_.trussBoxes[0]);
    }
    // Every row aims at the same spot, so the old character has to be gone before the next one
    // walks there. The extra step lets the removal settle.
    runtime().Destroy(*c.object);
    Steps(1);
  }
}

TEST_F(TrussClimbingTest, ClimbsOntoTheUpperBoxAndLeavesAtTheTopInFrontOfItsEdge) {
  TemplateCharacter c = WalkIntoTower(0);
  ASSERT_GT(StepUntil(80, [&] { return Climbing(c); }), 0);
  // The change to the upper box must happen within one climb, which is why the state is checked
  // again right after it.
  ASSERT_GT(StepUntil(200, [&] { return c.truss->currentTruss() == course_.trussBoxes[1]; }), 0);
  EXPECT_TRUE(Climbing(c));
  // Stops in the step that ends the climb, so the position and velocity below are those set on
  // leaving, before walking or falling has changed them.
  ASSERT_GT(StepUntil(200, [&] { return !Climbing(c); }), 0);

  EXPECT_EQ(c.truss->leaveMode(), LadderState::LEAVING_TOP);
  // Placed 0.2 in front of and 0.01 above the box's point nearest to where
  // the climb ended, walking on at 1 unit per second.
  const Vec3 forward = c.motor->characterForward();
  EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
  const Vec3 p = c.motor->transientPosition();
  EXPECT_NEAR(p.z, TestCourse::kTrussFrontZ + 0.2f, 1e-4f);
  EXPECT_NEAR(p.y, TestCourse::kTrussTopY + 0.01f, 1e-4f);
  EXPECT_NEAR(glm::length(c.motor->baseVelocity() - forward), 0.0f, 1e-5f);

  c.input().MoveInput = {0, 0, 0};
  Steps(30);
  EXPECT_EQ(c.current(), c.normal);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  // Once at rest the character has come down from the 0.01 it was placed at to the motor's skin
  // width above the top.
  EXPECT_NEAR(c.motor->transientPosition().y,
              TestCourse::kTrussTopY + engine::CharacterMotor::kSkinWidth, 1e-3f);
}

TEST_F(TrussClimbingTest, ASecondClimbOfTheSameTowerAlsoLeavesAtTheTop) {
  TemplateCharacter c = WalkIntoTower(0);
  // The same character climbs twice with its forward input still held, so anything the first climb
  // leaves behind in the truss state would show in the second.
  for (int climb = 0; climb < 2; ++climb) {
    SCOPED_TRACE(climb);
    ASSERT_GT(StepUntil(120, [&] { return Climbing(c); }), 0);
    ASSERT_GT(StepUntil(300, [&] { return !Climbing(c); }), 0);
    EXPECT_EQ(c.truss->leaveMode(), LadderState::LEAVING_TOP);
    EXPECT_NEAR(c.motor->transientPosition().y, TestCourse::kTrussTopY + 0.01f, 1e-4f);
    // Back to the foot of the tower for the next climb.
    c.motor->SetPositionAndRotation({0, 0, 4}, engine::QuatIdentity);
  }
}

TEST_F(TrussClimbingTest, PullingAwayOnTheGroundLeavesAtTheBottom) {
  TemplateCharacter c = WalkIntoTower(0);
  ASSERT_GT(StepUntil(80, [&] { return Climbing(c); }), 0);
  Steps(10);  // up a little
  // Makes sure the character is off the ground first, so that leaving at the bottom comes from
  // climbing down and not from the moment of entry.
  ASSERT_GT(c.motor->transientPosition().y, 0.3f);
  c.input().MoveInput = {0, 0, -1};
  ASSERT_GT(StepUntil(200, [&] { return !Climbing(c); }), 0);
  EXPECT_EQ(c.truss->leaveMode(), LadderState::LEAVING_BOTTOM);
  EXPECT_GT(c.truss->approachAngle(), 125.0f);
  EXPECT_EQ(c.motor->baseVelocity(), Vec3(0.0f));
  EXPECT_LT(c.motor->transientPosition().y, 0.05f);
}

TEST_F(TrussClimbingTest, JumpingOffPushesTheCharacterBack) {
  TemplateCharacter c = WalkIntoTower(0);
  ASSERT_GT(StepUntil(80, [&] { return Climbing(c); }), 0);
  Steps(30);
  // The move input is released before the jump, so the backward speed can come only from the push
  // and not from walking.
  c.input().MoveInput = {0, 0, 0};
  c.input().JumpPressed = true;
  ASSERT_GT(StepUntil(5, [&] { return !Climbing(c); }), 0);
  EXPECT_EQ(c.truss->leaveMode(), LadderState::LEAVING_NORMAL);
  // The press has to be used up by the leap, or the next state would find it still set. The tower
  // lies towards +z, so the push of 2 units per second is negative.
  EXPECT_FALSE(c.input().JumpPressed);
  EXPECT_NEAR(c.motor->baseVelocity().z, -2.0f, 1e-4f);
  Steps(1);
  EXPECT_LT(c.motor->baseVelocity().z, 0.0f);  // moving away from the tower
}

TEST_F(TrussClimbingTest, StandingStillClimbsNeitherUpNorDown) {
  TemplateCharacter c = WalkIntoTower(0);
  ASSERT_GT(StepUntil(80, [&] { return Climbing(c); }), 0);
  Steps(20);
  c.input().MoveInput = {0, 0, 0};
  Steps(20);  // the climbing speed eases to zero
  // The height is taken only after the speed has eased out, otherwise the last of the upward
  // movement would count as drift.
  const float y = c.motor->transientPosition().y;
  Steps(20);
  EXPECT_NEAR(c.motor->transientPosition().y, y, 1e-4f);
  EXPECT_TRUE(Climbing(c));
  EXPECT_FLOAT_EQ(c.truss->approachAngle(), 1.0f);
}

// The climb rule for wirings that use TrussClimbTrigger.
TEST_F(TrussClimbingTest, ClimbTriggerNeedsAWallOnTheTrussLayerMetHeadOnWhileMoving) {
  TemplateCharacter c = SpawnDriven({0, 0, 4});
  Steps(2);
  engine::BoxCollider& truss = *course_.trussBoxes[0];
  engine::BoxCollider& other = *course_.killBlock;
  struct Case {
    const char* what;
    engine::Collider* collider;
    Vec3 normal;
    float facing;  // degrees off the wall
    Vec3 velocity;
    bool climbs;
  };
  const Vec3 wall(0, 0, -1);
  // Each failing row spoils one condition of the first: speed, facing, direction of movement, the
  // wall's slope or the layer. The 20 degree row shows that facing and movement may both be off a
  // little. The normals point from the wall back to the character.
  const Case cases[] = {
      {"moving head-on", &truss, wall, 0, {0, 0, 3}, true},
      {"standing still", &truss, wall, 0, {0, 0, 0.2f}, false},
      {"facing 40 degrees off", &truss, wall, 40, {0, 0, 3}, false},
      {"facing the wall, sliding at 40 degrees", &truss, wall, 0, 3.0f * Heading(40), false},
      {"facing and moving 20 degrees off", &truss, wall, 20, 3.0f * Heading(20), true},
      {"a floor-like surface", &truss, glm::normalize(Vec3(0, 0.6f, -0.8f)), 0, {0, 0, 3}, false},
      {"not on the truss layer", &other, wall, 0, {0, 0, 3}, false},
  };
  for (const Case& k : cases) {
    // A new trigger and a cleared truss for each row, so that a success in one row cannot make a
    // later one pass.
    TrussClimbTrigger trigger(c.motor, course_.trussLayer, c.truss);
    c.truss->SetCurrentTruss(static_cast<engine::BoxCollider*>(nullptr));
    c.motor->SetRotation(engine::AngleAxis(k.facing, engine::Vec3Up));
    // Rotation and velocity are set directly and no step follows, so the trigger sees exactly the
    // row's values.
    c.motor->SetBaseVelocity(k.velocity);
    trigger.OnWallHit(*k.collider, k.normal, {0, 1, 7});
    EXPECT_EQ(trigger.ShouldEnter(), k.climbs) << k.what;
    EXPECT_EQ(c.truss->currentTruss() != nullptr, k.climbs) << k.what;
  }
}

}  // namespace
}  // namespace tmpl::testing
