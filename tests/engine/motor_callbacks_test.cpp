#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/motor_fixture.h"

namespace engine::testing {
namespace {

class MotorCallbacksTest : public MotorFixture {
 protected:
  void SetUp() override {
    MotorFixture::SetUp();
    Floor();
  }
  static std::vector<std::string> Without(std::vector<std::string> calls, const std::string& name) {
    calls.erase(std::remove(calls.begin(), calls.end(), name), calls.end());
    return calls;
  }
};

// Notes its FixedUpdate into the same list as the motor's callbacks.
struct StepNote : Component {
  std::vector<std::string>* calls = nullptr;
  void FixedUpdate() override { calls->push_back("FixedUpdate"); }
};

TEST_F(MotorCallbacksTest, CallbacksArriveInTheDocumentedOrder) {
  StaticBox("Wall", {1.05f, 1, 0}, {1, 2, 6});  // face at x = 0.55: touched on the first step
  Character c = SpawnCharacter({0, 0, 0});
  std::vector<std::string> calls;
  c.go->AddComponent<StepNote>().calls = &calls;
  Steps(1);  // starts the components
  c.state->move = {5, 0, 0};
  c.state->calls = &calls;
  calls.clear();
  Steps(1);
  EXPECT_EQ(Without(calls, "CanCollideWith"),
            (std::vector<std::string>{"FixedUpdate", "BeforeMotorUpdate", "ProcessHitStability",
                                      "OnGroundHit", "AfterGrounding", "ComputeRotation",
                                      "ComputeVelocity", "ProcessHitStability", "OnMovementHit",
                                      "AfterMotorUpdate"}));
  // CanCollideWith is asked while the motor meets colliders, never after the update.
  auto firstAsk = std::find(calls.begin(), calls.end(), "CanCollideWith");
  auto after = std::find(calls.begin(), calls.end(), "AfterMotorUpdate");
  ASSERT_NE(firstAsk, calls.end());
  EXPECT_LT(firstAsk, after);
  EXPECT_EQ(std::find(after, calls.end(), "CanCollideWith"), calls.end());

  // A pose set from a callback that ends inside a collider: the overlap pass
  // pushes the capsule out and reports the collider, just before AfterMotorUpdate.
  c.state->computeVelocity = [&](glm::vec3& v, float) {
    v = glm::vec3(0.0f);
    c.motor->SetPosition({1.0f, 0.01f, 0});
  };
  calls.clear();
  Steps(1);
  std::vector<std::string> order = Without(calls, "CanCollideWith");
  auto discrete = std::find(order.begin(), order.end(), "OnDiscreteCollision");
  ASSERT_NE(discrete, order.end());
  EXPECT_EQ(*(discrete + 1), "AfterMotorUpdate");
  ASSERT_EQ(c.state->discrete.size(), 1u);
  EXPECT_EQ(c.state->discrete[0]->gameObject().name(), "Wall");
  EXPECT_LE(c.motor->transientPosition().x, 0.55f - 0.5f + 2e-3f);
}

TEST_F(MotorCallbacksTest, ProcessHitStabilityDecidesStability) {
  Character c = SpawnCharacter({0, 0, 0});
  Steps(2);
  EXPECT_TRUE(c.motor->groundingStatus().isStableOnGround);
  c.state->forceUnstable = true;
  Steps(1);
  EXPECT_TRUE(c.motor->groundingStatus().foundAnyGround);
  EXPECT_FALSE(c.motor->groundingStatus().isStableOnGround);
}

TEST_F(MotorCallbacksTest, WithoutControllerTheMotorKeepsItsBaseVelocity) {
  Character c = SpawnCharacter({0, 0, 0});
  runtime().DestroyImmediate(*c.state);
  EXPECT_EQ(c.motor->controller(), nullptr);
  c.motor->SetBaseVelocity({1, 0, 0});
  Steps(50);
  EXPECT_NEAR(c.motor->transientPosition().x, 1.0f, 0.01f);
}

TEST_F(MotorCallbacksTest, BaseVelocitySetBetweenStepsIsWhatComputeVelocityReceives) {
  Character c = SpawnCharacter({0, 0, 0});
  glm::vec3 received(0.0f);
  c.state->computeVelocity = [&](glm::vec3& v, float) { received = v; };
  Steps(1);
  c.motor->SetBaseVelocity({0, 0, 3});
  Steps(1);
  EXPECT_EQ(received, glm::vec3(0, 0, 3));
  EXPECT_EQ(c.motor->baseVelocity(), glm::vec3(0, 0, 3));
  EXPECT_EQ(c.motor->velocity(), glm::vec3(0, 0, 3));
}

TEST_F(MotorCallbacksTest, SetPositionBypassesInterpolationAndInterpolationSmoothsSteps) {
  Character c = SpawnCharacter({0, 0, 0});
  c.motor->SetInterpolate(true);
  Steps(1);
  c.motor->SetPosition({3, 0, 0});
  EXPECT_EQ(c.go->transform().position(), glm::vec3(3, 0, 0));  // at once
  c.state->move = {1, 0, 0};
  Steps(2);
  float physicsX = c.motor->transientPosition().x;
  // Half a physics step into the next frame, the transform sits between the
  // last two physics poses.
  Step(1, kStep * 0.5f);
  float shownX = c.go->transform().position().x;
  EXPECT_LT(shownX, physicsX);
  EXPECT_GT(shownX, physicsX - 1.0f * kStep);
  // Moving the transform by hand teleports the motor at the next step.
  c.state->move = {0, 0, 0};
  c.go->transform().SetPosition({-4, 0, 0});
  Step(1, kStep * 0.5f);
  EXPECT_NEAR(c.motor->transientPosition().x, -4.0f, 1e-4f);
}

TEST_F(MotorCallbacksTest, ForceUngroundSuspendsProbingForItsTime) {
  Character c = SpawnCharacter({0, 0, 0});
  Steps(2);
  c.state->gravity = 0.0f;
  c.motor->ForceUnground(0.1f);
  int probingSteps = 0;
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    if (c.motor->groundingStatus().foundAnyGround) ++probingSteps;
  }
  EXPECT_EQ(probingSteps, 5);  // 0.1 s of 0.02 s steps without ground
}

}  // namespace
}  // namespace engine::testing
