/*
 * Checks the test course twice over: first as a complete scene loaded by name, then as a bare
 * course built by a fixture. The scene tests register the scene, load it and step the runtime
 * before they look at anything, then drive the player with posted keys and pointers, so input,
 * states, motor, camera and UI are exercised together. The fixture tests write a character's input
 * directly and examine single pieces such as the pad, the platform and the slopes. Posted input
 * shows its effect only after a step, so each press or release is followed by one before its
 * result is read.
 */
#include <gtest/gtest.h>

#include "template/ai/ai_state_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "engine/render/mesh_renderer.h"
#include "template/course/role_colors.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/text.h"
#include "template/course/test_course_scene.h"
#include "template/shield/shield_component.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

using engine::Vec2;

class TestCourseSceneTest : public engine::testing::RuntimeFixture {
 protected:
  // The racing bots' choices and the respawn offsets are random draws: the
  // same ones in every run.
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The seed has to be set before a test loads the scene, because the bots and respawns draw
    // from the generator from then on.
    engine::Random::InitState(3);
  }
  void TearDown() override {
    // The scene registry is static and would carry this test's registration into the next one, so
    // it is emptied here.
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
  // The keys go through the real input system, so this covers the whole path from key to motor,
  // with the camera's view deciding which way W leads.
  auto& input = runtime().Service<engine::InputSystem>();
  input.PostKeyDown(engine::KeyCode::W);
  Step(30, 0.02f);
  input.PostKeyUp(engine::KeyCode::W);
  Step(1, 0.02f);
  // Mostly straight on: the racing bots around the start may jostle.
  const float forward = motor.transientPosition().z - start.z;
  // The sideways limit grows with the distance walked: 3 units forward allow 0.9 to either side.
  // Requiring forward movement first also keeps that limit above zero.
  EXPECT_GT(forward, 2.0f);
  EXPECT_LT(std::abs(motor.transientPosition().x - start.x), forward * 0.3f);
  // The controller was found by type alone, so its object's name confirms that the character
  // measured above was the player.
  EXPECT_EQ(controller->currentState()->gameObject().name(), "Player");

  // Three bots walk the route.
  int bots = 0;
  for (auto* ai : runtime().FindObjectsOfType<AIStateController>()) {
    ++bots;
    // A current state shows that the bot's state machine has started, not merely that the
    // component exists.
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
    // Measured from a point 1.5 above the motor's position, which is where the camera looks, so
    // the result does not depend on the way the player faces.
    return glm::length(camera->transform().position() - (motor.transientPosition() + lookOffset));
  };
  const float full = cameraDistance();
  // The offset (0, 2.5, -8) has a length of about 8.38. This is the undisturbed distance that both
  // later comparisons use.
  EXPECT_NEAR(full, glm::length(engine::Vec3(0.0f, 2.5f, -8.0f)), 0.05f);

  // Behind the tower (its back face at z = 9) the camera's wished place,
  // 8 units back, is inside the upper box.
  motor.SetPositionAndRotation({0.0f, 0.0f, 15.0f}, engine::QuatIdentity);
  // With the player at z = 15 the wished place is at z = 7, beyond the back face at 9. The camera
  // must therefore stay above 9 and come at least 1 unit closer than its full distance.
  Step(3, 0.02f);
  const engine::Vec3 at = camera->transform().position();
  EXPECT_GT(at.z, 9.0f);
  EXPECT_LT(cameraDistance(), full - 1.0f);
  // Being past the back face is not enough by itself, so the camera's position is tested against
  // every box on the truss layer; colliders on other layers are skipped.
  for (engine::BoxCollider* box : runtime().FindObjectsOfType<engine::BoxCollider>()) {
    if (box->gameObject().layer() != kTrussLayer) continue;
    EXPECT_FALSE(box->bounds().Contains(at)) << box->gameObject().name();
  }

  // Back in the open it returns to its full distance.
  motor.SetPositionAndRotation(TestCourse::kSpawn, engine::QuatIdentity);
  // 60 steps give the camera 1.2 seconds to move out again before the distance is compared.
  Step(60, 0.02f);
  EXPECT_NEAR(cameraDistance(), full, 0.05f);
}

