#pragma once
// The runtime a scene benchmark steps: on a manual clock, with an in-memory
// preference store and no log lines on standard error.

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

struct BenchRuntime {
  BenchRuntime() {
    engine::Log::SetStderrEnabled(false);
    engine::RuntimeOptions options;
    options.clock = &clock;
    options.preferencesPath = ":memory:";
    runtime = std::make_unique<engine::Runtime>(options);
  }
  // Advances the clock by seconds and runs one frame.
  void Step(double seconds) {
    clock.Advance(seconds);
    runtime->Tick();
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::Runtime> runtime;
};
