// The tsunami round's busiest frame on the finished scene: TsunamiBrainrot
// built from its data (data/tsunami/tsunami_brainrot.json) as the hub builds
// it, with the speed shop, base upgrade, VIP area, leaderboard and the
// tutorial running over it; the seven rival bots out fetching, hunting and
// dying in the waves, the zones holding their brainrots, and three waves
// sweeping the track (topped up with the launcher's special triple, outside
// the timing, whenever fewer are under way). Every frame is 0.02 s, so every
// frame runs one physics step.
//   BM_TsunamiRoundSceneBusiestFrame   game_us (the frame less the physics
//                                      step): at most 300 us on one core
//                                      (about 100 us, with about 75 us of
//                                      physics, at the time of writing)
// Counters: game_us and physics_us per frame (the physics step: Bullet, the
// character motors and the trigger callbacks they raise), the slowest whole
// frame (max_us) and the waves under way at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/bench_runtime.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_scenes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDt = 0.02;
constexpr std::size_t kWaves = 3;

struct Round : BenchRuntime {
  Round() {
    engine::Random::InitState(7);
    // Registered before the scene makes the physics world, so that it runs
    // just before the physics step; the second one just after it.
    runtime->AddHook(engine::FramePhase::FixedStep, [this] { physicsStart = Clock::now(); });
    tsunami::RegisterScenes();
    runtime->sceneManager().LoadScene(tsunami::kTsunamiBrainrotSceneName);
    Step(kDt);
    runtime->AddHook(engine::FramePhase::FixedStep, [this] { physics += Clock::now() - physicsStart; });
    Step(kDt);
    pool = tsunami::GTS_TsunamiPool::Instance();
    launcher = tsunami::GTS_TsunamiManager::Instance();
    TopUp();
  }
  // Three waves under way: when fewer travel, the special triple goes.
  void TopUp() {
    if (!pool || !launcher || pool->ActiveTsunamis().size() >= kWaves) return;
    launcher->_waveCount = tsunami::GTS_WaveLauncher::kSpecialCount;
    launcher->Spawn();
  }
  std::size_t Waves() const { return pool ? pool->ActiveTsunamis().size() : 0; }

  tsunami::GTS_TsunamiPool* pool = nullptr;
  tsunami::GTS_TsunamiManager* launcher = nullptr;
  Clock::time_point physicsStart;
  Clock::duration physics{};
};

void BM_TsunamiRoundSceneBusiestFrame(benchmark::State& state) {
  Round round;
  for (int i = 0; i < 1500; ++i) round.Step(kDt);  // 30 s: the bots out on the track, waves under way
  double slowest = 0.0;
  Clock::duration total{};
  round.physics = {};
  int frames = 0;
  for (auto _ : state) {
    if (frames % 50 == 0) {
      state.PauseTiming();
      round.TopUp();
      state.ResumeTiming();
    }
    const auto start = Clock::now();
    round.Step(kDt);
    const Clock::duration took = Clock::now() - start;
    total += took;
    slowest = std::max(slowest, std::chrono::duration<double, std::micro>(took).count());
    ++frames;
  }
  const double totalUs = std::chrono::duration<double, std::micro>(total).count();
  const double physicsUs = std::chrono::duration<double, std::micro>(round.physics).count();
  state.counters["game_us"] = frames ? (totalUs - physicsUs) / frames : 0.0;
  state.counters["physics_us"] = frames ? physicsUs / frames : 0.0;
  state.counters["max_us"] = slowest;
  state.counters["waves"] = static_cast<double>(round.Waves());
  state.SetLabel("target: game_us <= 300 us per frame");
}
BENCHMARK(BM_TsunamiRoundSceneBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
