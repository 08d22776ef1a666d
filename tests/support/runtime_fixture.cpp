/*
 * Gives each test a Runtime on manual clocks and advances it frame by frame.
 */
#include "tests/support/runtime_fixture.h"

#include <cmath>

#include "engine/core/scene_manager.h"

namespace engine::testing {

void RuntimeFixture::SetUp() {
  Application::SetPersistentDataPath(dataDir_.path());
  RuntimeOptions options;
  options.clock = &clock_;
  options.wallClock = &wallClock_;
  runtime_ = std::make_unique<Runtime>(options);
}

void RuntimeFixture::TearDown() {
  runtime_.reset();
  SceneRegistry::Clear();
  Application::SetPersistentDataPath("");
}

void RuntimeFixture::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    clock_.Advance(dt);
    runtime_->Tick();
  }
}

void RuntimeFixture::StepSeconds(float seconds, float dt) {
  // A partial frame rounds up: 0.05 s at dt 0.02 is 2.5, so 3 frames. The 1e-4 stops float error
  // from adding one to a whole quotient.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
  Step(frames, dt);
}

void RuntimeFixture::RestartRuntime() {
  // Destroyed first, so that the old and new runtimes never exist together.
  runtime_.reset();
  RuntimeOptions options;
  options.clock = &clock_;
  options.wallClock = &wallClock_;
  runtime_ = std::make_unique<Runtime>(options);
}

}  // namespace engine::testing
