// Navigation on the NavTestCourse layout (100 x 100 m of walls, ramps, a
// platform and an island): baking it, path and sample queries, and a crowd
// of agents walking it. Points are drawn once from a fixed seed, so every
// run asks the same questions. Figures to reach (release build):
//   BM_BakeCourse        at most 0.5 s
//   BM_PathQueries       1,000 paths in at most 30 ms
//   BM_Samples           10,000 samples in at most 10 ms
//   BM_AgentStep/100     at most 1.5 ms per frame of 100 walking agents
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/bench_runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/nav/course/nav_test_course.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_mesh_world.h"

namespace {

using namespace engine;

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Course : BenchRuntime {
  Course() {
    course = BuildNavTestCourse(*runtime);
    course.surface->Bake();
  }

  // Walkable points of the course (the mainland and the platform).
  std::vector<Vec3> WalkablePoints(int count, unsigned seed) const {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(-48.0f, 48.0f);
    std::vector<Vec3> points;
    while (static_cast<int>(points.size()) < count) {
      if (auto hit = NavMesh::SamplePosition({across(random), 0.0f, across(random)}, 2.0f, kAllAreas)) {
        points.push_back(hit->position);
      }
    }
    return points;
  }

  NavTestCourse course;
};

void BM_BakeCourse(benchmark::State& state) {
  Course c;
  for (auto _ : state) benchmark::DoNotOptimize(c.course.surface->Bake());
  state.counters["polygons"] = c.runtime->Service<NavMeshWorld>().polygonCount();
}
BENCHMARK(BM_BakeCourse)->Unit(benchmark::kMillisecond);

void BM_PathQueries(benchmark::State& state) {
  Course c;
  const std::vector<Vec3> points = c.WalkablePoints(2000, 7);
  NavMeshPath path;
  int complete = 0;
  for (auto _ : state) {
    complete = 0;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
      complete += NavMesh::CalculatePath(points[i], points[i + 1], kAllAreas, path) ==
                  NavMeshPathStatus::PathComplete;
    }
    benchmark::DoNotOptimize(complete);
  }
  state.counters["complete"] = complete;
}
BENCHMARK(BM_PathQueries)->Unit(benchmark::kMillisecond);

void BM_Samples(benchmark::State& state) {
  Course c;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-50.0f, 50.0f);
  std::uniform_real_distribution<float> height(-1.0f, 4.0f);
  std::vector<Vec3> points;
  for (int i = 0; i < 10000; ++i) points.push_back({across(random), height(random), across(random)});
  int found = 0;
  for (auto _ : state) {
    found = 0;
    for (const Vec3& p : points) found += NavMesh::SamplePosition(p, 2.0f, kAllAreas).has_value();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_Samples)->Unit(benchmark::kMillisecond);

// Agents walking between random points; one arriving is sent on at once.
void BM_AgentStep(benchmark::State& state) {
  Course c;
  const int count = static_cast<int>(state.range(0));
  const std::vector<Vec3> starts = c.WalkablePoints(count, 3);
  const std::vector<Vec3> goals = c.WalkablePoints(4096, 5);
  std::vector<NavMeshAgent*> agents;
  c.runtime->Build([&] {
    for (int i = 0; i < count; ++i) {
      GameObject& go = c.runtime->CreateGameObject("Agent");
      go.transform().SetPosition(starts[static_cast<std::size_t>(i)]);
      agents.push_back(&go.AddComponent<NavMeshAgent>());
    }
  });
  std::size_t next = 0;
  auto sendOn = [&](NavMeshAgent& agent) {
    while (!agent.SetDestination(goals[next++ % goals.size()])) {
    }
  };
  for (NavMeshAgent* agent : agents) sendOn(*agent);
  NavMeshWorld& world = c.runtime->Service<NavMeshWorld>();
  for (int i = 0; i < 30; ++i) world.Step(kFrameSeconds);
  for (auto _ : state) {
    world.Step(kFrameSeconds);
    for (NavMeshAgent* agent : agents) {
      if (agent->remainingDistance() <= agent->stoppingDistance()) sendOn(*agent);
    }
  }
}
BENCHMARK(BM_AgentStep)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
