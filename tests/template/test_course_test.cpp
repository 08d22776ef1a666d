#include <gtest/gtest.h>

#include "template/ai/ai_state_controller.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "template/course/test_course_scene.h"
#include "template/shield/shield_component.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

class TestCourseSceneTest : public engine::testing::RuntimeFixture {
 protected:
  void TearDown() override {
    engine::SceneRegistry::Clear();
    RuntimeFixture::TearDown();
  }
};

TEST_F(TestCourseSceneTest, LoadsByNameWithAPlayerOnTheKeyboard) {
  RegisterTestCourseScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTestCourseSceneName));
  Step(40, 0.02f);  // the race's start drops the player onto checkpoint 0
  EXPECT_EQ(scene().name(), kTestCourseSceneName);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  ASSERT_NE(ShieldComponent::Instance(), nullptr);
  auto* controller = runtime().FindObjectOfType<CharacterStateController>();
  ASSERT_NE(controller, nullptr);
  const engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
  EXPECT_TRUE(motor.groundingStatus().isStableOnGround);

  // W walks along the camera's view, which starts behind the player.
  const Vec3 start = motor.transientPosition();
  auto& input = runtime().Service<engine::InputSystem>();
  input.PostKeyDown(engine::KeyCode::W);
  Step(30, 0.02f);
  input.PostKeyUp(engine::KeyCode::W);
  Step(1, 0.02f);
  EXPECT_GT(motor.transientPosition().z - start.z, 2.0f);
  EXPECT_LT(std::abs(motor.transientPosition().x - start.x), 0.5f);
  EXPECT_EQ(controller->currentState()->gameObject().name(), "Player");

  // Three bots walk the route.
  int bots = 0;
  for (auto* ai : runtime().FindObjectsOfType<AIStateController>()) {
    ++bots;
    EXPECT_NE(ai->currentState(), nullptr);
  }
  EXPECT_EQ(bots, 3);
}

class TestCourseTest : public CourseFixture {};

TEST_F(TestCourseTest, ThePlatformCarriesACharacterStandingOnIt) {
  TemplateCharacter c = SpawnDriven({-12.0f, 0.5f, -20.0f});
  Steps(10);
  ASSERT_EQ(c.motor->attachedMover(), course_.platform);
  const float x = c.motor->transientPosition().x;
  Steps(50);  // one second at 2 units per second
  EXPECT_NEAR(c.motor->transientPosition().x - x, 2.0f, 0.05f);
  EXPECT_NEAR(course_.platform->transientPosition().x, -12.0f + 2.0f * 60 * kDt, 1e-3f);
}

TEST_F(TestCourseTest, PiecesAreWhereTheCourseSaysOnTheirLayersAndTags) {
  EXPECT_EQ(world().layers().NameToLayer(kTrussLayerName), kTrussLayer);
  for (engine::BoxCollider* box : course_.trussBoxes) {
    EXPECT_EQ(box->gameObject().layer(), kTrussLayer);
  }
  EXPECT_NEAR(course_.trussBoxes.back()->bounds().max().y, TestCourse::kTrussTopY, 1e-4f);
  EXPECT_NEAR(course_.trussBoxes.front()->bounds().min().z, TestCourse::kTrussFrontZ, 1e-4f);
  EXPECT_TRUE(course_.killBlock->gameObject().CompareTag(kDefaultKillTag));
  EXPECT_TRUE(course_.instantDeathBlock->gameObject().CompareTag("InstantDeath"));
  ASSERT_EQ(course_.checkpoints.size(), 5u);
  ASSERT_EQ(course_.checkpointWaypoints.size(), 5u);
  for (engine::GameObject* c : course_.checkpoints) {
    EXPECT_TRUE(c->CompareTag(kCheckpointTag));
    EXPECT_TRUE(c->GetComponent<engine::BoxCollider>()->isTrigger());
  }
  ASSERT_EQ(course_.waypoints.size(), 7u);
  EXPECT_EQ(course_.waypoints[1]->m_nextWaypoints.size(), 2u);
  EXPECT_TRUE(course_.waypoints.back()->m_nextWaypoints.empty());

  // The gentle slope is stable ground, the steep one is not.
  TemplateCharacter gentle = SpawnDriven({9.0f, 2.5f, 0.0f});
  TemplateCharacter steep = SpawnDriven({-7.0f, 3.2f, 0.0f});
  Steps(30);
  EXPECT_TRUE(gentle.motor->groundingStatus().isStableOnGround);
  EXPECT_NEAR(glm::degrees(std::acos(gentle.motor->groundingStatus().groundNormal.y)),
              TestCourse::kGentleSlopeDegrees, 0.5f);
  EXPECT_FALSE(steep.motor->groundingStatus().isStableOnGround);
}

}  // namespace
}  // namespace tmpl::testing
