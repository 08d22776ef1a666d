// The proximity scan and the billboard step. Figures to reach on the
// development machine (release build):
//   BM_InteractScan/500     one scanning frame of 500 interactables (the
//                           player walking among them, a few inside) at most
//                           0.05 ms.
//   BM_BillboardStep/500    one billboard step of 500 labels at most 0.1 ms.
// Measured: about 5 us per scan and 3 us per billboard step.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_runtime.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "frame/util/routine_host.h"
#include "gameplay/indicators/billboard_registry.h"
#include "gameplay/interact/event_interact.h"
#include "gameplay/interact/interact_distance_service.h"

namespace {

using engine::Vec3;

// count interactables on a grid 4 m apart (radius 5), without a button.
void BM_InteractScan(benchmark::State& state) {
  BenchRuntime bench;
  engine::Runtime& rt = *bench.runtime;
  rt.CreateGameObject("RoutineHost").AddComponent<frame::RoutineHost>();
  engine::GameObject& player = rt.CreateGameObject("Player");
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& go = rt.CreateGameObject("Item" + std::to_string(i));
    go.transform().SetPosition({4.0f * static_cast<float>(i % 25), 0.0f, 4.0f * static_cast<float>(i / 25)});
    go.AddComponent<gameplay::EventInteract>();
  }
  gameplay::InteractDistanceService::Start(player.transform());
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 96.0f ? 0.0f : x + 0.7f;  // walks through the grid: enters and exits
    player.transform().SetPosition({x, 0.0f, 0.5f * x});
    gameplay::InteractDistanceService::Scan();
  }
  gameplay::InteractDistanceService::Stop();
}
BENCHMARK(BM_InteractScan)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_BillboardStep(benchmark::State& state) {
  BenchRuntime bench;
  engine::Runtime& rt = *bench.runtime;
  engine::GameObject& cam = rt.CreateGameObject("Main Camera");
  cam.SetTag(std::string(engine::kMainCameraTag));
  cam.transform().SetPositionAndRotation({0, 10, -10}, engine::Euler(30, 0, 0));
  cam.AddComponent<engine::Camera>();
  auto& registry = rt.CreateGameObject("Billboards").AddComponent<gameplay::BillboardRegistry>();
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::GameObject& label = rt.CreateGameObject("Label" + std::to_string(i));
    label.transform().SetPosition({static_cast<float>(i % 25), 2.0f, static_cast<float>(i / 25)});
    registry.Register(label.transform());
  }
  float yaw = 0.0f;
  for (auto _ : state) {
    yaw += 1.0f;  // the camera turns: every label's rotation changes
    cam.transform().SetRotation(engine::Euler(30, yaw, 0));
    registry.Step();
  }
}
BENCHMARK(BM_BillboardStep)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
