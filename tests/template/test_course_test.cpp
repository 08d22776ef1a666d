#include <gtest/gtest.h>

#include "template/ai/ai_state_controller.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "engine/render/mesh_renderer.h"
#include "template/course/role_colors.h"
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
  Step(2, 0.02f);
  EXPECT_EQ(scene().name(), kTestCourseSceneName);
  ASSERT_NE(engine::Camera::Main(), nullptr);
  ASSERT_NE(ShieldComponent::Instance(), nullptr);
  auto* controller = runtime().FindObjectOfType<CharacterStateController>();
  ASSERT_NE(controller, nullptr);
  const engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
  EXPECT_TRUE(motor.groundingStatus().isStableOnGround);

  // W walks along the camera's view, which starts behind the player.
  auto& input = runtime().Service<engine::InputSystem>();
  input.PostKeyDown(engine::KeyCode::W);
  Step(30, 0.02f);
  input.PostKeyUp(engine::KeyCode::W);
  Step(1, 0.02f);
  EXPECT_GT(motor.transientPosition().z, 2.0f);
  EXPECT_LT(std::abs(motor.transientPosition().x), 0.5f);
  EXPECT_EQ(controller->currentState()->gameObject().name(), "Player");

  // Three bots walk the route.
  int bots = 0;
  for (auto* ai : runtime().FindObjectsOfType<AIStateController>()) {
    ++bots;
    EXPECT_NE(ai->currentState(), nullptr);
  }
  EXPECT_EQ(bots, 3);
}

TEST_F(TestCourseSceneTest, TheFollowCameraStaysOutOfTheTrussTower) {
  RegisterTestCourseScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTestCourseSceneName));
  Step(2, 0.02f);
  auto* controller = runtime().FindObjectOfType<CharacterStateController>();
  ASSERT_NE(controller, nullptr);
  engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 lookOffset{0.0f, 1.5f, 0.0f};
  auto cameraDistance = [&] {
    return glm::length(camera->transform().position() - (motor.transientPosition() + lookOffset));
  };
  const float full = cameraDistance();
  EXPECT_NEAR(full, glm::length(engine::Vec3(0.0f, 2.5f, -8.0f)), 0.05f);

  // Behind the tower (its back face at z = 9) the camera's wished place,
  // 8 units back, is inside the upper box.
  motor.SetPositionAndRotation({0.0f, 0.0f, 15.0f}, engine::QuatIdentity);
  Step(3, 0.02f);
  const engine::Vec3 at = camera->transform().position();
  EXPECT_GT(at.z, 9.0f);
  EXPECT_LT(cameraDistance(), full - 1.0f);
  for (engine::BoxCollider* box : runtime().FindObjectsOfType<engine::BoxCollider>()) {
    if (box->gameObject().layer() != kTrussLayer) continue;
    EXPECT_FALSE(box->bounds().Contains(at)) << box->gameObject().name();
  }

  // Back in the open it returns to its full distance.
  motor.SetPositionAndRotation(TestCourse::kSpawn, engine::QuatIdentity);
  Step(60, 0.02f);
  EXPECT_NEAR(cameraDistance(), full, 0.05f);
}

TEST_F(TestCourseSceneTest, EveryRoleWearsItsColourAndCheckpointsTurnOncePassed) {
  RegisterTestCourseScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTestCourseSceneName));
  Step(2, 0.02f);
  auto colourOf = [&](const engine::GameObject& go) {
    const auto* r = go.GetComponent<engine::MeshRenderer>();
    return r ? r->EffectiveColor(engine::kMainColorProperty) : engine::Color::Clear();
  };
  int bots = 0;
  engine::GameObject* player = nullptr;
  for (auto* r : runtime().FindObjectsOfType<engine::MeshRenderer>()) {
    engine::Transform* parent = r->transform().parent();
    if (!parent) continue;
    const std::string& who = parent->gameObject().name();
    if (who == "Player") {
      player = &parent->gameObject();
      EXPECT_EQ(colourOf(r->gameObject()), RoleColors::kPlayer);
    } else if (who.rfind("Bot", 0) == 0) {
      ++bots;
      EXPECT_EQ(colourOf(r->gameObject()), RoleColors::kBot) << who;
    }
  }
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(bots, 3);
  EXPECT_NE(RoleColors::kBot, RoleColors::kPlayer);
  EXPECT_EQ(colourOf(*runtime().Find("KillBlock")), RoleColors::kKill);

  std::vector<engine::GameObject*> checkpoints;
  for (int i = 0; i < 4; ++i) {
    checkpoints.push_back(runtime().Find("Checkpoint" + std::to_string(i)));
    ASSERT_NE(checkpoints.back(), nullptr);
  }
  EXPECT_EQ(colourOf(*checkpoints[1]), RoleColors::kCheckpointAhead);
  EXPECT_EQ(colourOf(*checkpoints[3]), RoleColors::kGoal);

  // The bots start just before checkpoint 0 and walk through it: only the
  // player's passing counts.
  Step(100, 0.02f);
  EXPECT_EQ(colourOf(*checkpoints[0]), RoleColors::kCheckpointAhead);
  auto* motor = player->GetComponent<engine::CharacterMotor>();
  motor->SetPositionAndRotation({20.0f, 0.0f, 0.0f}, engine::QuatIdentity);
  Step(5, 0.02f);
  EXPECT_EQ(colourOf(*checkpoints[1]), RoleColors::kCheckpointPassed);
  EXPECT_EQ(colourOf(*checkpoints[2]), RoleColors::kCheckpointAhead);
  motor->SetPositionAndRotation({20.0f, 0.0f, 24.0f}, engine::QuatIdentity);
  Step(5, 0.02f);
  EXPECT_EQ(colourOf(*checkpoints[3]), RoleColors::kGoal);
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
  ASSERT_EQ(course_.checkpoints.size(), 4u);
  ASSERT_EQ(course_.checkpointWaypoints.size(), 4u);
  for (engine::GameObject* c : course_.checkpoints) {
    EXPECT_TRUE(c->CompareTag(kCheckpointTag));
    EXPECT_TRUE(c->GetComponent<engine::BoxCollider>()->isTrigger());
  }
  ASSERT_EQ(course_.waypoints.size(), 6u);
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
