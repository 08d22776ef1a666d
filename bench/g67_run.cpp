// The 67 run's busiest frame: the G67 scene built from data/g67/level.json
// (the player in the lobby, six bots deciding and moving, the hand traps
// swinging, the minimap refreshing every 0.3 s), with a festive wave under
// way and ten more enemies walking the lane (topped up every second, outside
// the timing, as enemies reach the lobby's end), and the notice lines animating
// (every top and centre line re-shown each second). Every frame is 0.02 s,
// so every frame runs one physics step.
//   BM_G67BusiestFrame   game_us (the frame less the physics step): at most
//                        300 us on one core
// Counters: game_us and physics_us per frame (the physics step: Bullet, the
// character motors and the trigger callbacks they raise), the slowest whole
// frame (max_us) and the enemies on the lane at the end.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_runtime.h"
#include "bench/scene_frame_timing.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "games/g67/g67_enemy.h"
#include "games/g67/g67_enemy_manager.h"
#include "games/g67/g67_enemy_pool.h"
#include "games/g67/g67_enemy_type.h"
#include "games/g67/g67_notify_manager.h"
#include "games/g67/scene/g67_scene.h"

namespace {

constexpr double kDt = 0.02;
constexpr int kLaneEnemies = 10;
constexpr int kFestiveEnemies = 4;  // the festive wave's kinds

struct Run : BenchRuntime {
  Run() {
    // Registered before the scene makes the physics world, so that it runs
    // just before the physics step; the second one just after it.
    physics.Start(*runtime);
    g67::RegisterScenes();
    runtime->sceneManager().LoadScene(g67::kG67SceneName);
    Step(kDt);
    physics.Stop(*runtime);
    Step(kDt);
    pool = g67::G67_EnemyPool::Instance();
    manager = g67::G67_EnemyManager::Instance();
    notify = g67::G67_NotifyManager::Instance();
    TopUp();
  }
  // A festive wave under way and ten more enemies on the lane: those that
  // reached the lobby's end went back to the pool and come out again,
  // spread along the lane.
  void TopUp() {
    if (manager && !manager->specialWaveRunning) {
      manager->_waveCount = manager->festiveWaveIndex;
      manager->SpawnWave();
    }
    const auto& types = g67::AllEnemyTypes();
    for (int i = EnemiesOnLane(); i < kLaneEnemies + kFestiveEnemies && pool; ++i) {
      g67::G67_Enemy* enemy = pool->Take(types[static_cast<std::size_t>(i) % types.size()]);
      if (!enemy) continue;
      enemy->transform().SetLocalPosition({0.0f, 0.0f, 5.0f * static_cast<float>(i % kLaneEnemies)});
      enemy->gameObject().SetActive(true);
      enemy->isMoving = true;
    }
  }
  void Notices() {
    if (!notify) return;
    for (int i = 0; i < 3; ++i) notify->ShowTop("Lv.3 67 is coming!", g67::G67_NotifyManager::kRed, 0.1f);
    for (int i = 0; i < 2; ++i) notify->ShowCenter("FESTIVE WAVE!", g67::G67_NotifyManager::kRed, 0.1f);
  }
  int EnemiesOnLane() const {
    int n = 0;
    if (!pool) return n;
    for (engine::Transform* child : pool->transform().children()) {
      if (child->gameObject().activeSelf() && child->gameObject().GetComponent<g67::G67_Enemy>()) ++n;
    }
    return n;
  }

  g67::G67_EnemyPool* pool = nullptr;
  g67::G67_EnemyManager* manager = nullptr;
  g67::G67_NotifyManager* notify = nullptr;
  PhysicsStopwatch physics;
};

void BM_G67BusiestFrame(benchmark::State& state) {
  Run run;
  for (int i = 0; i < 250; ++i) run.Step(kDt);  // the festive wave's releases under way
  TimeSceneFrames(state, run, run.physics, kDt, [&] { run.TopUp(); }, [&] { run.Notices(); });
  state.counters["enemies"] = run.EnemiesOnLane();
}
BENCHMARK(BM_G67BusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
