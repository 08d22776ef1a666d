// The tween step. Figure to reach on the development machine:
//   BM_TickActiveTweens/10000  at most 1 ms per frame (10,000 playing tweens)
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

using namespace engine;

// Half float values through getter and setter, half transform moves; all
// endless yoyo loops so that the count stays constant.
void BM_TickActiveTweens(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  ManualClock clock;
  RuntimeOptions options;
  options.clock = &clock;
  Runtime runtime(options);
  const int count = static_cast<int>(state.range(0));
  std::vector<float> values(static_cast<std::size_t>(count / 2), 0.0f);
  for (int i = 0; i < count / 2; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f + 0.001f * i)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = count / 2; i < count; ++i) {
    Transform& t = runtime.CreateGameObject("T").transform();
    tween::Move(t, {1.0f, 2.0f, 3.0f}, 2.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
  TweenManager& manager = runtime.Service<TweenManager>();
  manager.Tick(0.016f, 0.016f);
  for (auto _ : state) {
    manager.Tick(0.016f, 0.016f);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel("target: <= 1 ms per frame at 10000");
}
BENCHMARK(BM_TickActiveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
