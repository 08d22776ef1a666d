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


#include "bench/bench_runtime.h"
#include "bench/scene_frame_timing.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_scenes.h"

namespace {

constexpr double kDt = 0.02;
constexpr std::size_t kWaves = 3;

struct Round : BenchRuntime {
  Round() {
    engine::Random::InitState(7);
    // Registered before the scene makes the physics world, so that it runs
    // just before the physics step; the second one just after it.
    physics.Start(*runtime);
    tsunami::RegisterScenes();
    runtime->sceneManager().LoadScene(tsunami::kTsunamiBrainrotSceneName);
    Step(kDt);
    physics.Stop(*runtime);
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
  PhysicsStopwatch physics;
};

void BM_TsunamiRoundSceneBusiestFrame(benchmark::State& state) {
  Round round;
  for (int i = 0; i < 1500; ++i) round.Step(kDt);  // 30 s: the bots out on the track, waves under way
  TimeSceneFrames(state, round, round.physics, kDt, [&] { round.TopUp(); });
  state.counters["waves"] = static_cast<double>(round.Waves());
}
BENCHMARK(BM_TsunamiRoundSceneBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
