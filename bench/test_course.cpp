// One frame of the template's test course raced by 20 bots: the course built
// from its layout (data/template/test_course.json) as a race, the bots
// walking the route from checkpoint 0 under the checkpoint manager, dying on
// the kill bar and respawning at their checkpoints. Every frame is 0.02 s,
// so every frame runs one physics step: the busiest kind of frame (a frame
// of 1/60 s runs a step in most frames and none in some). Measures the
// whole frame: physics, the movement and behaviour states, the manager's
// routines.
//   BM_TestCourseRaceFrame/20   target: at most 0.3 ms on one core
// Counters: the slowest frame seen (max_us), the deaths and respawns that
// happened during the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "template/course/template_bot.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace {

using namespace engine;

constexpr float kDt = 0.02f;

struct Race : BenchRuntime {
  explicit Race(int bots) {
    course = tmpl::BuildTestCourse(*runtime, tmpl::TestCourseBuild{.race = true});

    // A player standing at the start, as in the scene.
    tmpl::TemplateCharacterOptions playerOptions;
    playerOptions.position = course.start;
    playerOptions.player = false;
    playerOptions.trussLayer = course.trussLayer;
    playerOptions.interpolate = false;
    playerOptions.visible = false;
    playerOptions.parkour = true;
    player = tmpl::SpawnTemplateCharacter(*runtime, playerOptions);
    player.deathEvent->KillHeight = course.killHeight;

    for (int i = 0; i < bots; ++i) {
      tmpl::TemplateBotOptions options;
      options.name = "Bot" + std::to_string(i);
      options.position = course.waypoints.front()->position() +
                         Vec3(-4.0f + 2.0f * static_cast<float>(i % 5), 0.0f,
                              -2.0f - 2.0f * static_cast<float>(i / 5));
      options.trussLayer = course.trussLayer;
      options.interpolate = false;
      options.visible = false;
      options.startWaypoint = course.waypoints.front();
      options.parkour = true;
      tmpl::TemplateBot bot = tmpl::SpawnTemplateBot(*runtime, options);
      bot.character.deathEvent->KillHeight = course.killHeight;
      racers.push_back(bot.character);
    }
    runtime->Build([&] {
      runtime->CreateGameObject("Checkpoints")
          .AddComponentWith<tmpl::Parkour_CheckpointManager>([&](auto& m) {
            for (GameObject* c : course.checkpoints) m.Checkpoints.emplace_back(c);
            for (tmpl::Waypoint* w : course.checkpointWaypoints) m.Waypoints.emplace_back(w);
            m.m_player = Ref<tmpl::CheckpointParticipant>(player.participant);
            for (const auto& r : racers) m.m_bots.emplace_back(r.participant);
          });
    });
    for (auto& r : racers) {
      r.deathEvent->OnDeath.Subscribe([this](tmpl::CheckpointParticipant&) { ++deaths; });
    }
  }
  void Frame() { Step(kDt); }

  tmpl::TestCourse course;
  tmpl::TemplateCharacter player;
  std::vector<tmpl::TemplateCharacter> racers;
  int deaths = 0;
};

void BM_TestCourseRaceFrame(benchmark::State& state) {
  Race race(static_cast<int>(state.range(0)));
  race.Frame();  // starts everything: the racers are placed at checkpoint 0
  double slowest = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    race.Frame();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.counters["max_us"] = slowest;
  state.counters["deaths"] = race.deaths;
  state.SetLabel("target: <= 300 us per frame");
}
BENCHMARK(BM_TestCourseRaceFrame)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
