// The climb scene's busiest frame: the scene built as the hub builds it
// (data/climb/level.json) with the player climbing the tower on auto-climb
// with three pets following it, three bots climbing, three wandering, and
// the height race bar following them all. Every frame is 0.02 s, so every
// frame runs one physics step. Measures the whole frame and, apart, the
// physics step (the character motor and the trigger contacts):
//   BM_ClimbBusiestFrame   target: game logic (game_us: the frame without
//                          the physics step) at most 0.2 ms on one core
// Counters: game_us and motor_us, the mean per frame of each part.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_runtime.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/motor/character_motor.h"
#include "idle/climb/auto_climb_button.h"
#include "idle/climb/caj_bot_ai.h"
#include "idle/climb/climb_scene.h"
#include "idle/climb/stamina_climb_state.h"
#include "idle/looks/pet_assigner.h"
#include "idle/progress/idle_progress_manager.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "frame/session/session_script.h"
#include "template/character/character_state_controller.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 0.02f;

struct ClimbFrame : BenchRuntime {
  ClimbFrame() {
    // Registered before the scene makes the physics world, so it runs
    // before the physics step; the second one after it.
    runtime->AddHook(engine::FramePhase::FixedStep, [this] { beforePhysics = Clock::now(); });
    idle::RegisterClimbScene();
    runtime->sceneManager().LoadScene(idle::kClimbSceneName);
    runtime->AddHook(engine::FramePhase::FixedStep, [this] { physics += Clock::now() - beforePhysics; });
    Step(kDt);
    Step(kDt);
    scene = idle::LastClimbScene();
    // Three pets on the player.
    if (auto* pets = scene.player->gameObject().GetComponent<idle::PetAssigner>()) {
      if (const idle::IdleProgressManager* progress = idle::IdleProgressManager::Instance()) {
        for (int slot = 0; slot < 3; ++slot) pets->SetSlot(slot, progress->GetPet(slot));
      }
    }
    // The player walks into the tower and climbs on auto-climb.
    // (the up key held for 2 s, as a person would).
    auto* controller = scene.player->gameObject().GetComponent<tmpl::CharacterStateController>();
    if (const auto up = frame::SessionScript::KeyFromName("up")) {
      runtime->Service<engine::InputSystem>().Play(engine::InputScript().Key(0.0f, *up, 2.0f));
    }
    for (int i = 0; i < 150 && controller; ++i) Step(kDt);
    scene.climb->SetAutoClimb(1);
    // Slowly, so that however many frames the benchmark runs it stays on the
    // tower (the climb's work per frame does not depend on the speed).
    scene.climb->m_climbSpeed = 0.05f;
    // Half the bots climb (slowly, so that they stay on the tower).
    engine::Collider* trigger = nullptr;
    for (idle::TowerClimbTrigger* t : runtime->FindObjectsOfType<idle::TowerClimbTrigger>()) {
      trigger = t->gameObject().GetComponent<engine::Collider>();
    }
    for (std::size_t i = 0; i < scene.bots.size() && trigger; ++i) {
      scene.bots[i]->m_climbSpeed = 0.5f;
      if (i % 2 == 0) scene.bots[i]->OnTriggerEnter(*trigger);
    }
    Step(kDt);
    physics = Clock::duration::zero();
  }

  idle::ClimbScene scene;
  Clock::time_point beforePhysics;
  Clock::duration physics{};
};

void BM_ClimbBusiestFrame(benchmark::State& state) {
  ClimbFrame frame;
  tmpl::CharacterStateController* controller =
      frame.scene.player->gameObject().GetComponent<tmpl::CharacterStateController>();
  if (!frame.scene.climb || !controller || controller->currentState() != frame.scene.climb) {
    state.SkipWithError("the player is not climbing");
    return;
  }
  Clock::duration total{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    frame.Step(kDt);
    total += Clock::now() - start;
  }
  const double frames = static_cast<double>(state.iterations());
  const double totalUs = std::chrono::duration<double, std::micro>(total).count() / frames;
  const double motorUs = std::chrono::duration<double, std::micro>(frame.physics).count() / frames;
  state.counters["motor_us"] = motorUs;
  state.counters["game_us"] = totalUs - motorUs;
  state.counters["climbing"] = controller->currentState() == frame.scene.climb ? 1.0 : 0.0;
}
BENCHMARK(BM_ClimbBusiestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