TEST_F(TestCourseSceneTest, EveryRoleWearsItsColourAndCheckpointsTurnOncePassed) {
  RegisterTestCourseScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTestCourseSceneName));
  Step(2, 0.02f);
  // An object without a renderer yields the clear colour, so a missing renderer shows up as a
  // failed comparison instead of a null access.
  auto colourOf = [&](const engine::GameObject& go) {
    const auto* r = go.GetComponent<engine::MeshRenderer>();
    return r ? r->EffectiveColor(engine::kMainColorProperty) : engine::Color::Clear();
  };
  int bots = 0;
  engine::GameObject* player = nullptr;
  // The visible mesh is a child of its character, so the role is read from the parent's name.
  // Renderers without a parent are skipped. A name counts as a bot's only if it begins with "Bot".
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
  // If both roles had the same colour, the checks in the loop would pass without telling the roles
  // apart.
  EXPECT_NE(RoleColors::kBot, RoleColors::kPlayer);
  EXPECT_EQ(colourOf(*runtime().Find("KillBlock")), RoleColors::kKill);

  EXPECT_EQ(colourOf(*runtime().Find("Goal")), RoleColors::kGoal);

  std::vector<engine::GameObject*> checkpoints;
  for (int i = 0; i < 5; ++i) {
    checkpoints.push_back(runtime().Find("Checkpoint" + std::to_string(i)));
    ASSERT_NE(checkpoints.back(), nullptr);
  }
  EXPECT_EQ(colourOf(*checkpoints[1]), RoleColors::kCheckpointAhead);

  // The bots run through checkpoint 1 first: only the player's passing
  // counts.
  Step(300, 0.02f);
  EXPECT_EQ(colourOf(*checkpoints[2]), RoleColors::kCheckpointAhead);
  auto* motor = player->GetComponent<engine::CharacterMotor>();
  // Puts the player straight into checkpoint 1. The steps after it let the trigger notice the
  // player; checkpoint 2 must keep its colour, since only the one passed may change.
  motor->SetPositionAndRotation({20.0f, 0.0f, 0.0f}, engine::QuatIdentity);
  Step(5, 0.02f);
  EXPECT_EQ(colourOf(*checkpoints[1]), RoleColors::kCheckpointPassed);
  EXPECT_EQ(colourOf(*checkpoints[2]), RoleColors::kCheckpointAhead);
}

TEST_F(TestCourseSceneTest, TheOnScreenControlsAreDrawnWhereTheyTakeFingers) {
  RegisterTestCourseScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTestCourseSceneName));
  Step(40, 0.02f);
  auto* brain = runtime().FindObjectOfType<PlayerInputBrain>();
  ASSERT_NE(brain, nullptr);
  auto* controller = brain->gameObject().GetComponent<CharacterStateController>();
  engine::CharacterMotor& motor = *controller->blackboard().Motor.Get();
  auto& input = runtime().Service<engine::InputSystem>();
  // Away from the racing bots, on open ground.
  motor.SetPosition({-20.0f, 0.0f, 20.0f});
  Step(10, 0.02f);
  ASSERT_TRUE(motor.groundingStatus().isStableOnGround);

  // Each control is drawn, labelled, and takes the fingers where it is drawn.
  auto centreOf = [](const char* path) {
    // ASSERT macros return without a value and so cannot be used in a lambda that returns a Vec2.
    // The null check after the expectation takes their place, and a missing control yields the
    // screen position (0, 0).
    engine::GameObject* go = engine::UiDriver::FindByPath(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return Vec2(0.0f);
    EXPECT_NE(go->GetComponent<engine::Image>(), nullptr) << path;
    return engine::RectTransformUtility::ScreenCenter(*go->GetComponent<engine::RectTransform>());
  };
  for (const char* label : {"Jump", "Crouch", "Jetpack"}) {
    EXPECT_NE(engine::UiDriver::FindLabel(label), nullptr) << label;
  }
  const Vec2 jump = centreOf("Controls/JumpButton");
  const Vec2 jetpack = centreOf("Controls/JetpackButton");
  const Vec2 stick = centreOf("Controls/Joystick");
  auto* joystick = brain->m_joystick.Get();
  ASSERT_NE(joystick, nullptr);
  // The joystick keeps its own centre for reading fingers. It must lie within 1 of the drawn
  // image's centre, or players would touch beside the active area.
  EXPECT_LT(glm::length(joystick->center() - stick), 1.0f);

  // A finger on Jump: the player leaves the ground.
  const float groundY = motor.transientPosition().y;
  // The press is held for one step before the release, so the button sees it as down in a frame of
  // its own.
  input.PostPointerDown(1, jump);
  Step(1, 0.02f);
  input.PostPointerUp(1, jump);
  float top = groundY;
  for (int i = 0; i < 20; ++i) {
    Step(1, 0.02f);
    // The highest point is recorded because after 20 steps the player may already be on the way
    // down.
    top = std::max(top, motor.transientPosition().y);
  }
  EXPECT_GT(top, groundY + 1.0f);
  Step(40, 0.02f);

  // A finger pushing the stick up walks the player forward, and the handle
  // follows it.
  const Vec3 before = motor.transientPosition();
  // The finger lands on the centre and then moves up by 0.8 of the radius, which stays inside the
  // rim and should give a vertical value well above the 0.5 asked for.
  input.PostPointerDown(2, stick);
  input.PostPointerMove(2, stick + Vec2(0.0f, joystick->radius() * 0.8f));
  Step(30, 0.02f);
  EXPECT_GT(joystick->Vertical(), 0.5f);
  auto* handle = engine::UiDriver::FindByPath("Controls/Joystick/Handle");
  ASSERT_NE(handle, nullptr);
  EXPECT_GT(handle->GetComponent<engine::RectTransform>()->anchoredPosition().y, 10.0f);
  EXPECT_GT(motor.transientPosition().z - before.z, 2.0f);
  input.PostPointerUp(2, stick);
  Step(1, 0.02f);
  // The released stick must return to exactly zero, or the player would go on walking without a
  // finger on the screen.
  EXPECT_EQ(joystick->Direction(), Vec2(0.0f));

  // Holding Jetpack flies; a tap on Crouch through the UI reaches its button.
  input.PostPointerDown(3, jetpack);
  Step(10, 0.02f);
  // Checked while the finger is still down, because the jetpack state is expected only as long as
  // the button is held.
  EXPECT_EQ(controller->currentState(), brain->gameObject().GetComponent<JetpackState>());
  input.PostPointerUp(3, jetpack);
  Step(1, 0.02f);
  EXPECT_TRUE(engine::UiDriver::TapLabel("Crouch").reached());
}

