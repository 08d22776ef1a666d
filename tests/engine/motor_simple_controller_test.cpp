/*
 * Moves a SimpleCapsuleController by explicit Move() calls and checks its position, collision
 * flags and grounding. Walk() turns a velocity into the displacement for one frame, adds a
 * downward part and returns the flags Move() reports. The controller moves without a physics step;
 * a step is run only where a trigger has to notice it.
 */
#include <gtest/gtest.h>

#include "engine/motor/simple_capsule_controller.h"
#include "tests/engine/physics_fixture.h"

namespace engine::testing {
namespace {

class SimpleControllerTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    Floor();
    GameObject& bot = Create("Bot");
    // The bot starts 0.05 above the floor, and its first Walk() pushes down by 10 * 0.02 = 0.2, so
    // a single call is enough to land it.
    bot.transform().SetPosition({0, 0.05f, 0});
    controller_ = &bot.AddComponentWith<SimpleCapsuleController>([](SimpleCapsuleController& c) {
      // A centre at y 1 is half the height of 2, so the transform's position is at the feet.
      c.SetDimensions(0.5f, 2.0f, {0, 1, 0});
    });
  }
  // One frame of walking with gravity, as a bot does.
  std::uint8_t Walk(const glm::vec3& planarVelocity, float dt = kStep) {
    // The fall speed does not build up between calls. The constant push keeps the capsule pressed
    // to the ground, so standing still reports a contact below too.
    return controller_->Move(planarVelocity * dt + glm::vec3(0, -10.0f * dt, 0));
  }
  SimpleCapsuleController* controller_ = nullptr;
};

TEST_F(SimpleControllerTest, MovesAlongTheFloorAndIsGrounded) {
  // Masked, since other direction bits may be set in the same result.
  EXPECT_EQ(Walk({0, 0, 0}) & kCollisionBelow, kCollisionBelow);
  EXPECT_TRUE(controller_->isGrounded());
  for (int i = 0; i < 50; ++i) Walk({3, 0, 0});
  glm::vec3 p = controller_->transform().position();
  EXPECT_NEAR(p.x, 3.0f, 0.05f);
  EXPECT_NEAR(p.y, SimpleCapsuleController::kSkinWidth, 0.01f);
}

TEST_F(SimpleControllerTest, WallsBlockAtTheSidesAndStepsAreClimbed) {
  StaticBox("Wall", {3, 1, 0}, {1, 2, 6});
  // 100 calls ask for 6 units, but the wall's face at 2.5 less the radius of 0.5 holds the bot at
  // 2.
  for (int i = 0; i < 100; ++i) Walk({3, 0, 0});
  EXPECT_NEAR(controller_->transform().position().x, 2.0f, 0.03f);
  EXPECT_EQ(controller_->collisionFlags() & kCollisionSides, kCollisionSides);

  // The wall covers z -3 to 3, so at z 10 the bot has a clear way to the step.
  controller_->transform().SetPosition({0, 0.05f, 10});
  StaticBox("Step", {7, 0.1f, 10}, {10, 0.2f, 6});  // from x = 2 on
  for (int i = 0; i < 100; ++i) Walk({3, 0, 0});
  glm::vec3 p = controller_->transform().position();
  EXPECT_GT(p.x, 2.5f);
  EXPECT_NEAR(p.y, 0.2f + SimpleCapsuleController::kSkinWidth, 0.02f);
  EXPECT_TRUE(controller_->isGrounded());
}

TEST_F(SimpleControllerTest, TriggersSeeTheControllerAndSwitchingItOffStopsIt) {
  BoxCollider& zone = StaticBox("Zone", {0, 1, 0}, {2, 2, 2}, true);
  auto& log = zone.gameObject().AddComponent<ContactLog>();
  // The zone spans x -1 to 1 and so already holds the bot. The enter event needs a step, while the
  // exit below arrives within SetEnabled(false) itself.
  Steps(1);
  EXPECT_EQ(log.Count("enter:Bot"), 1);
  controller_->SetEnabled(false);
  EXPECT_EQ(log.Count("exit:Bot"), 1);
  glm::vec3 before = controller_->transform().position();
  // A disabled controller ignores the whole displacement, the downward part included, so the
  // position must be exactly equal.
  EXPECT_EQ(Walk({3, 0, 0}), kCollisionNone);
  EXPECT_EQ(controller_->transform().position(), before);
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "switched off"));
}

}  // namespace
}  // namespace engine::testing
