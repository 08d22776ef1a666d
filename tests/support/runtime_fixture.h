#pragma once
// Base fixture for engine and game tests: a runtime on a manual clock and a
// manual wall clock, a temporary data folder, and captured log lines. Each
// runtime it makes (RestartRuntime too) starts a run, so every registered
// run static starts from its start value (engine/core/run_statics.h).
//
//   TEST_F(MyTest, Blinks) {
//     auto& go = Create("Lamp");
//     auto& lamp = go.AddComponent<Lamp>();
//     Step(10);              // ten frames of 1/60 s
//     StepSeconds(2.0f);     // two seconds of frames
//   }

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine::testing {

class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Runtime& runtime() { return *runtime_; }
  Scene& scene() { return runtime_->activeScene(); }
  GameObject& Create(std::string name, Transform* parent = nullptr) {
    return runtime_->CreateGameObject(std::move(name), parent);
  }
  // Components added inside fn awake together when it returns.
  void Build(const std::function<void()>& fn) { runtime_->Build(fn); }
  // Advances the clock by dt and runs one frame, n times.
  void Step(int frames = 1, float dt = 1.0f / 60.0f);
  // Runs frames of dt until the given seconds have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
  // Advances the wall clock (date and hour rules).
  void AdvanceWallClock(double seconds) { wallClock_.AdvanceSeconds(seconds); }
  // Replaces the runtime (for tests of what survives a restart).
  void RestartRuntime();

  ManualClock clock_;
  ManualWallClock wallClock_{ManualWallClock::TimePoint{std::chrono::seconds(1767225600)}};
  TempDir dataDir_;
  LogCapture logs_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