TEST_F(TestCourseSceneTest, DeathFadesTheScreenRedAndTheGoalShowsItsBanner) {
  RegisterTestCourseScene();
  ASSERT_TRUE(runtime().sceneManager().LoadScene(kTestCourseSceneName));
  Step(40, 0.02f);
  auto* brain = runtime().FindObjectOfType<PlayerInputBrain>();
  ASSERT_NE(brain, nullptr);
  engine::GameObject& player = brain->gameObject();
  auto* fadeObject = engine::UiDriver::FindByPath("CourseScreen/DeathFade");
  ASSERT_NE(fadeObject, nullptr);
  const engine::Image& fade = *fadeObject->GetComponent<engine::Image>();
  ASSERT_NE(player.transform().GetChild(0), nullptr);
  engine::Transform& body = *player.transform().GetChild(0);
  // The body is taken as the first child, so its name is checked in case another child is ever put
  // before it.
  ASSERT_EQ(body.gameObject().name(), "Mesh");
  EXPECT_EQ(fade.color().a, 0.0f);

  // Dead: the screen turns red and the body lies on its side; two seconds
  // later the player is back and both are undone.
  player.GetComponent<Parkour_DeathEvent>()->Kill(DeathCause::Kill);
  // 0.6 seconds after the death, well before the respawn. The 120 steps further down bring the
  // total to 3 seconds, safely past it.
  Step(30, 0.02f);
  EXPECT_GT(fade.color().a, 0.5f);
  EXPECT_GT(fade.color().r, 0.4f);
  // The dot product of the body's up axis with the world's is 0 when it lies flat and 1 when it
  // stands. The absolute value accepts a small tilt either way.
  EXPECT_NEAR(std::abs(glm::dot(body.up(), engine::Vec3Up)), 0.0f, 0.05f);
  Step(120, 0.02f);
  EXPECT_FALSE(player.GetComponent<CheckpointParticipant>()->IsDead());
  EXPECT_EQ(fade.color().a, 0.0f);
  EXPECT_NEAR(glm::dot(body.up(), engine::Vec3Up), 1.0f, 1e-3f);

  // The goal shows "Goal!" once the player walks in.
  EXPECT_EQ(engine::UiDriver::FindLabel("Goal!"), nullptr);
  // Starts the player just before the goal so that it enters on foot. The missing label was
  // checked first, which shows that the banner comes from this entry.
  player.GetComponent<engine::CharacterMotor>()->SetPosition({20.0f, 0.0f, 54.0f});
  auto& input = runtime().Service<engine::InputSystem>();
  input.PostKeyDown(engine::KeyCode::W);
  // Stops as soon as the label is found, or after 2 seconds. The final check looks for it again,
  // as the loop ends the same way in both cases.
  for (int i = 0; i < 100 && !engine::UiDriver::FindLabel("Goal!"); ++i) Step(1, 0.02f);
  input.PostKeyUp(engine::KeyCode::W);
  EXPECT_NE(engine::UiDriver::FindLabel("Goal!"), nullptr);
}

