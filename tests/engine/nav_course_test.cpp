// The NavTestCourse scene: its course bakes as intended, and its chasers
// follow the keyboard-driven target but never onto the island.

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/nav/course/nav_course_actors.h"
#include "engine/nav/course/nav_test_course.h"
#include "engine/nav/course/nav_test_course_scene.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/ui/text.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {
namespace {

class NavCourseTest : public RuntimeFixture {
 protected:
  void Load() {
    RegisterNavTestCourseScene();
    ASSERT_TRUE(runtime().sceneManager().LoadScene(kNavTestCourseSceneName));
    Step();
    target_ = runtime().Find("Target");
    ASSERT_NE(target_, nullptr);
  }

  std::vector<NavMeshAgent*> Chasers() { return runtime().FindObjectsOfType<NavMeshAgent>(); }

  void Hold(KeyCode key, float seconds) {
    auto& input = runtime().Service<InputSystem>();
    input.PostKeyDown(key);
    StepSeconds(seconds);
    input.PostKeyUp(key);
    Step();
  }

  void Press(KeyCode key) { Hold(key, 0.0f); }

  GameObject* target_ = nullptr;
};

TEST_F(NavCourseTest, TheCourseBakesWallsRampsAndAnIslandApart) {
  const NavTestCourse course = BuildNavTestCourse(runtime());
  ASSERT_TRUE(course.surface->Bake());
  // Both ramps are walkable at their middle, halfway up.
  for (const Vec3& middle : course.rampMiddles) {
    const auto hit = NavMesh::SamplePosition(middle, 0.3f, kAllAreas);
    ASSERT_TRUE(hit) << middle.x << ", " << middle.z;
    EXPECT_NEAR(hit->position.y, NavTestCourse::kPlatformHeight * 0.5f, 0.2f);
  }
  NavMeshPath path;
  EXPECT_EQ(NavMesh::CalculatePath(course.chaserStarts.front(), course.platformCentre, kAllAreas, path),
            NavMeshPathStatus::PathComplete);
  EXPECT_EQ(NavMesh::CalculatePath(course.chaserStarts.front(), course.islandCentre, kAllAreas, path),
            NavMeshPathStatus::PathPartial);
  // Nothing walks on the walls' tops.
  EXPECT_FALSE(NavMesh::SamplePosition({-15, NavTestCourse::kWallHeight, 20}, 0.4f, kAllAreas));
}

TEST_F(NavCourseTest, TwentyChasersCatchUpWithTheTarget) {
  Load();
  ASSERT_NE(Camera::Main(), nullptr);
  ASSERT_EQ(Chasers().size(), static_cast<std::size_t>(kNavTestCourseChasers));
  for (NavMeshAgent* chaser : Chasers()) EXPECT_TRUE(chaser->isOnNavMesh());
  StepSeconds(30.0f);
  const Vec3 at = target_->transform().position();
  // They start about 40 m away; twenty agents pushing each other round the
  // target stand in rings of up to about 5 m, the outermost a little past it
  // on some runs.
  for (NavMeshAgent* chaser : Chasers()) {
    EXPECT_LT(Distance(Horizontal(chaser->transform().position()), Horizontal(at)), 6.0f)
        << chaser->gameObject().name();
  }
  // The status line counts them.
  const auto* status = runtime().FindObjectOfType<NavCourseStatus>();
  ASSERT_NE(status, nullptr);
  ASSERT_NE(status->text.Get(), nullptr);
  EXPECT_NE(status->text.Get()->text().find("of 20"), std::string::npos);
  EXPECT_NE(status->text.Get()->text().find("Target reachable"), std::string::npos);
}

TEST_F(NavCourseTest, ChasersClimbARampToATargetOnThePlatform) {
  Load();
  target_->transform().SetPosition({35, NavTestCourse::kPlatformHeight + 0.05f, 35});
  StepSeconds(40.0f);
  for (NavMeshAgent* chaser : Chasers()) {
    const Vec3 p = chaser->transform().position();
    EXPECT_NEAR(p.y, NavTestCourse::kPlatformHeight, 0.2f) << chaser->gameObject().name();
    EXPECT_LT(Distance(Horizontal(p), Vec3(35, 0, 35)), 6.0f) << chaser->gameObject().name();
  }
}

TEST_F(NavCourseTest, TheKeyboardDrivesTheTargetAndTheChasersStopAtTheShore) {
  Load();
  const Vec3 start = target_->transform().position();
  Hold(KeyCode::D, 1.0f);
  EXPECT_NEAR(target_->transform().position().x - start.x, NavCourseTarget::kSpeed, 1.0f);
  Press(KeyCode::I);
  const Vec3 island = target_->transform().position();
  EXPECT_NEAR(island.x, -35.0f, 0.5f);
  StepSeconds(40.0f);
  EXPECT_LT(Distance(target_->transform().position(), island), 0.5f);
  for (NavMeshAgent* chaser : Chasers()) {
    const Vec3 p = chaser->transform().position();
    // On the mainland, not in the pool (x -45..-25, z -10..10).
    EXPECT_FALSE(p.x > -45.0f && p.x < -25.0f && p.z > -10.0f && p.z < 10.0f)
        << chaser->gameObject().name() << " at " << p.x << ", " << p.z;
    EXPECT_GT(p.y, -0.2f);
    EXPECT_EQ(chaser->pathStatus(), NavMeshPathStatus::PathPartial);
  }
  // Back at the start, they come again.
  Press(KeyCode::R);
  StepSeconds(0.5f);
  for (NavMeshAgent* chaser : Chasers()) {
    EXPECT_EQ(chaser->pathStatus(), NavMeshPathStatus::PathComplete);
  }
}

}  // namespace
}  // namespace engine::testing
