// Hot paths of the engine core. Figures to reach on the development machine:
//   BM_FrameDispatch/N  at most 1.2x BM_PlainVirtualCalls/N (same run), for
//   10k and 100k components
//   BM_RoutinesWaitingSeconds/10000  at most 50 ns per routine per frame
//   BM_BuildScene/5000  (three components per object) at most 10 ms
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

using namespace engine;

struct Counter : Component {
  int n = 0;
  void Update() override { ++n; }
};

struct Idle : Component {};

// The baseline: the same components, their Update called from a plain loop.
void BM_PlainVirtualCalls(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  ManualClock clock;
  RuntimeOptions options;
  options.clock = &clock;
  options.preferencesPath = ":memory:";
  Runtime runtime(options);
  std::vector<Component*> components;
  for (int i = 0; i < state.range(0); ++i) {
    components.push_back(&runtime.CreateGameObject("C").AddComponent<Counter>());
  }
  for (auto _ : state) {
    for (Component* c : components) c->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualCalls)->Arg(10000)->Arg(100000);

// A whole frame whose only work is every component's Update.
void BM_FrameDispatch(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  ManualClock clock;
  RuntimeOptions options;
  options.clock = &clock;
  options.preferencesPath = ":memory:";
  Runtime runtime(options);
  for (int i = 0; i < state.range(0); ++i) runtime.CreateGameObject("C").AddComponent<Counter>();
  clock.Advance(0.001);
  runtime.Tick();  // runs Start
  for (auto _ : state) {
    clock.Advance(0.001);  // below the fixed step: no physics steps
    runtime.Tick();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("target: <= 1.2x BM_PlainVirtualCalls");
}
BENCHMARK(BM_FrameDispatch)->Arg(10000)->Arg(100000);

Routine WaitLong() {
  for (;;) co_await WaitForSeconds{1000.0f};
}

void BM_RoutinesWaitingSeconds(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  ManualClock clock;
  RuntimeOptions options;
  options.clock = &clock;
  options.preferencesPath = ":memory:";
  Runtime runtime(options);
  auto& host = runtime.CreateGameObject("Host").AddComponent<Idle>();
  for (int i = 0; i < state.range(0); ++i) host.StartRoutine(WaitLong());
  for (auto _ : state) {
    clock.Advance(0.001);
    runtime.Tick();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetLabel("target: <= 50 ns per routine per frame");
}
BENCHMARK(BM_RoutinesWaitingSeconds)->Arg(10000);

struct A : Component {
  void Update() override {}
};
struct B : Component {
  int value = 0;
  void Awake() override { value = 1; }
};
struct C : Component {
  float x = 0;
};

void BM_BuildScene(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  ManualClock clock;
  RuntimeOptions options;
  options.clock = &clock;
  options.preferencesPath = ":memory:";
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<Runtime>(options);
    state.ResumeTiming();
    runtime->Build([&] {
      for (int i = 0; i < state.range(0); ++i) {
        auto& go = runtime->CreateGameObject("Object");
        go.AddComponent<A>();
        go.AddComponent<B>();
        go.AddComponent<C>();
      }
    });
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
  state.SetLabel("target: <= 10 ms for 5000 objects");
}
BENCHMARK(BM_BuildScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
