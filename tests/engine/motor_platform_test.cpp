/*
 * Puts characters on or in front of boxes that a KinematicMover moves, and checks that they are
 * carried, turned or pushed. ConstantMotion supplies the mover with a new position and rotation,
 * and a motor standing on the box attaches to that mover. While attached, the platform's motion
 * shows in the motor's velocity() but not in its baseVelocity(). Most tests stand on the platform
 * alone, and only the wall test adds a floor.
 */
#include <gtest/gtest.h>

#include "engine/motor/kinematic_mover.h"
#include "tests/engine/motor_fixture.h"

namespace engine::testing {
namespace {

// Moves its mover at a constant velocity and turns it at a constant rate.
class ConstantMotion : public Component, public IMoverController {
 public:
  // Both references come in holding the current pose and are changed in place, so the motion adds
  // up over the steps. At 90 degrees per second a step of 0.02 s turns 1.8 degrees, and
  // multiplying on the left turns about the world's y axis.
  void UpdateMovement(glm::vec3& position, glm::quat& rotation, float dt) override {
    position += velocity * dt;
    rotation = glm::angleAxis(glm::radians(degreesPerSecond * dt), glm::vec3(0, 1, 0)) * rotation;
  }
  glm::vec3 velocity{0.0f};
  float degreesPerSecond = 0.0f;
};

class MotorPlatformTest : public MotorFixture {
 protected:
  // A 6 x 1 x 6 platform with its top at y = 2.5.
  KinematicMover& Platform(const glm::vec3& velocity, float degreesPerSecond = 0.0f) {
    BoxCollider& box = StaticBox("Platform", {0, 2, 0}, {6, 1, 6});
    auto& motion = box.gameObject().AddComponent<ConstantMotion>();
    motion.velocity = velocity;
    motion.degreesPerSecond = degreesPerSecond;
    auto& mover = box.gameObject().AddComponent<KinematicMover>();
    // The mover is given a pointer to the motion, and both sit on the same game object. A test can
    // fetch it back through controller() to change the velocity later.
    mover.SetController(&motion);
    return mover;
  }
};

TEST_F(MotorPlatformTest, MovingPlatformCarriesTheCharacter) {
  KinematicMover& platform = Platform({2, 0, 0});
  Character c = SpawnCharacter({0, 2.5f, 0});
  Steps(50);
  EXPECT_NEAR(platform.transientPosition().x, 2.0f, 1e-3f);
  EXPECT_NEAR(c.motor->transientPosition().x, 2.0f, 0.05f);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  EXPECT_EQ(c.motor->attachedMover(), &platform);
  // velocity() includes the platform's 2 units per second. baseVelocity() holds the character's
  // own share, which is 0 while it stands still.
  EXPECT_NEAR(c.motor->velocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(c.motor->baseVelocity().x, 0.0f, 1e-3f);

  // Jumping off keeps the platform's speed (the state only adds gravity).
  c.state->jump = true;
  Steps(1);
  // Replaces the state's own velocity rule once the jump step has used it. This one leaves x
  // alone, so the 2 found in baseVelocity() below was handed over from the platform.
  c.state->computeVelocity = [](glm::vec3& v, float dt) { v.y -= 30.0f * dt; };
  Steps(2);
  EXPECT_EQ(c.motor->attachedMover(), nullptr);
  EXPECT_NEAR(c.motor->baseVelocity().x, 2.0f, 1e-3f);
}

TEST_F(MotorPlatformTest, LiftCarriesTheCharacterUpAndDown) {
  KinematicMover& lift = Platform({0, 1, 0});
  Character c = SpawnCharacter({0, 2.5f, 0});
  Steps(50);
  EXPECT_NEAR(c.motor->transientPosition().y, 3.5f + CharacterMotor::kSkinWidth, 0.02f);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  // The cast holds because Platform() set a ConstantMotion as the controller. Reversing it brings
  // the lift back from 3.5 to 2.5, and the character has to stay grounded on the way down too.
  static_cast<ConstantMotion*>(lift.controller())->velocity = {0, -1, 0};
  Steps(50);
  EXPECT_NEAR(c.motor->transientPosition().y, 2.5f + CharacterMotor::kSkinWidth, 0.02f);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
}

TEST_F(MotorPlatformTest, RotatingPlatformTurnsTheCharacter) {
  Platform({0, 0, 0}, 90.0f);
  Character c = SpawnCharacter({2, 2.5f, 0});
  Steps(1);   // lands on the platform: carried from the next step on
  Steps(50);  // a quarter turn
  glm::vec3 p = c.motor->transientPosition();
  // A quarter turn about +y takes (2, 0, 0) to (0, 0, -2) and turns the forward axis from +z to
  // +x.
  EXPECT_NEAR(p.x, 0.0f, 0.05f);
  EXPECT_NEAR(p.z, -2.0f, 0.05f);
  glm::vec3 forward = c.motor->characterForward();
  EXPECT_NEAR(forward.x, 1.0f, 0.01f);
  EXPECT_NEAR(glm::dot(c.motor->characterUp(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);
}

TEST_F(MotorPlatformTest, PlatformMovedByItsTransformCarriesToo) {
  BoxCollider& box = StaticBox("Platform", {0, 2, 0}, {6, 1, 6});
  box.gameObject().AddComponent<KinematicMover>();
  Character c = SpawnCharacter({0, 2.5f, 0});
  // The character has to be standing on the platform before it moves, or the first shifts would
  // not carry it. After that, 50 shifts of 0.04 make 2 units.
  Steps(2);
  for (int i = 0; i < 50; ++i) {
    box.transform().Translate({0, 0, 0.04f}, true);  // as a tween would, between steps
    Steps(1);
  }
  EXPECT_NEAR(c.motor->transientPosition().z, 2.0f, 0.05f);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
}

TEST_F(MotorPlatformTest, AClosingWallPushesTheCharacter) {
  Floor();
  BoxCollider& wall = StaticBox("Wall", {3, 1, 0}, {1, 2, 6});
  auto& motion = wall.gameObject().AddComponent<ConstantMotion>();
  motion.velocity = {-2, 0, 0};
  wall.gameObject().AddComponent<KinematicMover>().SetController(&motion);
  Character c = SpawnCharacter({0, 0, 0});
  Steps(50);  // the wall's face goes from x 2.5 to 0.5
  // The wall is 1 thick, so its near face is half a unit from its centre. With a capsule radius of
  // 0.5 the character's centre may be at 0 at most, and no more than 0.1 further back.
  float wallFace = wall.transform().position().x - 0.5f;
  EXPECT_NEAR(wallFace, 0.5f, 1e-3f);
  EXPECT_LE(c.motor->transientPosition().x, wallFace - 0.5f + 1e-3f);
  EXPECT_GT(c.motor->transientPosition().x, wallFace - 0.5f - 0.1f);
}

TEST_F(MotorPlatformTest, DisabledMoverStopsCarrying) {
  KinematicMover& platform = Platform({2, 0, 0});
  Character c = SpawnCharacter({0, 2.5f, 0});
  Steps(10);
  platform.SetEnabled(false);
  // Ten more steps of carrying would add 2 * 0.2 = 0.4, far more than the tolerance. The box
  // itself is still there to stand on.
  float x = c.motor->transientPosition().x;
  Steps(10);
  EXPECT_NEAR(c.motor->transientPosition().x, x, 1e-3f);
  EXPECT_EQ(c.motor->attachedMover(), nullptr);
}

}  // namespace
}  // namespace engine::testing
