// The tsunami run's busiest frame: the TsunamiRun scene built from its data
// (the 67 level and data/tsunami/tsunami_run.json): the player in the lobby,
// the six 67 bots deciding, moving, looting the lanes' dollar pickups and
// dying in the waves (hidden 2 s, then back at their checkpoint), three
// waves sweeping map 1's lane (topped up with the launcher's special triple,
// outside the timing, whenever fewer are under way), the hand traps
// swinging, the minimap refreshing every 0.3 s and the notice lines
// animating (every top and centre line re-shown each second). Every frame
// is 0.02 s, so every frame runs one physics step.
//   BM_TsunamiRunBusiestFrame   game_us (the frame less the physics step):
//                               at most 300 us on one core (20 to 40 us,
//                               with about 100 us of physics, at the time
//                               of writing)
// Counters: game_us and physics_us per frame (the physics step: Bullet, the
// character motors and the trigger callbacks they raise), the slowest whole
// frame (max_us) and the waves under way at the end.
#include <benchmark/benchmark.h>


#include "bench/bench_runtime.h"
#include "bench/scene_frame_timing.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "games/g67/g67_notify_manager.h"
#include "games/tsunami/gts_tsunami_manager.h"
#include "games/tsunami/gts_tsunami_pool.h"
#include "games/tsunami/tsunami_run_scene.h"

namespace {

constexpr double kDt = 0.02;
constexpr std::size_t kWaves = 3;

struct Run : BenchRuntime {
  Run() {
    engine::Random::InitState(7);
    // Registered before the scene makes the physics world, so that it runs
    // just before the physics step; the second one just after it.
    physics.Start(*runtime);
    tsunami::RegisterRunScene();
    runtime->sceneManager().LoadScene(tsunami::kTsunamiRunSceneName);
    Step(kDt);
    physics.Stop(*runtime);
    Step(kDt);
    pool = tsunami::GTS_TsunamiPool::Instance();
    launcher = tsunami::GTS_TsunamiManager::Instance();
    notify = g67::G67_NotifyManager::Instance();
    TopUp();
  }
  // Three waves under way: when fewer travel, the special triple goes.
  void TopUp() {
    if (!pool || !launcher || pool->ActiveTsunamis().size() >= kWaves) return;
    launcher->_waveCount = tsunami::GTS_WaveLauncher::kSpecialCount;
    launcher->Spawn();
  }
  void Notices() {
    if (!notify) return;
    for (int i = 0; i < 3; ++i) notify->ShowTop("Max dollars! Rebirth to earn more", g67::G67_NotifyManager::kRed, 0.1f);
    for (int i = 0; i < 2; ++i) notify->ShowCenter("+800$", g67::G67_NotifyManager::kGreen, 0.1f);
  }
  std::size_t Waves() const { return pool ? pool->ActiveTsunamis().size() : 0; }

  tsunami::GTS_TsunamiPool* pool = nullptr;
  tsunami::GTS_TsunamiManager* launcher = nullptr;
  g67::G67_NotifyManager* notify = nullptr;
  PhysicsStopwatch physics;
};

void BM_TsunamiRunBusiestFrame(benchmark::State& state) {
  Run run;
  for (int i = 0; i < 250; ++i) run.Step(kDt);  // the bots out on the lane, waves under way
  TimeSceneFrames(state, run, run.physics, kDt, [&] { run.TopUp(); }, [&] { run.Notices(); });
  state.counters["waves"] = static_cast<double>(run.Waves());
}
BENCHMARK(BM_TsunamiRunBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