class TestCourseTest : public CourseFixture {};

TEST_F(TestCourseTest, TheJetpackPadFillsTheTankOfWhoeverEntersIt) {
  // An empty tank that does not charge on the ground, beside the pad.
  TemplateCharacter c = SpawnDriven({25.5f, 0.0f, 37.0f}, /*jetpack=*/true);
  Steps(1);
  // With recharging off, the pad is the only source of fuel left. The five steps that follow
  // confirm that the tank stays empty beside it.
  c.fuel->rechargeRate = 0.0f;
  c.fuel->currentFuel = 0.0f;
  Steps(5);
  EXPECT_EQ(c.fuel->currentFuel, 0.0f);
  c.input().MoveInput = {-1, 0, 0};
  // Ends on the first step with any fuel, so the comparison with maxFuel shows that the pad fills
  // the tank at once and not bit by bit.
  ASSERT_GT(StepUntil(50, [&] { return c.fuel->currentFuel > 0.0f; }), 0);
  EXPECT_EQ(c.fuel->currentFuel, c.fuel->maxFuel);
}

TEST_F(TestCourseTest, ThePlatformCarriesACharacterStandingOnIt) {
  TemplateCharacter c = SpawnDriven({-12.0f, 0.5f, -20.0f});
  Steps(10);
  // Standing on the platform has to register as being attached to it; otherwise the distance
  // measured below would say nothing about being carried.
  ASSERT_EQ(c.motor->attachedMover(), course_.platform);
  const float x = c.motor->transientPosition().x;
  Steps(50);  // one second at 2 units per second
  EXPECT_NEAR(c.motor->transientPosition().x - x, 2.0f, 0.05f);
  // The platform has moved for all 60 steps, 10 to settle and 50 measured: 2 units per second for
  // 1.2 seconds take it from -12 to -9.6.
  EXPECT_NEAR(course_.platform->transientPosition().x, -12.0f + 2.0f * 60 * kDt, 1e-3f);
}

TEST_F(TestCourseTest, PiecesAreWhereTheCourseSaysOnTheirLayersAndTags) {
  EXPECT_EQ(world().layers().NameToLayer(kTrussLayerName), kTrussLayer);
  for (engine::BoxCollider* box : course_.trussBoxes) {
    EXPECT_EQ(box->gameObject().layer(), kTrussLayer);
  }
  // The boxes are ordered from the bottom up: the last one gives the tower's top and the first one
  // its front face.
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
  // Waypoint 1 is where the route forks, so it has two links, while the last waypoint leads
  // nowhere.
  EXPECT_EQ(course_.waypoints[1]->m_nextWaypoints.size(), 2u);
  EXPECT_TRUE(course_.waypoints.back()->m_nextWaypoints.empty());

  // The gentle slope is stable ground, the steep one is not.
  TemplateCharacter gentle = SpawnDriven({9.0f, 2.5f, 0.0f});
  TemplateCharacter steep = SpawnDriven({-7.0f, 3.2f, 0.0f});
  Steps(30);
  // Both characters are given 30 steps to settle on their slopes. For a unit normal, acos of its y
  // part is the slope's angle, 0 on flat ground.
  EXPECT_TRUE(gentle.motor->groundingStatus().isStableOnGround);
  EXPECT_NEAR(glm::degrees(std::acos(gentle.motor->groundingStatus().groundNormal.y)),
              TestCourse::kGentleSlopeDegrees, 0.5f);
  EXPECT_FALSE(steep.motor->groundingStatus().isStableOnGround);
}

}  // namespace
}  // namespace tmpl::testing
