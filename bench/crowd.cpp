// Bots bunched on one route of the template's test course: N template bots
// start together around the route's first node and walk it, the whole frame
// stepped as the hub steps it (1/60 s; a physics step every 0.02 s).
// Each run builds a fresh course and times the same 120 frames after a
// 10-frame warm-up, so every size measures the same stretch of the walk;
// the random draws are seeded, so every run walks the same way.
// Figures to reach on the development machine:
//   BM_CrowdFrame/100  at most 1.0 ms per frame
//   per_bot of BM_CrowdFrame/100  at most 1.5x that of BM_CrowdFrame/10
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bench_runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "template/course/template_bot.h"
#include "template/course/test_course.h"

namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUpFrames = 10;
constexpr int kTimedFrames = 120;

struct Crowd : BenchRuntime {
  explicit Crowd(int bots) {
    // The same draws every run, so figures compare the same walk.
    Random::InitState(7);
    course = tmpl::BuildTestCourse(*runtime);
    tmpl::Waypoint* start = course.waypoints.front();
    for (int i = 0; i < bots; ++i) {
      tmpl::TemplateBotOptions bot;
      bot.name = "Bot" + std::to_string(i);
      // Rows of ten, 1.2 units apart, behind the first node.
      bot.position = start->position() + Vec3(-5.4f + 1.2f * static_cast<float>(i % 10), 0.0f,
                                              -2.0f - 1.2f * static_cast<float>(i / 10));
      bot.trussLayer = course.trussLayer;
      bot.startWaypoint = start;
      bot.interpolate = false;
      tmpl::SpawnTemplateBot(*runtime, bot).character.object->SetLayer(tmpl::kCharacterLayer);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) Frame();
  }
  void Frame() { Step(kFrameSeconds); }

  tmpl::TestCourse course;
};

void BM_CrowdFrame(benchmark::State& state) {
  const int bots = static_cast<int>(state.range(0));
  Crowd crowd(bots);
  for (auto _ : state) crowd.Frame();
  state.counters["per_bot"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * bots,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("target: /100 <= 1.0 ms; per_bot at 100 <= 1.5x at 10");
}
BENCHMARK(BM_CrowdFrame)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
