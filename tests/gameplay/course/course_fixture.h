#pragma once
// The gameplay test course loaded as the hub loads it, stepped one physics
// step per frame (dt = 0.02), on fixed random draws.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_system.h"
#include "gameplay/course/gameplay_test_course_scene.h"
#include "tests/support/runtime_fixture.h"

namespace gameplay::testing {

class GameplayCourseFixture : public engine::testing::RuntimeFixture {
 protected:
  static constexpr float kDt = 0.02f;

  void SetUp() override {
    RuntimeFixture::SetUp();
    engine::Random::InitState(7);
  }
  void TearDown() override {
    engine::SceneRegistry::Clear();
    RuntimeFixture::TearDown();
  }
  // Loads the course and lets the race's start drop the player onto
  // checkpoint 0.
  void LoadCourse() {
    RegisterGameplayTestCourseScene();
    ASSERT_TRUE(runtime().sceneManager().LoadScene(kGameplayTestCourseSceneName));
    Steps(40);
  }
  void Steps(int n) { Step(n, kDt); }
  engine::InputSystem& input() { return runtime().Service<engine::InputSystem>(); }
};

}  // namespace gameplay::testing
