#pragma once
// Times a scene benchmark's frames and splits each into the physics step
// (Bullet, the character motors and the trigger callbacks they raise) and
// the game logic around it.
//   PhysicsStopwatch: Start() is hooked before the scene loads, so that it
//   runs just before the physics world's step; Stop() after the first frame,
//   so that it runs just after it.
//   TimeSceneFrames: one frame of dt per iteration; every 50th frame first
//   runs topUp outside the timing and then timedExtra inside it. Sets the
//   counters game_us and physics_us (per frame) and max_us (the slowest
//   whole frame), and the 300 us target as the label.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "bench/bench_runtime.h"
#include "engine/core/runtime.h"

struct PhysicsStopwatch {
  using Clock = std::chrono::steady_clock;
  void Start(engine::Runtime& runtime) {
    runtime.AddHook(engine::FramePhase::FixedStep, [this] { started = Clock::now(); });
  }
  void Stop(engine::Runtime& runtime) {
    runtime.AddHook(engine::FramePhase::FixedStep, [this] { total += Clock::now() - started; });
  }
  Clock::time_point started;
  Clock::duration total{};
};

inline void TimeSceneFrames(benchmark::State& state, BenchRuntime& run, PhysicsStopwatch& physics, double dt,
                            const std::function<void()>& topUp, const std::function<void()>& timedExtra = {}) {
  using Clock = PhysicsStopwatch::Clock;
  double slowest = 0.0;
  Clock::duration total{};
  physics.total = {};
  int frames = 0;
  for (auto _ : state) {
    if (frames % 50 == 0) {
      state.PauseTiming();
      if (topUp) topUp();
      state.ResumeTiming();
      if (timedExtra) timedExtra();
    }
    const auto start = Clock::now();
    run.Step(dt);
    const Clock::duration took = Clock::now() - start;
    total += took;
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(took).count());
    ++frames;
  }
  const double totalUs = std::chrono::duration<double, std::micro>(total).count();
  const double physicsUs = std::chrono::duration<double, std::micro>(physics.total).count();
  state.counters["game_us"] = frames ? (totalUs - physicsUs) / frames : 0.0;
  state.counters["physics_us"] = frames ? physicsUs / frames : 0.0;
  state.counters["max_us"] = slowest;
  state.SetLabel("target: game_us <= 300 us per frame");
}
